/*
 * Builds the subtitle controls and later finds them again by object name through findChild, so the
 * names used in the constructor and in the three methods below must match. The example label on
 * its black background is restyled whenever the size text or a style box changes, and after a font
 * is chosen. Choosing any colour updates that swatch and the example's text colour. The
 * transparent box compares the user's choice with transparentInUse_ to decide whether to show the
 * restart note.
 */
#include "player/config/SubtitlesPage.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "player/config/ConfigControls.h"

namespace lumora {
namespace {

// Turns a UTF-8 literal into a QString.
QString S(const char* text) { return QString::fromUtf8(text); }

// The example's line breaks are CR LF; the constructor turns them into "\n" for the label.
constexpr char kExample[] =
    "We accidentally replaced\r\nyour heart with a baked potato.\r\nYou have three seconds to "
    "live.";

}  // namespace

SubtitlesPage::SubtitlesPage(std::function<bool()> transparentInUse, QWidget* parent)
    : QWidget(parent), transparentInUse_(std::move(transparentInUse)) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(Heading(S("SUBTITLE OPTIONS")), 0, 0, 1, 3);

    QCheckBox* transparent =
        NamedCheck(S("chkSubTrans"), S("Transparent subtitles/OSD (overlay over the video)"));
    // clicked fires only on user clicks, not on setChecked, so filling the page never shows the
    // note. The note appears only when the new state differs from what this run uses; switching
    // back shows nothing.
    connect(transparent, &QCheckBox::clicked, this, [this](bool on) {
        if (on != transparentInUse_())
            QMessageBox::information(this, S("Lumora Player"),
                                     S("This change will not take effect\r\nuntil the player is "
                                       "restarted."));
    });
    layout->addWidget(transparent, 1, 0, 1, 3);

    auto* font = new QGroupBox(S("Font"));
    auto* fontLayout = new QGridLayout(font);
    QLineEdit* name = NamedEdit(S("edtSubFont"));
    // The font name is read-only; only ChooseFont changes it, and ChooseFont restyles the example
    // itself.
    name->setReadOnly(true);
    QLineEdit* size = NumberEdit(S("edtSubSize"));
    auto* chooseFont = new QPushButton(S("..."));
    chooseFont->setObjectName(S("cmdSubFont"));
    chooseFont->setMaximumWidth(30);
    connect(chooseFont, &QPushButton::clicked, this, &SubtitlesPage::ChooseFont);
    // The size field has no validation here; RestyleExample clamps whatever is typed.
    connect(size, &QLineEdit::textChanged, this, &SubtitlesPage::RestyleExample);
    fontLayout->addWidget(name, 0, 0);
    fontLayout->addWidget(size, 0, 1);
    fontLayout->addWidget(chooseFont, 0, 2);
    auto* styles = new QHBoxLayout;
    for (const auto& [control, text] :
         {std::pair{"chkSubBold", "Bold"}, std::pair{"chkSubItalic", "Italic"},
          std::pair{"chkSubUnderline", "Underline"}}) {
        QCheckBox* style = NamedCheck(S(control), S(text));
        connect(style, &QCheckBox::toggled, this, &SubtitlesPage::RestyleExample);
        styles->addWidget(style);
    }
    fontLayout->addLayout(styles, 1, 0, 1, 3);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(S("Colour:")));
    colourRow->addWidget(new ColourSwatch(S("shpSubColor")));
    auto* chooseColour = new QPushButton(S("..."));
    chooseColour->setObjectName(S("cmdSubColor"));
    chooseColour->setMaximumWidth(30);
    // "shpSubColor" is the main text colour, which RestyleExample also reads.
    connect(chooseColour, &QPushButton::clicked, this, [this] { ChooseColour(S("shpSubColor")); });
    colourRow->addWidget(chooseColour);
    colourRow->addStretch(1);
    fontLayout->addLayout(colourRow, 2, 0, 1, 3);
    layout->addWidget(font, 2, 0);

    auto* dialog = new QGroupBox(S("Dialog colours"));
    auto* dialogLayout = new QGridLayout(dialog);
    dialogLayout->addWidget(NamedCheck(S("chkSubUseDC"), S("Use the dialog colours")), 0, 0, 1, 3);
    // Five dialog colour rows, tags 1..5, named shpSubColor1..5 with buttons cmdSubColor1..5.
    for (int tag = 1; tag <= 5; ++tag) {
        const QString swatch = QStringLiteral("shpSubColor%1").arg(tag);
        auto* choose = new QPushButton(S("..."));
        choose->setObjectName(QStringLiteral("cmdSubColor%1").arg(tag));
        choose->setMaximumWidth(30);
        // swatch is captured by value, so each button opens its own swatch.
        connect(choose, &QPushButton::clicked, this, [this, swatch] { ChooseColour(swatch); });
        dialogLayout->addWidget(new QLabel(QString::number(tag)), tag, 0);
        dialogLayout->addWidget(new ColourSwatch(swatch), tag, 1);
        dialogLayout->addWidget(choose, tag, 2);
    }
    layout->addWidget(dialog, 2, 1, 2, 1);

    auto* place = new QWidget;
    auto* placeLayout = new QHBoxLayout(place);
    placeLayout->setContentsMargins(0, 0, 0, 0);
    placeLayout->addWidget(
        new RadioGroup(S("rgrSubPos"), S("Position"), {S("Above/on top"), S("Below/on bottom")}));
    placeLayout->addWidget(
        new RadioGroup(S("rgrSubAlign"), S("Alignment"), {S("Center"), S("Left"), S("Right")}));
    layout->addWidget(place, 3, 0);

    auto* options = new QWidget;
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addWidget(
        NamedCheck(S("chkSubUseBlack"), S("Use the black space below the movie")));
    optionsLayout->addWidget(NamedCheck(S("chkSubCenterVertical"), S("Centre vertically")));
    optionsLayout->addWidget(NamedCheck(S("chkSubIgnoreCR"), S("Ignore line breaks")));
    optionsLayout->addWidget(NamedCheck(S("chkSubIgnoreStyle"), S("Ignore style codes")));
    layout->addWidget(options, 2, 2, 2, 1);

    example_ = new QLabel(S(kExample).replace(S("\r\n"), S("\n")));
    example_->setObjectName(S("lblExample"));
    example_->setAlignment(Qt::AlignCenter);
    example_->setAutoFillBackground(true);
    // A black Window colour together with autoFillBackground paints the label black behind the
    // text.
    QPalette black = example_->palette();
    black.setColor(QPalette::Window, Qt::black);
    example_->setPalette(black);
    example_->setMinimumHeight(110);
    layout->addWidget(example_, 4, 0, 1, 3);
    layout->setRowStretch(4, 1);
}

void SubtitlesPage::RestyleExample() {
    QFont font(findChild<QLineEdit*>(S("edtSubFont"))->text());
    // toInt gives 0 for text that is not a number, and the clamp keeps the size within 1..72: "0"
    // or "abc" becomes 1 and "100" becomes 72.
    const int size = findChild<QLineEdit*>(S("edtSubSize"))->text().toInt();
    font.setPointSize(std::clamp(size, 1, 72));
    font.setBold(findChild<QCheckBox*>(S("chkSubBold"))->isChecked());
    font.setItalic(findChild<QCheckBox*>(S("chkSubItalic"))->isChecked());
    font.setUnderline(findChild<QCheckBox*>(S("chkSubUnderline"))->isChecked());
    example_->setFont(font);
    QPalette shown = example_->palette();
    // The swatch keeps the value that BgrOf makes, and ColourOf turns it back into a QColor.
    shown.setColor(QPalette::WindowText,
                   ColourOf(findChild<ColourSwatch*>(S("shpSubColor"))->Colour()));
    example_->setPalette(shown);
}

void SubtitlesPage::ChooseFont() {
    auto* name = findChild<QLineEdit*>(S("edtSubFont"));
    auto* size = findChild<QLineEdit*>(S("edtSubSize"));
    auto* bold = findChild<QCheckBox*>(S("chkSubBold"));
    auto* italic = findChild<QCheckBox*>(S("chkSubItalic"));
    auto* underline = findChild<QCheckBox*>(S("chkSubUnderline"));
    QFont preset(name->text());
    // Here only the lower bound applies, unlike the 1..72 clamp in RestyleExample, so "100" starts
    // the dialog at 100.
    preset.setPointSize(std::max(1, size->text().toInt()));
    preset.setBold(bold->isChecked());
    preset.setItalic(italic->isChecked());
    preset.setUnderline(underline->isChecked());
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, preset, this, S("Subtitle font"));
    // A cancelled dialog leaves every control as it was.
    if (!chosen) return;
    name->setText(font.family());
    // This setText and the setChecked calls below each emit a signal that restyles the example;
    // the name field has no signal connected, so the final call below is what applies the new
    // family.
    size->setText(QString::number(font.pointSize()));
    bold->setChecked(font.bold());
    italic->setChecked(font.italic());
    underline->setChecked(font.underline());
    RestyleExample();
}

void SubtitlesPage::ChooseColour(const QString& swatchName) {
    auto* swatch = findChild<ColourSwatch*>(swatchName);
    const QColor colour = QColorDialog::getColor(ColourOf(swatch->Colour()), this);
    // An invalid colour means the dialog was cancelled, and the swatch is left unchanged.
    if (!colour.isValid()) return;
    swatch->SetColour(BgrOf(colour));
    // Each colour chosen here shows in the example.
    QPalette shown = example_->palette();
    // This lasts until the next RestyleExample, which sets the text colour back to the main
    // swatch's, even after a dialog colour was chosen.
    shown.setColor(QPalette::WindowText, colour);
    example_->setPalette(shown);
}

}  // namespace lumora
