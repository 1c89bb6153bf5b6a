// The pages of check boxes and numeric fields: interface, menu, movie and miscellaneous options.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "player/config/ConfigControls.h"
#include "player/config/ConfigPages.h"

namespace lumora {
namespace {

// Turns the UTF-8 literals used throughout into QString.
QString S(const char* text) { return QString::fromUtf8(text); }

// A page: its heading over its tabs (or its one box of controls).
QWidget* Page(const char* heading, QWidget* body) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Heading(S(heading)));
    // The stretch factor lets the body take all the height below the heading.
    layout->addWidget(body, 1);
    return page;
}

// A tab of controls one under another, pushed to the top.
QWidget* Column(std::initializer_list<QWidget*> controls) {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    for (QWidget* control : controls) layout->addWidget(control);
    // The trailing stretch takes the spare height, keeping the controls at the top.
    layout->addStretch(1);
    return tab;
}

// A check box with a numeric field and its unit after it, the field enabled by the box.
QWidget* CheckWithNumber(const char* check, const char* text, const char* edit, const char* unit) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    // Zero margins line the row up with plain check boxes in the same column.
    layout->setContentsMargins(0, 0, 0, 0);
    QCheckBox* box = NamedCheck(S(check), S(text));
    QLineEdit* field = NumberEdit(S(edit));
    layout->addWidget(box);
    layout->addWidget(field);
    layout->addWidget(new QLabel(S(unit)));
    layout->addStretch(1);
    return row;
}

QWidget* LabelledNumber(const char* text, const char* edit, const char* unit) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(S(text)));
    layout->addWidget(NumberEdit(S(edit)));
    layout->addWidget(new QLabel(S(unit)));
    layout->addStretch(1);
    return row;
}

// There are seven element names, read by the OSD loop at index element - 1.
constexpr const char* kOsdElements[] = {
    "Time",       "Playing mode",      "Chapter",          "Seek bar",
    "Volume bar", "Movie information", "Video information"};

QWidget* OsdTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    auto* mode1 = new QGroupBox(S("OSD mode 1 shows"));
    auto* mode1Layout = new QVBoxLayout(mode1);
    auto* mode2 = new QGroupBox(S("OSD mode 2 shows"));
    mode2->setObjectName(S("gbOSDMode2"));
    auto* mode2Layout = new QVBoxLayout(mode2);
    // Each check box is named chkOSDDisplay followed by the element and the mode. For example,
    // element 3 in mode 2 gives "chkOSDDisplay32", which is the name the binding table uses to
    // find it.
    for (int element = 1; element <= 7; ++element) {
        const QString text = S(kOsdElements[element - 1]);
        mode1Layout->addWidget(
            NamedCheck(QStringLiteral("chkOSDDisplay%1%2").arg(element).arg(1), text));
        mode2Layout->addWidget(
            NamedCheck(QStringLiteral("chkOSDDisplay%1%2").arg(element).arg(2), text));
    }
    QCheckBox* useMode2 = NamedCheck(S("chkOSDMode2"), S("Use OSD mode 2"));
    // The mode 2 group is enabled and disabled through the check box's toggled signal, which fires
    // only when its state changes.
    QObject::connect(useMode2, &QCheckBox::toggled, mode2, &QWidget::setEnabled);
    auto* temporary = new QGroupBox(S("Show for a moment when changed"));
    auto* temporaryLayout = new QVBoxLayout(temporary);
    temporaryLayout->addWidget(NamedCheck(S("chkOSDTMode"), S("Playing mode")));
    temporaryLayout->addWidget(NamedCheck(S("chkOSDTVol"), S("Volume")));
    temporaryLayout->addWidget(NamedCheck(S("chkOSDTChap"), S("Chapter")));
    temporaryLayout->addWidget(NamedCheck(S("chkOSDTChapJ"), S("Chapter jump")));
    // Mode 1 spans two rows in column 0, the mode 2 switch sits above its group in column 1, the
    // temporary box spans column 2, and the OSD time row runs under all three columns.
    layout->addWidget(mode1, 0, 0, 2, 1);
    layout->addWidget(useMode2, 0, 1);
    layout->addWidget(mode2, 1, 1);
    layout->addWidget(temporary, 0, 2, 2, 1);
    layout->addWidget(LabelledNumber("Show the OSD for", "edtOSDTime", "seconds"), 2, 0, 1, 3);
    layout->setRowStretch(3, 1);
    return tab;
}

QWidget* WindowsTab() {
    auto* fullscreen = new QGroupBox(S("Start in fullscreen"));
    auto* fullscreenLayout = new QVBoxLayout(fullscreen);
    fullscreenLayout->addWidget(NamedCheck(S("chkAutoFSStartCD"), S("... when a CD starts")));
    fullscreenLayout->addWidget(
        NamedCheck(S("chkAutoFSStartMain"), S("... when the main movie starts")));
    fullscreenLayout->addWidget(NamedCheck(S("chkAutoFSStartFile"), S("... when a file starts")));
    return Column({fullscreen,
                   CheckWithNumber("chkHideControls", "Hide the control bar in fullscreen after",
                                   "edtHideControls", "seconds"),
                   CheckWithNumber("chkHideMouse", "Hide the mouse pointer in fullscreen after",
                                   "edtHideMouse", "seconds"),
                   NamedCheck(S("chkAttachMovie"), S("Attach the movie window to the control bar")),
                   NamedCheck(S("chkAlwaysOnTop"),
                              S("Always on top (turning it off takes effect at the next start)"))});
}

}  // namespace

// The key map tab is built elsewhere and passed in. addTab reparents it, and it becomes the third
// tab.
QWidget* BuildInterfacePage(QWidget* keymapTab) {
    auto* tabs = new QTabWidget;
    tabs->addTab(OsdTab(), S("On-screen display"));
    tabs->addTab(WindowsTab(), S("Windows"));
    tabs->addTab(keymapTab, S("Keyboard"));
    tabs->addTab(Column({NamedCheck(S("chkDefaultSelection"),
                                    S("Highlight the default selection of a menu page"))}),
                 S("Menus"));
    return Page("INTERFACE OPTIONS", tabs);
}

QWidget* BuildMenuPage() {
    return Page("MENU OPTIONS",
                Column({NamedCheck(S("chkSkipByClick"), S("A click skips a menu transition")),
                        CheckWithNumber("chkJumpToChap", "Jump to the chapter's menu after",
                                        "edtJumpToChap", "loops"),
                        CheckWithNumber("chkAutoStartMovie", "Start the movie by itself after",
                                        "edtAutoStartMovie", "seconds in the menu"),
                        NamedCheck(S("chkSkipTransitions"), S("Skip menu transitions")),
                        NamedCheck(S("chkSkipMenu"), S("Skip the menu (start the movie at once)")),
                        NamedCheck(S("chkSkipIntro"), S("Skip the intro"))}));
}

QWidget* BuildMoviePage(std::function<std::optional<QString>(const QString&)> chooseFolder,
                        QWidget* pictureTab) {
    auto* tabs = new QTabWidget;
    // The radio group's value is the item's position: 0 for letterbox through 3 for fullscreen.
    auto* panScan =
        new RadioGroup(S("rgrPanScan"), S("Picture format"),
                       {S("Original Width / Letterbox"), S("Pan and Scan to 1,85 : 1"),
                        S("Pan and Scan to 16 : 9"), S("Pan and Scan to Fullscreen 4 : 3")});
    auto* note =
        new QLabel(S("A change of the letterbox / pan-and-scan mode\n"
                     "takes effect only after a restart."));
    tabs->addTab(Column({NamedCheck(S("chkMenuAtEnd"), S("Back to the menu at the movie's end")),
                         NamedCheck(S("chkBeginSecLang"), S("Begin with the secondary language")),
                         NamedCheck(S("chkNoPause"), S("Never pause between CDs")),
                         NamedCheck(S("chkBlackWindow"), S("Black window around the movie")),
                         panScan, note}),
                 S("Movie"));

    // Both groups share one list, so in each of them index 0 means NEVER, 1 QUERY and 2 ALWAYS.
    const QStringList choices = {S("NEVER"), S("QUERY"), S("ALWAYS")};
    auto* copy = new RadioGroup(S("rgrAudioCopy"), S("Copy secondary audio to disk"), choices);
    auto* remove = new RadioGroup(S("rgrAudioDelete"), S("Delete the copies"), choices);
    auto* folderRow = new QWidget;
    auto* folderLayout = new QHBoxLayout(folderRow);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    QLineEdit* folder = NamedEdit(S("edtAudioDir"));
    auto* browse = new QPushButton(S("..."));
    browse->setObjectName(S("cmdAudioDir"));
    browse->setMaximumWidth(30);
    // The lambda runs in the field's context, so the connection ends when the field is destroyed.
    // Cancelling leaves the text as it was, and a chosen folder always ends in a slash, so
    // "/tmp/audio" becomes "/tmp/audio/".
    QObject::connect(browse, &QPushButton::clicked, folder, [folder, chooseFolder] {
        if (const std::optional<QString> chosen = chooseFolder(folder->text()))
            folder->setText(chosen->endsWith(u'/') ? *chosen : *chosen + u'/');
    });
    folderLayout->addWidget(new QLabel(S("Temporary audio folder:")));
    folderLayout->addWidget(folder, 1);
    folderLayout->addWidget(browse);
    auto* audio = new QWidget;
    auto* audioLayout = new QGridLayout(audio);
    audioLayout->addWidget(copy, 0, 0);
    audioLayout->addWidget(remove, 0, 1);
    audioLayout->addWidget(folderRow, 1, 0, 1, 2);
    audioLayout->setRowStretch(2, 1);
    tabs->addTab(audio, S("Secondary audio"));
    tabs->addTab(pictureTab, S("Picture"));
    return Page("MOVIE OPTIONS", tabs);
}

QWidget* BuildMiscPage() {
    auto* tabs = new QTabWidget;
    tabs->addTab(Column({NamedCheck(S("chkTooltips"), S("Show hints on the control bar")),
                         NamedCheck(S("chkDisplayTime"), S("Show the clock while idle")),
                         NamedCheck(S("chkRememberLangSub"),
                                    S("Remember each movie's language and subtitle")),
                         NamedCheck(S("chkAddDroppedToPL"), S("Add dropped files to the playlist")),
                         LabelledNumber("Minimum wind/sync delay:", "edtMinDelay", "(1..5)")}),
                 S("General"));
    tabs->addTab(
        Column({NamedCheck(S("chkAutoEjectEnd"), S("Eject the CD at the movie's end")),
                NamedCheck(S("chkAutoEjectChange"), S("Eject the CD when another is needed")),
                NamedCheck(S("chkAutoRetract"), S("Close the drive when the player starts"))}),
        S("CD drive"));

    auto* kind = new QComboBox;
    kind->setObjectName(S("cmbRemoteKind"));
    // There is only one receiver, so the combo box's index is always 0.
    kind->addItem(S("RealMagic IR Remote Control"));
    QLineEdit* port = NamedEdit(S("edtRemotePort"));
    // The port field is read-only, so only the arrows and filling from the settings change it.
    port->setReadOnly(true);
    port->setMaximumWidth(40);
    // The port steps by 1 within 1..8, and the delay by 250 within 0..2000.
    auto* portArrows = new UpDown(S("udRemotePort"), 1, 8, 1);
    QLineEdit* delay = NamedEdit(S("edtRemoteDelay"));
    delay->setMaximumWidth(60);
    auto* delayArrows = new UpDown(S("udRemoteDelay"), 0, 2000, 250);
    // The arrows write their position into the field; a number typed (or filled) in the field
    // moves them, anything else leaves them.
    for (const auto& [field, arrows] :
         {std::pair{port, portArrows}, std::pair{delay, delayArrows}}) {
        QObject::connect(arrows, &UpDown::PositionChanged, field,
                         [field](int value) { field->setText(QString::number(value)); });
        QObject::connect(field, &QLineEdit::textChanged, arrows, [arrows](const QString& text) {
            bool isNumber = false;
            // toInt fails on empty or non-numeric text, and the arrows then keep their position.
            const int value = text.toInt(&isNumber);
            if (!isNumber) return;
            // Blocking PositionChanged keeps the arrows from writing their clamped value back into
            // the field. For example, typing 3000 into the delay moves the arrows to 2000 while
            // the field still reads 3000.
            const QSignalBlocker quiet(arrows);
            arrows->SetPosition(value);
        });
    }
    auto* remote = new QWidget;
    auto* remoteLayout = new QGridLayout(remote);
    // The active switch spans four columns, and each field sits in column 1 with its arrows in
    // column 2.
    remoteLayout->addWidget(NamedCheck(S("chkRemoteActive"), S("Remote control active")), 0, 0, 1,
                            4);
    remoteLayout->addWidget(new QLabel(S("Receiver:")), 1, 0);
    remoteLayout->addWidget(kind, 1, 1, 1, 4);
    remoteLayout->addWidget(new QLabel(S("Serial port (1 = /dev/ttyS0):")), 2, 0);
    remoteLayout->addWidget(port, 2, 1);
    remoteLayout->addWidget(portArrows, 2, 2);
    remoteLayout->addWidget(new QLabel(S("Repeat delay:")), 3, 0);
    remoteLayout->addWidget(delay, 3, 1);
    remoteLayout->addWidget(delayArrows, 3, 2);
    remoteLayout->addWidget(new QLabel(S("ms")), 3, 3);
    remoteLayout->setColumnStretch(4, 1);
    // Column 4 and row 4 take the spare space, keeping the controls in the top-left corner.
    remoteLayout->setRowStretch(4, 1);
    tabs->addTab(remote, S("Remote control"));
    return Page("MISCELLANEOUS OPTIONS", tabs);
}

}  // namespace lumora
