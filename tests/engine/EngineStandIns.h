// Stand-ins for the control bar, the message popup, the file dialogs and the CD drives, and one
// engine over them on a movie window of the test's choice, as the engine tests drive it.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/drives/Drives.h"
#include "player/commands/PlayerCommands.h"
#include "player/controlbar/ControlBarView.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/PlayerContext.h"
#include "player/engine/PlayerEngine.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"
#include "player/settings/SettingsEnvironment.h"

namespace lumora::test {

class StandInBar : public ControlBarView {
  public:
    void DisplayChanged(const ControlBarDisplay& display) override { Shown = display; }
    QRect BarFrame() const override { return {327, 900, 626, 90}; }
    void ShowBar() override { Visible = true; }
    void HideBar() override { Visible = false; }
    bool BarVisible() const override { return Visible; }
    void BringBarToFront() override { Visible = true; }
    void SetTopmost(bool topmost) override { Topmost = topmost; }
    ControlBarDisplay Shown;
    bool Visible = true;
    bool Topmost = false;
};

// Shows nothing and never waits; the test plays the user who clicks it away.
class StandInPopup : public MessagePopupView {
  public:
    // A message the caller waits on runs WhileWaiting, as events do while the user reads it.
    void ShowMessagePopup(const QString& text, bool wait) override {
        Texts.append(text);
        pending_ = text;
        visible_ = true;
        if (wait && WhileWaiting) WhileWaiting();
    }
    QString PendingMessage() const override { return pending_; }
    void SetPendingMessage(const QString& text) override { pending_ = text; }
    void ShowPending() override {
        visible_ = true;
        ++Shows;
    }
    bool PopupVisible() const override { return visible_; }
    void ClosePopup() override { visible_ = false; }
    void UserClick() {
        pending_.clear();
        visible_ = false;
    }
    QStringList Texts;
    int Shows = 0;
    std::function<void()> WhileWaiting;

  private:
    QString pending_;
    bool visible_ = false;
};

class StandInDialogs : public DialogView {
  public:
    std::optional<QString> ChooseFile(const QString& title, const QString&) override {
        Titles.append(title);
        return Answers.isEmpty() ? std::nullopt : Answers.takeFirst();
    }
    QList<std::optional<QString>> Answers;
    QStringList Titles;
};

// One engine on a movie window of type Movie.
template <class Movie>
struct BasicEngineRig {
    BasicEngineRig() {
        SetDefaultSettings(*settings, SettingsEnvironment{});
        settings->Volume = 0;  // the tests are silent
        // Discs start in a window unless a test asks for fullscreen.
        settings->AutoFullscreenStartCD = false;
        media.controlBarFrame = [this] { return bar.BarFrame(); };
    }

    std::unique_ptr<LumoraSettings> settings = std::make_unique<LumoraSettings>();
    PlayerSession session;
    std::unique_ptr<DiscDescription> disc = std::make_unique<DiscDescription>();
    Movie movie;
    StandInPopup popup;
    MediaAdapter media{session, *settings, *disc, movie, popup};
    StandInBar bar;
    StandInDialogs dialogs;
    FolderDrives drives;
    StateReport state;
    int saves = 0;
    PlayerContext context{*disc,  session, *settings,           popup, media, movie, bar, dialogs,
                          drives, state,   [this] { ++saves; }, {},    {},    {},    {}};
    PlayerEngine engine{context};
};

// Runs player command as a key or the remote would; false when its guard refuses it.
template <class Rig>
bool Dispatch(Rig& rig, Command command) {
    return rig.engine.Commands().DispatchCommand(static_cast<int>(command));
}

// Starts the heartbeat and plays the demo disc's movie from its description, skipping its menu.
template <class Rig>
void PlayDemoDisc(Rig& rig) {
    rig.settings->FileMode = kLumoMode;
    rig.settings->MovieSource = 2;
    rig.settings->MoviePath = QStringLiteral(LUMORA_DEMO_DISC "/LUMO.INI");
    rig.settings->SkipMenu = true;
    rig.engine.Start();
    rig.engine.Modes().PlayOrResume();
}

// A folder that stands for a CD drive, and discs made from the demo disc's movie files: a
// description naming the two CD files, with three chapters (the third on CD 2).
class FolderDrive {
  public:
    FolderDrive() { QDir().mkpath(Root()); }
    QString Root() const { return dir_.path() + QStringLiteral("/cdrom/"); }

    // Puts CD cd of the movie in the drive (its label set) or, with cd 0, takes it out.
    void Insert(FolderDrives& drives, int cd, const QStringList& extraLines = {}) {
        QFile::remove(Root() + "LUMO.INI");
        QFile::remove(Root() + "MOVIE");
        if (cd == 0) {
            drives.SetLabel(Root(), QString());
            return;
        }
        QFile::link(QStringLiteral(LUMORA_DEMO_DISC "/MOVIE"), Root() + "MOVIE");
        WriteDescription(Root() + "LUMO.INI", cd, extraLines);
        drives.SetLabel(Root(), QStringLiteral("FOLDERMOVIE_CD%1").arg(cd));
    }

    static void WriteDescription(const QString& path, int cd, const QStringList& extraLines) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return;
        const QStringList lines = QStringList{"[Lumora Ini File]",
                                              "[MAIN]",
                                              "Title=Folder Drive Movie",
                                              "ID=FolderDriveMovie",
                                              QStringLiteral("CDNumber=%1").arg(cd),
                                              "[MOVIE]",
                                              "Directory=MOVIE\\",
                                              "AVIName=LUMO_CD1.AVI",
                                              "AVI2Name=LUMO_CD2.AVI",
                                              "CD1Frames=612",
                                              "CD2Frames=538",
                                              "[CHAPTERS]",
                                              "1=0 One",
                                              "2=300 Two",
                                              "3=700 Three"} +
                                  extraLines;
        file.write(lines.join("\r\n").toLatin1() + "\r\n");
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace lumora::test
