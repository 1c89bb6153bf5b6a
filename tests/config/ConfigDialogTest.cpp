// The configuration dialog as a user works it, over a settings file on disk: Cancel and an
// unchanged OK leave the file byte for byte; changed settings reach the file and take effect;
// the numeric fields keep to their bounds; the page last shown opens next time; the bookmarks
// page edits the stored movies at once; the choose-directory dialog picks and makes folders.
// With LUMORA_SCREENSHOTS set to a folder, every page is saved there.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "common/PopupTexts.h"
#include "player/config/BookmarksPage.h"
#include "player/config/ConfigBindings.h"
#include "player/config/ConfigControls.h"
#include "player/config/KeymapTab.h"
#include "player/config/PictureTab.h"
#include "player/config/TfrmConfig.h"
#include "player/controlbar/KeyMap.h"
#include "player/controlbar/TfrmControls.h"
#include "player/dialogs/TfrmChooseDir.h"
#include "player/engine/ConfigurationRun.h"
#include "player/settings/SettingsFile.h"
#include "tests/engine/standin/StandInRig.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// Reads the whole file, or gives an empty array if it cannot be opened. The byte comparisons below
// use this, which is why the first one checks for non-empty.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stops the whole run with qFatal when the named child is missing, so a renamed control fails at
// once rather than through a null pointer.
template <typename T = QWidget>
T* Find(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// A player on stand-ins whose settings live in a file of their own, with the dialog and its run.
struct ConfigRig {
    // Every directory of the environment lies inside the temporary folder, so nothing outside it
    // is read or written. Screen and control bar sizes are fixed so page layout does not depend on
    // the machine.
    ConfigRig() {
        environment.ProgramDir = dir.filePath("program") + "/";
        environment.ProgramDirWritable = true;
        environment.ConfigDir = dir.filePath("config") + "/";
        environment.RegistryFile = dir.filePath("config/location.conf");
        environment.ScreenWidth = 1280;
        environment.ScreenHeight = 1024;
        environment.ControlBarWidth = 626;
        environment.ControlBarHeight = 90;
        QDir().mkpath(environment.ProgramDir);
        LoadSettings(settings(), environment);
        settings().FirstStart = 0;
        settings().AudioDir = dir.filePath("audio") + "/";
        // Every save the dialog's run makes goes through this hook into the temporary file.
        // Calling it once writes the file that the byte comparisons start from.
        rig.context.SaveSettings = [this] { SaveSettings(settings(), environment); };
        rig.context.SaveSettings();
    }
    LumoraSettings& settings() { return *rig.settings; }
    QString file() const { return rig.settings->SettingsPath; }

    // Opens the dialog while steps act on it; whether it closed by OK.
    bool Open(const std::function<void()>& steps) {
        // The steps are queued with a zero-delay timer, so they run from within
        // OpenConfiguration's event processing while the dialog is up. The state read at that
        // moment records whether the dialog was reported open and which page it showed.
        QTimer::singleShot(0, &dialog, [this, steps] {
            openSeen = rig.state.Build().value("ConfigDialogOpen").toBool();
            pageSeen = rig.state.Build().value("ConfigPage").toString();
            steps();
        });
        return run.OpenConfiguration();
    }

    // Declared first, so it is destroyed last, after every member that uses paths inside it.
    QTemporaryDir dir;
    SettingsEnvironment environment;
    StandInRig rig;
    // Declared before run, which takes references to rig.context and dialog; members are built in
    // declaration order, so both exist before run does.
    TfrmConfig dialog;
    // remoteOpens is the answer the reopen hook gives, and remoteOpened counts its calls.
    bool remoteOpens = true;
    int remoteOpened = 0;
    bool tooltips = true;
    // The first hook stands for reopening the serial device, counting the call and answering
    // remoteOpens. The second hook receives the tooltip setting.
    ConfigurationRun run{rig.context, dialog,
                         ConfigurationRun::Hooks{[this] {
                                                     ++remoteOpened;
                                                     return remoteOpens;
                                                 },
                                                 [this](bool on) { tooltips = on; }}};
    bool openSeen = false;
    QString pageSeen;
};

// The settings as the file on the disk holds them.
LumoraSettings LoadedSettings(ConfigRig& rig) {
    // A fresh load with the rig's environment, apart from rig.settings(), so it shows only what a
    // save has written.
    LumoraSettings loaded;
    LoadSettings(loaded, rig.environment);
    return loaded;
}

void Screenshot(QWidget& dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMORA_SCREENSHOTS");
    // Does nothing unless LUMORA_SCREENSHOTS names a folder and the window gets exposed. The 300
    // ms wait comes before the grab.
    if (folder.isEmpty() || !QTest::qWaitForWindowExposed(&dialog)) return;
    QTest::qWait(300);
    dialog.grab().save(folder + "/" + name);
}

}  // namespace

class ConfigDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Every control of the binding table is in the dialog, once, of a kind that holds its value.
    void everyBoundControlIsThere() {
        // A dialog of its own without a rig, since only the widget tree is checked. A valid
        // ControlValue shows the widget is of a kind whose value can be read.
        TfrmConfig dialog;
        for (const ConfigBinding& binding : ConfigBindings()) {
            for (const char* name : {binding.Control, binding.Switch}) {
                if (!name) continue;
                const QList<QWidget*> found = dialog.findChildren<QWidget*>(name);
                QVERIFY2(found.size() == 1, name);
                QVERIFY2(ControlValue(found[0]).isValid(), name);
            }
        }
    }

    // Changes followed by Cancel must reach neither the settings, the file nor the reopen hook. An
    // OK with nothing changed then writes the same bytes, calls the reopen hook once and reports
    // the dialog closed.
    void cancelAndUnchangedOkLeaveTheFileAsItWas() {
        ConfigRig rig;
        const QByteArray before = Bytes(rig.file());
        QVERIFY(!before.isEmpty());
        QVERIFY(!rig.Open([&] {
            Find<QCheckBox>(rig.dialog, "chkAlwaysOnTop")->setChecked(true);
            Find<QLineEdit>(rig.dialog, "edtHideControls")->setText("12");
            rig.dialog.cmdCancelClick();
        }));
        // The steps ran while the state reported the dialog open, with Misc as the first page
        // shown.
        QVERIFY(rig.openSeen);
        QCOMPARE(rig.pageSeen, QString("Misc"));
        QVERIFY(!rig.settings().AlwaysOnTop);
        QCOMPARE(rig.remoteOpened, 0);
        QCOMPARE(Bytes(rig.file()), before);

        QVERIFY(rig.Open([&] { rig.dialog.cmdOKClick(); }));
        QCOMPARE(Bytes(rig.file()), before);
        QCOMPARE(rig.remoteOpened, 1);
        QVERIFY(!rig.rig.state.Build().value("ConfigDialogOpen").toBool());
    }

    // With the reopen hook failing, OK must still write and apply every change. Both windows
    // become topmost, tooltips go off, and a single popup says the port was not reopened. The
    // emptied MinDelay is stored as its fallback 5, and RemoteDelay 3000 as its top 2000.
    void changedSettingsReachTheFileAndTakeEffect() {
        ConfigRig rig;
        rig.remoteOpens = false;
        QVERIFY(rig.Open([&] {
            Find<QCheckBox>(rig.dialog, "chkAlwaysOnTop")->setChecked(true);
            Find<QCheckBox>(rig.dialog, "chkTooltips")->setChecked(false);
            Find<QLineEdit>(rig.dialog, "edtHideControls")->setText("12");
            Find<QLineEdit>(rig.dialog, "edtMinDelay")->clear();
            Find<QLineEdit>(rig.dialog, "edtRemoteDelay")->setText("3000");
            Find<QCheckBox>(rig.dialog, "chkRemoteActive")->setChecked(true);
            Find<QCheckBox>(rig.dialog, "chkOSDDisplay72")->setChecked(true);
            rig.dialog.cmdOKClick();
        }));
        const QString file = QString::fromLatin1(Bytes(rig.file()));
        // The CR LF after each line makes the value end there, so HideControlsSec=12 cannot pass
        // on a stored 120.
        for (const char* line : {"AlwaysOnTop=1", "Tooltips=0", "HideControlsSec=12", "MinDelay=5",
                                 "Delay=2000", "Active=1"})
            QVERIFY2(file.contains(QString::fromLatin1(line) + "\r\n"), line);
        QVERIFY(rig.rig.bar.Topmost);
        QVERIFY(rig.rig.movie.Topmost);
        QVERIFY(!rig.tooltips);
        QCOMPARE(rig.settings().HideControlsSec, 12);
        // The popup is checked both against the shared message table and as literal text.
        QCOMPARE(rig.rig.popup.Texts, QStringList{PopupMessage(Popup::SerialPortNotReopened)});
        QCOMPARE(rig.rig.popup.Texts.value(0), QString("14 Unable to open|serial port."));
    }

    // MinDelay 0 rises to 1, RemoteDelay 0 stays 0, and an emptied auto-start field takes 120.
    void numericEdgesThroughTheFields() {
        ConfigRig rig;
        QVERIFY(rig.Open([&] {
            Find<QLineEdit>(rig.dialog, "edtMinDelay")->setText("0");
            Find<QLineEdit>(rig.dialog, "edtRemoteDelay")->setText("0");
            Find<QLineEdit>(rig.dialog, "edtAutoStartMovie")->clear();
            rig.dialog.cmdOKClick();
        }));
        QCOMPARE(rig.settings().MinDelay, 1);
        QCOMPARE(rig.settings().Delay, 0);
        QCOMPARE(rig.settings().AutoStartMovieSec, 120);
        // The arrows step the delay by 250 and write it into the field.
        QVERIFY(rig.Open([&] {
            // One step up from a delay of 0 gives 250, both in the field and in the stored Delay;
            // one step of udRemotePort stores Port 3.
            auto* arrows = Find<UpDown>(rig.dialog, "udRemoteDelay");
            arrows->StepUp();
            QCOMPARE(Find<QLineEdit>(rig.dialog, "edtRemoteDelay")->text(), QString("250"));
            Find<UpDown>(rig.dialog, "udRemotePort")->StepUp();
            rig.dialog.cmdOKClick();
        }));
        QCOMPARE(rig.settings().Delay, 250);
        QCOMPARE(rig.settings().Port, 3);
    }

    // A MoviePath whose file does not exist shows *.INI in the field, and OK keeps the stored path
    // instead of writing that text.
    void theMovieFileIsKeptWhenNoneIsChosen() {
        ConfigRig rig;
        rig.settings().MoviePath = rig.dir.filePath("gone/LUMO.INI");
        QVERIFY(rig.Open([&] {
            QCOMPARE(Find<QLineEdit>(rig.dialog, "edtMovieDir")->text(), QString("*.INI"));
            rig.dialog.cmdOKClick();
        }));
        QCOMPARE(rig.settings().MoviePath, rig.dir.filePath("gone/LUMO.INI"));
    }

    void thePageLastShownOpensNextTime() {
        ConfigRig rig;
        QVERIFY(!rig.Open([&] {
            Find<QAbstractButton>(rig.dialog, "cmdPageSubtitles")->click();
            rig.dialog.cmdCancelClick();
        }));
        // Both opens end in Cancel, yet the second shows Subtitles: the page last shown is kept
        // without OK.
        QVERIFY(!rig.Open([&] { rig.dialog.cmdCancelClick(); }));
        QCOMPARE(rig.pageSeen, QString("Subtitles"));
    }

    void theBookmarksPageEditsTheStoredMoviesAtOnce() {
        ConfigRig rig;
        LumoraSettings& settings = rig.settings();
        // Movies A, B and C, each with bookmarks One, Two and Three at 100, 200 and 300 and a last
        // position of 500. C is current, and a file under audio/A/1 belongs to movie A.
        for (const char* id : {"A", "B", "C"}) {
            // MovieCount is raised before indexing, so the movies fill slots 1 to 3.
            MovieRecord& record = settings.Movies[static_cast<size_t>(++settings.MovieCount)];
            record.Movie = QString("Movie ") + id;
            record.ID = id;
            record.LastPlayPosition = 500;
            for (const char* title : {"One", "Two", "Three"}) {
                ++record.BookmarkCount;
                record.BookmarkTitle[static_cast<size_t>(record.BookmarkCount)] = title;
                record.BookmarkPosition[static_cast<size_t>(record.BookmarkCount)] =
                    100 * record.BookmarkCount;
            }
        }
        settings.CurrentMovie = 3;
        const QString copies = rig.dir.filePath("audio/A/1");
        QDir().mkpath(copies);
        QFile(copies + "/x.mp3").open(QIODevice::WriteOnly);
        BookmarksPage& page = rig.dialog.Bookmarks();
        // The rename prompt is replaced so it answers at once with " end" appended to the old
        // title.
        page.askTitle = [](const QString& old) { return std::optional<QString>(old + " end"); };
        QStringList shown;
        QVERIFY(!rig.Open([&] {
            Find<QAbstractButton>(rig.dialog, "cmdPageBookmarks")->click();
            auto* movies = Find<QListWidget>(rig.dialog, "lstMovies");
            auto* bookmarks = Find<QListWidget>(rig.dialog, "lstBookmarks");
            // Row 1 is movie B; bookmark row 0 is One.
            movies->setCurrentRow(1);
            bookmarks->setCurrentRow(0);
            page.cmdRenameClick();  // "One end"
            // One end moves below Two, then below Three; the third move finds it at the bottom.
            // The list is then Two, Three, One end.
            page.cmdMoveClick(+1);
            page.cmdMoveClick(+1);
            page.cmdMoveClick(+1);  // at the bottom: stays
            bookmarks->setCurrentRow(0);
            page.cmdDeleteBookmarkClick();  // "Two"
            // ClearValue(0) is expected to zero B's last play position, which the field then shows
            // as 0.
            page.ClearValue(0);
            shown.append(Find<QLineEdit>(rig.dialog, "edtLastPos")->text());
            for (int i = 0; i < bookmarks->count(); ++i) shown.append(bookmarks->item(i)->text());
            Screenshot(rig.dialog, "config-bookmarks.png");
            movies->setCurrentRow(0);
            page.cmdDeleteMovieClick();  // A, before the current movie C
            rig.dialog.cmdCancelClick();
        }));
        // Cancel undoes none of it. B holds Three then One end, which kept its position 100. A is
        // gone along with its audio folder. CurrentMovie drops from 3 to 2, so it still points at
        // C.
        QCOMPARE(shown, (QStringList{"0", "Three", "One end"}));
        const MovieRecord& b = settings.Movies[1];
        QCOMPARE(b.ID, QString("B"));
        QCOMPARE(b.BookmarkCount, 2);
        QCOMPARE(b.BookmarkTitle[2], QString("One end"));
        QCOMPARE(b.BookmarkPosition[2], 100);
        QCOMPARE(b.LastPlayPosition, 0);
        QCOMPARE(settings.MovieCount, 2);
        QCOMPARE(settings.CurrentMovie, 2);
        QCOMPARE(settings.Movies[2].ID, QString("C"));
        QVERIFY(!QFileInfo::exists(rig.dir.filePath("audio/A")));
    }

    void chooseDirectoryPicksAndMakesFolders() {
        QTemporaryDir dir;
        TfrmChooseDir chooser;
        QStringList errors;
        chooser.tellError = [&](const QString& text) { errors.append(text); };
        QTimer::singleShot(0, &chooser, [&] { chooser.reject(); });
        // Rejecting returns nullopt.
        QCOMPARE(chooser.ChooseDirectory(dir.path()), std::nullopt);

        const QString made = dir.filePath("new");
        QTimer::singleShot(0, &chooser, [&] {
            // Started on a folder that does not exist, the chooser still shows that path.
            QCOMPARE(chooser.ShownFolder(), dir.filePath("missing/x"));
            chooser.askNewFolder = [&](const QString&) {
                return std::optional<QString>(dir.filePath("missing/x"));
            };
            // missing/x has a missing parent, so this attempt fails and reports one error. The
            // next attempt makes new inside the existing folder.
            chooser.cmdMakeDirClick();
            chooser.askNewFolder = [&](const QString&) { return std::optional<QString>(made); };
            chooser.cmdMakeDirClick();
            // Polls until the chooser shows the new folder, since that may follow only after
            // events are processed.
            QTRY_COMPARE(chooser.ShownFolder(), made);
            chooser.accept();
        });
        // Accepting returns the folder shown, which now exists on disk.
        QCOMPARE(chooser.ChooseDirectory(dir.filePath("missing/x")), std::optional<QString>(made));
        QCOMPARE(errors, QStringList{"Error creating directory!"});
        QVERIFY(QFileInfo(made).isDir());
    }

    void theAudioFolderIsChosenFromTheMoviePage() {
        ConfigRig rig;
        const QString folder = rig.dir.filePath("program");
        QVERIFY(rig.Open([&] {
            Find<QAbstractButton>(rig.dialog, "cmdPageMovie")->click();
            // Queued before the click, so it runs once the chooser opened by cmdAudioDir is up.
            QTimer::singleShot(0, &rig.dialog, [&] {
                rig.dialog.ChooseDir().ShowFolder(folder);
                QTRY_COMPARE(rig.dialog.ChooseDir().ShownFolder(), folder);
                rig.dialog.ChooseDir().accept();
            });
            Find<QPushButton>(rig.dialog, "cmdAudioDir")->click();
            rig.dialog.cmdOKClick();
        }));
        // The chosen folder is stored with a trailing slash.
        QCOMPARE(rig.settings().AudioDir, folder + "/");
    }

    void theSkinsPageSetsASkinAndTheBarChanges() {
        ConfigRig rig;
        const QString skins = rig.dir.filePath("program/Skins/");
        // The program named by MAKE_TEST_SKIN builds the skin folder Warm under program/Skins.
        QCOMPARE(QProcess::execute(MAKE_TEST_SKIN, {skins + "Warm/"}), 0);
        TfrmControls bar;
        bar.LoadDefaultSkin();
        // The built-in bar's picture, kept to tell a changed skin from an unchanged one.
        const QImage builtIn = bar.grab().toImage();
        // The folder skins are listed from, then what Set Skin does with a chosen folder and what
        // Default Skin does. Both hooks store the bar's path in the settings.
        rig.dialog.SetSkinHooks({skins,
                                 [&](const QString& folder) {
                                     bar.LoadSkin(folder);
                                     rig.settings().Skin = bar.SkinPath();
                                 },
                                 [&] {
                                     bar.LoadDefaultSkin();
                                     rig.settings().Skin = bar.SkinPath();
                                 }});
        QStringList listed;
        bool previewed = false;
        QVERIFY(!rig.Open([&] {
            Find<QAbstractButton>(rig.dialog, "cmdPageSkins")->click();
            auto* list = Find<QListWidget>(rig.dialog, "lstSkins");
            for (int i = 0; i < list->count(); ++i) listed.append(list->item(i)->text());
            list->setCurrentRow(0);
            // Selecting the row must put a picture in the preview.
            previewed = !Find<QLabel>(rig.dialog, "imgSkinPreview")->pixmap().isNull();
            Screenshot(rig.dialog, "config-skins-chosen.png");
            rig.dialog.Skins().cmdSetSkinClick();
            rig.dialog.cmdCancelClick();
        }));
        QCOMPARE(listed, QStringList{"Warm"});
        QVERIFY(previewed);
        // The skin is in use at once, and Cancel keeps it.
        QCOMPARE(bar.SkinPath(), skins + "Warm/");
        QCOMPARE(rig.settings().Skin, skins + "Warm/");
        QVERIFY(bar.grab().toImage() != builtIn);

        // Default Skin followed by OK clears Skin and brings back the built-in picture.
        QVERIFY(rig.Open([&] {
            Find<QAbstractButton>(rig.dialog, "cmdPageSkins")->click();
            Find<QPushButton>(rig.dialog, "cmdDefaultSkin")->click();
            rig.dialog.cmdOKClick();
        }));
        QCOMPARE(rig.settings().Skin, QString());
        QCOMPARE(bar.grab().toImage(), builtIn);
    }

    // Assigning Stop's key to Pause asks first. No leaves both keys as they were, and Yes moves
    // the key to Pause and leaves Stop with 0, shown as -NONE-. Erase on a function without a key
    // keeps -NONE-.
    void theKeyboardTabEditsTheKeyMapAtOnce() {
        ConfigRig rig;
        KeyMapTable& keys = rig.settings().KeyMap;
        const int pause = static_cast<int>(Command::Pause);
        const int stop = static_cast<int>(Command::Stop);
        const int stopKey = keys[static_cast<size_t>(stop)];
        // A copy of the starting key map, for the expected texts and the final Reset check.
        const KeyMapTable defaults = keys;
        KeymapTab& tab = rig.dialog.Keymap();
        QStringList asked, shown;
        // The reassign prompt answers No the first time and Yes the second.
        QList<bool> answers = {false, true};
        tab.askReassign = [&](const QString& text) {
            asked.append(text);
            return answers.takeFirst();
        };
        tab.askReset = [] { return true; };
        QVERIFY(!rig.Open([&] {
            auto* functions = Find<QListWidget>(rig.dialog, "lstKeymapF");
            auto* key = Find<QLineEdit>(rig.dialog, "edtKeymapK");
            // Row i of the list is command number i + 1, hence the - 1 when selecting.
            QCOMPARE(functions->count(), 35);
            functions->setCurrentRow(pause - 1);
            shown.append(key->text());
            tab.KeyReleased(stopKey);  // No: nothing changes
            shown.append(key->text());
            tab.KeyReleased(stopKey);  // Yes: Stop loses its key
            shown.append(key->text());
            functions->setCurrentRow(stop - 1);
            shown.append(key->text());
            tab.cmdEraseClick();
            shown.append(key->text());
            rig.dialog.cmdCancelClick();
        }));
        QCOMPARE(shown, (QStringList{KeyName(defaults[static_cast<size_t>(pause)]),
                                     KeyName(defaults[static_cast<size_t>(pause)]),
                                     KeyName(stopKey), "-NONE-", "-NONE-"}));
        QCOMPARE(asked.size(), 2);
        // The question names the function that holds the key, from its ListText in capitals,
        // between CR LF line breaks.
        QCOMPARE(asked[0], QString("The selected key is already assigned to function\r\n") +
                               QString(FindCommand(stop)->ListText).toUpper() +
                               "\r\nRemove that assignment and assign key to the new function?");
        // Cancel keeps the key map as edited.
        QCOMPARE(keys[static_cast<size_t>(pause)], stopKey);
        QCOMPARE(keys[static_cast<size_t>(stop)], 0);
        // Reset, even followed by Cancel, brings back every default key.
        QVERIFY(!rig.Open([&] {
            tab.cmdResetClick();
            rig.dialog.cmdCancelClick();
        }));
        QVERIFY(keys == defaults);
    }

    // Every page fits the dialog whole: nothing is clipped.
    // The picture tab shows the stored levels; Reset moves the sliders only; Apply Changes
    // stores the levels, puts them on the video and saves, and Cancel afterwards keeps them.
    void thePictureTabAppliesAndStoresOnlyOnApply() {
        // A stored brightness of 70 shows 20 in its field and hue 10 shows -40, so the fields show
        // the slider minus 50. Reset moves brightness to 50 and post-processing to 2 but stores
        // nothing. Apply calls the hook once with the slider values, stores them and saves. A
        // change made after Apply is lost on Cancel.
        ConfigRig rig;
        rig.settings().Brightness = 70;
        rig.settings().PostProcess = 3;
        QList<PictureAdjustment> applied;
        int savedBrightness = -1;
        // The hook saves, then reads the file back, recording what was on disk at the moment of
        // Apply.
        rig.dialog.SetPictureHook([&](const PictureAdjustment& levels) {
            applied.append(levels);
            rig.rig.context.SaveSettings();
            savedBrightness = LoadedSettings(rig).Brightness;
        });
        QVERIFY(!rig.Open([&] {
            Find<QAbstractButton>(rig.dialog, "cmdPageMovie")->click();
            QCOMPARE(Find<QSlider>(rig.dialog, "tbBrightness")->value(), 70);
            QCOMPARE(Find<QLineEdit>(rig.dialog, "edtBrightness")->text(), QString("20"));
            QCOMPARE(Find<QLineEdit>(rig.dialog, "edtDivXCPU")->text(), QString("3"));
            Find<QPushButton>(rig.dialog, "cmdPictureReset")->click();
            QCOMPARE(rig.dialog.Picture().Levels().Brightness, 50);
            QCOMPARE(rig.dialog.Picture().Levels().PostProcess, 2);
            QCOMPARE(rig.settings().Brightness, 70);  // Reset stores nothing
            Find<QSlider>(rig.dialog, "tbHue")->setValue(10);
            QCOMPARE(Find<QLineEdit>(rig.dialog, "edtHue")->text(), QString("-40"));
            Find<QPushButton>(rig.dialog, "cmdPictureApply")->click();
            Find<QSlider>(rig.dialog, "tbContrast")->setValue(90);  // not applied
            rig.dialog.cmdCancelClick();
        }));
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied[0].Hue, 10);
        QCOMPARE(applied[0].Brightness, 50);
        QCOMPARE(savedBrightness, 50);
        QCOMPARE(rig.settings().Hue, 10);
        QCOMPARE(rig.settings().PostProcess, 2);
        QCOMPARE(rig.settings().Contrast, 50);
        QCOMPARE(LoadedSettings(rig).Hue, 10);

        // Shown again, the tab starts from the stored levels, not from the unapplied slider.
        QVERIFY(!rig.Open([&] {
            QCOMPARE(Find<QSlider>(rig.dialog, "tbContrast")->value(), 50);
            rig.dialog.cmdCancelClick();
        }));
    }

    // A movie with two bookmarks fills the bookmarks page. Each page with a button is shown in
    // turn and must be at least its minimum size hint. The page name in the state must follow each
    // click.
    void everyPageFitsTheDialog() {
        ConfigRig rig;
        MovieRecord& movie = rig.settings().Movies[1];
        rig.settings().MovieCount = 1;
        movie.Movie = "The Demo Movie";
        movie.ID = "DEMO";
        movie.LastPlayPosition = 1234;
        movie.BookmarkCount = 2;
        movie.BookmarkTitle[1] = "The chase";
        movie.BookmarkTitle[2] = "Finale";
        QStringList shown;
        rig.Open([&] {
            QVERIFY(QTest::qWaitForWindowExposed(&rig.dialog));
            for (const QString& name : TfrmConfig::PageNames()) {
                auto* button = rig.dialog.findChild<QAbstractButton*>("cmdPage" + name);
                // A name without a button is skipped, leaves shown short and fails the final
                // comparison.
                if (!button) continue;
                button->click();
                if (name == "Bookmarks") {
                    Find<QListWidget>(rig.dialog, "lstMovies")->setCurrentRow(0);
                    Find<QListWidget>(rig.dialog, "lstBookmarks")->setCurrentRow(1);
                }
                shown.append(rig.rig.state.Build().value("ConfigPage").toString());
                // Each page widget is named page plus its page name.
                QWidget* page = Find(rig.dialog, ("page" + name).toLatin1().constData());
                QVERIFY2(page->width() >= page->minimumSizeHint().width() &&
                             page->height() >= page->minimumSizeHint().height(),
                         qPrintable(name));
                Screenshot(rig.dialog, "config-" + name.toLower() + ".png");
            }
            // The tabs with more than check boxes.
            for (const auto& [page, tab] :
                 {std::pair{"Source", 1}, std::pair{"Source", 2}, std::pair{"Misc", 2},
                  std::pair{"Movie", 1}, std::pair{"Movie", 2}, std::pair{"Interface", 2}}) {
                Find<QAbstractButton>(rig.dialog, ("cmdPage" + QString(page)).toLatin1())->click();
                // The first QTabWidget inside the page is taken as that page's tabs.
                auto* tabs =
                    Find(rig.dialog, ("page" + QString(page)).toLatin1())->findChild<QTabWidget*>();
                tabs->setCurrentIndex(tab);
                Screenshot(rig.dialog, QString("config-%1-%2.png").arg(page).arg(tab));
            }
            Find<QAbstractButton>(rig.dialog, "cmdPageMovie")->click();
            // Queued before the click, so it runs once the chooser is open; it saves the chooser's
            // picture, then closes it unchanged.
            QTimer::singleShot(0, &rig.dialog, [&] {
                rig.dialog.ChooseDir().ShowFolder(rig.dir.path());
                Screenshot(rig.dialog.ChooseDir(), "choose-dir.png");
                rig.dialog.ChooseDir().reject();
            });
            Find<QPushButton>(rig.dialog, "cmdAudioDir")->click();
            rig.dialog.cmdCancelClick();
        });
        QCOMPARE(shown, TfrmConfig::PageNames());
    }
};

QTEST_MAIN(ConfigDialogTest)
#include "ConfigDialogTest.moc"
