/*
 * Builds the page wizard's form and turns it into a PageFields for FINISH. The constructor creates
 * the fields and lays them out in a grid of label, field and help button columns. It groups the
 * controls that depend on the background mode, on SelectionAvailable and on ActionAtEnd, and
 * connects the buttons that fill VideoRange from the video preview, load the menu video and choose
 * the page picture. The three Show methods keep those groups enabled to match the combo and check
 * boxes, and they run once at the end of construction. Finish takes one snapshot of the fields and
 * leaves the planning and the writing to WritePlannedBlock.
 */
#include "authoring/wizard/PagesWizardPagePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "authoring/previews/TfrmPicture.h"
#include "authoring/previews/TfrmVideo.h"
#include "authoring/shell/TfrmChooseFile.h"
#include "authoring/wizard/PagesWizardWidgets.h"
#include "authoring/wizard/TfrmWizard.h"
#include "platform/system/DiscPaths.h"

namespace lumora {
namespace {

// A row of widgets as one cell of the grid.
QWidget* Row(std::initializer_list<QWidget*> widgets) {
    // Zero margins keep a row's widgets flush with the single widgets in the other grid cells;
    // adding each widget to the row's layout makes the row its parent.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    return row;
}

}  // namespace

PagesWizardPagePanel::PagesWizardPagePanel(PagesWizardTarget target, TfrmVideo& video,
                                           TfrmPicture& picture, QWidget* parent)
    : QWidget(parent),
      target_(std::move(target)),
      video_(video),
      picture_(picture),
      edtPage1_(PagesWizardField("edtPage1")),
      edtPage2_(PagesWizardField("edtPage2")),
      edtPage15_(PagesWizardField("edtPage15")),
      cmbPage3_(new QComboBox),
      chkPage4_(new QCheckBox(QStringLiteral("VideoLoop"))),
      edtPage5_(PagesWizardField("edtPage5")),
      edtPage6_(PagesWizardField("edtPage6")),
      edtPage7_(PagesWizardField("edtPage7")),
      edtPage8_(PagesWizardField("edtPage8")),
      chkPage11_(new QCheckBox(QStringLiteral("SelectionAvailable"))),
      chkPage9_(new QCheckBox),
      cmbPage9_(new QComboBox),
      edtPage10_(PagesWizardField("edtPage10")),
      edtPage12_(PagesWizardField("edtPage12")),
      edtPage13_(PagesWizardField("edtPage13")),
      edtPage14_(PagesWizardField("edtPage14")),
      cmbPage16_(new QComboBox) {
    // Item order matters: index 0 is Video Part and index 1 is Still Image, which is what
    // ShowBackgroundMode and Fields test for.
    cmbPage3_->setObjectName(QStringLiteral("cmbPage3"));
    cmbPage3_->addItems({QStringLiteral("Video Part"), QStringLiteral("Still Image")});
    chkPage4_->setObjectName(QStringLiteral("chkPage4"));
    // PictureFile cannot be typed into; it is filled only through ChoosePicture.
    MakeChooserField(edtPage5_);
    chkPage11_->setObjectName(QStringLiteral("chkPage11"));
    chkPage9_->setObjectName(QStringLiteral("chkPage9"));
    cmbPage9_->setObjectName(QStringLiteral("cmbPage9"));
    // The action names take indexes 0 to 7 in their numbered order; with the placeholder and index
    // -1 the list starts with no action chosen, which Fields passes on as Action -1.
    cmbPage9_->addItems(WizardActionNames());
    cmbPage9_->setPlaceholderText(QStringLiteral("(no action)"));
    cmbPage9_->setCurrentIndex(-1);
    cmbPage16_->setObjectName(QStringLiteral("cmbPage16"));
    // Index 1 is By Columns, as Fields reads it.
    cmbPage16_->addItems({QStringLiteral("By Rows"), QStringLiteral("By Columns")});

    auto* choosePicture = new QPushButton(QStringLiteral("..."));
    choosePicture->setObjectName(QStringLiteral("cmdPictureFile"));
    choosePicture->setFixedWidth(30);
    auto* startFrame = new QPushButton(QStringLiteral("Aquire StartFrame"));
    startFrame->setObjectName(QStringLiteral("cmdStartFrame"));
    auto* endFrame = new QPushButton(QStringLiteral("Aquire EndFrame"));
    endFrame->setObjectName(QStringLiteral("cmdEndFrame"));
    auto* loadVideo = new QPushButton(QStringLiteral("Load Menu Video"));
    loadVideo->setObjectName(QStringLiteral("cmdLoadMenuVideo"));
    auto* lblPicture = new QLabel(QStringLiteral("PictureFile"));
    auto* lblDuration = new QLabel(QStringLiteral("PictureDuration"));
    auto* lblRange = new QLabel(QStringLiteral("VideoRange"));
    auto* lblProhibit = new QLabel(QStringLiteral("ProhibitSelectionBefore, After"));
    auto* lblDefault = new QLabel(QStringLiteral("DefaultSelection"));
    auto* lblOrdering = new QLabel(QStringLiteral("SelectionOrdering"));
    edtPage12_->setToolTip(QStringLiteral("ProhibitSelectionBefore"));
    edtPage13_->setToolTip(QStringLiteral("ProhibitSelectionAfter"));
    edtPage10_->setToolTip(QStringLiteral("Parameter"));
    // Room for a message text: the list shows the start of a long action name.
    edtPage10_->setMinimumWidth(80);
    // With a minimum of nine characters the list may stay narrower than its longest name, which
    // leaves the row room for Parameter.
    cmbPage9_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbPage9_->setMinimumContentsLength(9);

    auto* grid = new QGridLayout;
    // Only the field column stretches, so labels and help buttons keep their natural widths.
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(3);
    int row = 0;
    // Each call fills one grid row and moves row on; a null label leaves column 0 empty, as for
    // SelectionAvailable.
    auto add = [&](QWidget* label, QWidget* field, QWidget* help = nullptr) {
        if (label) grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (help) grid->addWidget(help, row, 2);
        ++row;
    };
    // A row of its own across the label, field and help columns.
    auto addWide = [&](QWidget* whole) { grid->addWidget(whole, row++, 0, 1, 3); };
    add(new QLabel(QStringLiteral("Page Number")), edtPage1_);
    add(new QLabel(QStringLiteral("CopyFrom")), edtPage2_, PagesWizardHelpButton(this, 43));
    add(new QLabel(QStringLiteral("Comment")), edtPage15_);
    add(new QLabel(QStringLiteral("BackgroundMode")), cmbPage3_, PagesWizardHelpButton(this, 44));
    addWide(Row({chkPage4_, PagesWizardHelpButton(this, 48), lblDuration, edtPage6_}));
    add(lblPicture, Row({edtPage5_, choosePicture}), PagesWizardHelpButton(this, 45));
    add(lblRange, edtPage7_, PagesWizardHelpButton(this, 46));
    addWide(Row({startFrame, endFrame, loadVideo}));
    add(new QLabel(QStringLiteral("JumpAtEnd")), edtPage8_, PagesWizardHelpButton(this, 49));
    auto* lblAction = new QLabel(QStringLiteral("ActionAtEnd, Parameter"));
    add(lblAction, Row({chkPage9_, cmbPage9_, edtPage10_}), PagesWizardHelpButton(this, 50));
    add(nullptr, chkPage11_, PagesWizardHelpButton(this, 51));
    add(lblProhibit, Row({edtPage12_, PagesWizardHelpButton(this, 53), edtPage13_}),
        PagesWizardHelpButton(this, 54));
    add(lblDefault, edtPage14_, PagesWizardHelpButton(this, 52));
    add(lblOrdering, cmbPage16_, PagesWizardHelpButton(this, 68));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(PagesWizardHeading(Title()));
    layout->addWidget(PagesWizardExplanation(QStringLiteral(
        "Writes one new menu page into the PAGES section, in the order of page numbers. The "
        "highest possible page number is 500. Measure the video range on the video preview or "
        "choose a still picture; add the page's selections with the selection wizard.")));
    layout->addLayout(grid);
    layout->addStretch(1);

    // These lists are what the Show methods switch. Controls in none of them, such as CopyFrom,
    // JumpAtEnd and Load Menu Video, stay enabled in every mode, and VideoLoop counts as a video
    // control.
    videoControls_ = {chkPage4_, lblRange, edtPage7_, startFrame, endFrame};
    pictureControls_ = {lblPicture, edtPage5_, choosePicture, lblDuration, edtPage6_};
    selectionControls_ = {lblProhibit, edtPage12_,  edtPage13_, lblDefault,
                          edtPage14_,  lblOrdering, cmbPage16_};

    connect(cmbPage3_, &QComboBox::currentIndexChanged, this,
            &PagesWizardPagePanel::ShowBackgroundMode);
    connect(chkPage11_, &QCheckBox::toggled, this, &PagesWizardPagePanel::ShowSelectionFields);
    connect(chkPage9_, &QCheckBox::toggled, this, &PagesWizardPagePanel::ShowActionAtEnd);
    connect(choosePicture, &QPushButton::clicked, this, &PagesWizardPagePanel::ChoosePicture);
    // Each acquire button reads the video preview's current frame and puts it into the typed
    // VideoRange, as its start here and as its end below.
    connect(startFrame, &QPushButton::clicked, this, [this] {
        edtPage7_->setText(WithStartFrame(edtPage7_->text(), video_.CurrentFrame()));
    });
    connect(endFrame, &QPushButton::clicked, this,
            [this] { edtPage7_->setText(WithEndFrame(edtPage7_->text(), video_.CurrentFrame())); });
    connect(loadVideo, &QPushButton::clicked, this, [this] {
        // Without a menu video path there is nothing to open, so the error is shown instead;
        // otherwise the path goes through FindExistingPath before the preview opens it.
        if (target_.MenuVideoPath.isEmpty())
            return ShowWizardError(this, QStringLiteral("No menu AVIName entry found!"));
        video_.OpenVideo(FindExistingPath(target_.MenuVideoPath));
    });
    // Sets the enabled states for the starting values: Video Part mode, with SelectionAvailable
    // and ActionAtEnd unchecked, so the picture, selection and action controls start disabled.
    ShowBackgroundMode();
    ShowSelectionFields();
    ShowActionAtEnd();
}

void PagesWizardPagePanel::ShowBackgroundMode() {
    // Any index but 1 counts as video, so the video controls are on exactly when the picture
    // controls are off.
    const bool video = cmbPage3_->currentIndex() != 1;
    for (QWidget* control : videoControls_) control->setEnabled(video);
    for (QWidget* control : pictureControls_) control->setEnabled(!video);
}

void PagesWizardPagePanel::ShowSelectionFields() {
    for (QWidget* control : selectionControls_) control->setEnabled(chkPage11_->isChecked());
}

void PagesWizardPagePanel::ShowActionAtEnd() {
    // Fields still reads the action and Parameter while they are disabled; the ActionAtEnd flag is
    // passed alongside them.
    cmbPage9_->setEnabled(chkPage9_->isChecked());
    edtPage10_->setEnabled(chkPage9_->isChecked());
}

void PagesWizardPagePanel::ChoosePicture() {
    TfrmChooseFile chooser(this);
    // The chooser opens in the menu folder, or in the description folder when the target has no
    // menu folder.
    chooser.ChooserPath =
        target_.MenuFolder.isEmpty() ? target_.DescriptionFolder : target_.MenuFolder;
    chooser.exec();
    // An empty path after exec is taken as no choice, and the field and the preview stay as they
    // were.
    if (chooser.ChooserPath.isEmpty()) return;
    // Only the file name goes into PictureFile while the preview gets the full path: choosing
    // menu/back.png writes back.png.
    edtPage5_->setText(QFileInfo(chooser.ChooserPath).fileName());
    picture_.LoadPicture(chooser.ChooserPath);
}

PageFields PagesWizardPagePanel::Fields() const {
    PageFields f;
    f.Number = edtPage1_->text();
    f.CopyFrom = edtPage2_->text();
    f.Comment = edtPage15_->text();
    f.StillImage = cmbPage3_->currentIndex() == 1;
    f.VideoLoop = chkPage4_->isChecked();
    f.PictureFile = edtPage5_->text();
    f.PictureDuration = edtPage6_->text();
    f.VideoRange = edtPage7_->text();
    f.JumpAtEnd = edtPage8_->text();
    f.ActionAtEnd = chkPage9_->isChecked();
    // This is -1 while the list shows its placeholder, which is the value PageFields uses for no
    // action.
    f.Action = cmbPage9_->currentIndex();
    f.Parameter = edtPage10_->text();
    f.SelectionAvailable = chkPage11_->isChecked();
    f.ByColumns = cmbPage16_->currentIndex() == 1;
    f.DefaultSelection = edtPage14_->text();
    f.ProhibitBefore = edtPage12_->text();
    f.ProhibitAfter = edtPage13_->text();
    return f;
}

bool PagesWizardPagePanel::Finish() {
    // One snapshot serves both the plan, made on the pane's lines as they are at FINISH, and the
    // question for a page number that already exists. That question reads the number trimmed and
    // as an integer, so " 7 " asks about page 7.
    const PageFields fields = Fields();
    return WritePlannedBlock(
        this, target_, [&](const QStringList& lines) { return PlanPageInsertion(lines, fields); },
        [&] {
            return QStringLiteral("Page %1 already exists. Insert a second page %1 before it?")
                .arg(fields.Number.trimmed().toInt());
        });
}

}  // namespace lumora
