/*
 * Builds the selection wizard's form and turns it into a SelectionFields for FINISH. Besides the
 * typed fields, buttons open the menu video in the video preview or load the typed page's
 * PictureFile into the picture preview, and two acquire buttons copy an area drawn on either
 * preview into Area. A row of numbered buttons opens the help for each action. Finish leaves
 * planning and writing to WritePlannedBlock, then uses the Keep open box to decide whether the
 * wizard closes.
 */
#include "authoring/wizard/PagesWizardSelectionPanel.h"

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
#include "authoring/wizard/PagesWizardWidgets.h"
#include "authoring/wizard/TfrmWizard.h"
#include "platform/system/DiscPaths.h"

namespace lumora {
namespace {

QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

}  // namespace

PagesWizardSelectionPanel::PagesWizardSelectionPanel(PagesWizardTarget target, TfrmVideo& video,
                                                     TfrmPicture& picture, QWidget* parent)
    : QWidget(parent),
      target_(std::move(target)),
      video_(video),
      picture_(picture),
      edtSel1_(PagesWizardField("edtSel1")),
      edtSel2_(PagesWizardField("edtSel2")),
      edtSel3_(PagesWizardField("edtSel3")),
      edtSel4_(PagesWizardField("edtSel4")),
      edtSel5_(PagesWizardField("edtSel5")),
      cmbSel6_(new QComboBox),
      edtSel7_(PagesWizardField("edtSel7")),
      chkSelectionKeepOpen_(new QCheckBox(QStringLiteral("Keep Wizard open on clicking FINISH"))) {
    cmbSel6_->setObjectName(QStringLiteral("cmbSel6"));
    cmbSel6_->addItems(WizardActionNames());
    cmbSel6_->setPlaceholderText(QStringLiteral("(no action)"));
    // The action list starts on its placeholder at index -1, which Fields passes on as Action -1,
    // no action.
    cmbSel6_->setCurrentIndex(-1);
    chkSelectionKeepOpen_->setObjectName(QStringLiteral("chkSelectionKeepOpen"));
    // Checked from the start, so after a written block FINISH leaves the wizard open unless the
    // box is cleared.
    chkSelectionKeepOpen_->setChecked(true);
    edtSel7_->setToolTip(QStringLiteral("Parameter"));

    auto* loadVideo = Button(QStringLiteral("Load Menu Video"), QStringLiteral("cmdLoadMenuVideo"));
    auto* loadPicture =
        Button(QStringLiteral("Load Page Picture"), QStringLiteral("cmdLoadPagePicture"));
    auto* fromVideo =
        Button(QStringLiteral("Aquire from Video"), QStringLiteral("cmdAreaFromVideo"));
    auto* fromPicture =
        Button(QStringLiteral("Aquire from Picture"), QStringLiteral("cmdAreaFromPicture"));

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    // An empty label leaves column 0 empty, as for the rows of load and acquire buttons.
    auto add = [&](const QString& label, QWidget* field, QWidget* help = nullptr) {
        if (!label.isEmpty()) grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(field, row, 1);
        if (help) grid->addWidget(help, row, 2);
        ++row;
    };
    // Two widgets side by side in one grid cell, without margins.
    auto row2 = [](QWidget* a, QWidget* b) {
        auto* both = new QWidget;
        auto* layout = new QHBoxLayout(both);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(a);
        layout->addWidget(b);
        return both;
    };
    add(QStringLiteral("Selection Number"), edtSel1_);
    add(QStringLiteral("CopyFrom"), edtSel2_, PagesWizardHelpButton(this, 55));
    add(QStringLiteral("Page"), edtSel3_, PagesWizardHelpButton(this, 67));
    add(QStringLiteral("Comment"), edtSel4_);
    add(QString(), row2(loadVideo, loadPicture));
    add(QStringLiteral("Area"), edtSel5_, PagesWizardHelpButton(this, 56));
    add(QString(), row2(fromVideo, fromPicture));
    add(QStringLiteral("Action, Parameter"), row2(cmbSel6_, edtSel7_),
        PagesWizardHelpButton(this, 57));

    auto* information = new QHBoxLayout;
    information->setSpacing(2);
    information->addWidget(new QLabel(QStringLiteral("Action Information:")));
    // Button n shows the n-th name from WizardActionNames as its tooltip and opens help entry 57 +
    // n, so button 1 opens entry 58 and button 8 opens entry 65.
    for (int action = 1; action <= 8; ++action) {
        auto* button = Button(QString::number(action), QStringLiteral("cmdAction%1").arg(action));
        button->setFixedWidth(26);
        button->setToolTip(WizardActionNames()[action - 1]);
        information->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, action] { ShowPagesWizardHelp(this, 57 + action); });
    }
    information->addStretch(1);
    auto* additional = Button(QStringLiteral("Additional Information on Actions"),
                              QStringLiteral("cmdActionAdditional"));
    connect(additional, &QPushButton::clicked, this, [this] { ShowPagesWizardHelp(this, 66); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(PagesWizardHeading(Title()));
    layout->addWidget(PagesWizardExplanation(QStringLiteral(
        "Writes one new selection into its page in the PAGES section, in the order of selection "
        "numbers. The highest possible selection number for each page is 50. Draw the "
        "selection's area on the menu video or on the page's picture and acquire it; with "
        "\"Keep Wizard open\" checked, the wizard stays open for the next selection.")));
    layout->addLayout(grid);
    layout->addLayout(information);
    layout->addWidget(additional, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addWidget(chkSelectionKeepOpen_);
    layout->addStretch(1);

    connect(loadVideo, &QPushButton::clicked, this, [this] {
        if (target_.MenuVideoPath.isEmpty())
            return ShowWizardError(this, QStringLiteral("No menu AVIName entry found!"));
        video_.OpenVideo(FindExistingPath(target_.MenuVideoPath));
    });
    connect(loadPicture, &QPushButton::clicked, this, &PagesWizardSelectionPanel::LoadPagePicture);
    // Both acquire buttons copy the area text from their preview into Area; when AreaText gives no
    // value, Area keeps what it already holds.
    connect(fromVideo, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> area = video_.drawing().AreaText())
            edtSel5_->setText(*area);
    });
    connect(fromPicture, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> area = picture_.AreaText()) edtSel5_->setText(*area);
    });
}

void PagesWizardSelectionPanel::LoadPagePicture() {
    // With the editor's pane gone there are no lines to read, and the button does nothing.
    if (!target_.Pages) return;
    // The page is the one typed in the Page field; PagePictureOf reports a bad or missing page
    // number as a fault, and it is shown here before any file is looked for.
    const PagePicture picture = PagePictureOf(PaneLinesOf(*target_.Pages), edtSel3_->text());
    if (ShowPagesWizardFault(this, picture.Fault)) return;
    // The PictureFile value is resolved against the menu folder, the description folder and the
    // volume root of the description folder, then goes through FindExistingPath; a result that
    // names no file ends with the error below.
    const QString path = FindExistingPath(
        ResolveDescriptionFile(picture.Value, target_.MenuFolder, target_.DescriptionFolder,
                               VolumeRootOf(target_.DescriptionFolder)));
    if (!QFileInfo(path).isFile())
        return ShowWizardError(this, QStringLiteral("Unable to load picture file!"));
    // A file that is there but no picture is reported by the preview itself.
    picture_.LoadPicture(path);
}

SelectionFields PagesWizardSelectionPanel::Fields() const {
    SelectionFields f;
    f.Number = edtSel1_->text();
    f.CopyFrom = edtSel2_->text();
    f.Page = edtSel3_->text();
    f.Comment = edtSel4_->text();
    f.Area = edtSel5_->text();
    f.Action = cmbSel6_->currentIndex();
    f.Parameter = edtSel7_->text();
    return f;
}

bool PagesWizardSelectionPanel::Finish() {
    const SelectionFields fields = Fields();
    // The question for an existing number reads both numbers trimmed and as integers: selection "
    // 3" on page "12 " asks about selection 3 on page 12.
    const bool written = WritePlannedBlock(
        this, target_,
        [&](const QStringList& lines) { return PlanSelectionInsertion(lines, fields); },
        [&] {
            return QStringLiteral(
                       "Selection %1 already exists on page %2. Insert a second selection %1?")
                .arg(fields.Number.trimmed().toInt())
                .arg(fields.Page.trimmed().toInt());
        });
    // Any path that wrote nothing gives false whatever the box says, whether a check failed or the
    // duplicate question was answered No.
    return written && !chkSelectionKeepOpen_->isChecked();
}

}  // namespace lumora
