/*
 * Moves the player between its states: PlayOrResume starts or resumes according to the session
 * state, and StopPlayback tears everything down to Idle. Switching the file mode or the movie
 * source, composing a quick description and dropping files all stop first and then change
 * settings; the last two then start again. The session's StartCount and the flags starting_ and
 * startStopped_ let a stop that arrives while a start waits on a message cancel that start, and
 * let a late failure stop only its own start. EndOfMedia routes the media's end to the part that
 * owns the current state, and the constructor registers the state-report rows.
 */
#include "player/engine/PlayerModes.h"

#include <QFileInfo>
#include <QTimer>

#include "common/DescriptionNames.h"
#include "common/PopupTexts.h"
#include "platform/media/MediaPlayer.h"
#include "player/disc/DiscReader.h"
#include "player/engine/DiscDrive.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MediaMath.h"
#include "player/engine/MenuPages.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/QuickIni.h"
#include "player/engine/RecentFiles.h"
#include "player/engine/SecondaryAudio.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/Transport.h"
#include "player/engine/WindowGeometry.h"
#include "player/engine/WindowZoom.h"
#include "player/playlists/PlaylistFile.h"
#include "player/settings/MovieMemory.h"

namespace lumora {
namespace {

// The enum's integer value indexes the table, so these names follow the enumerators' order and the
// value must be one of the five.
const char* StateName(PlayerState state) {
    static const char* const kNames[] = {"Idle", "Menu", "MainMovie", "FilePlayback", "Special"};
    return kNames[static_cast<int>(state)];
}

// Takes everything from the last dot, dot included, in upper case: "film.m3u" gives ".M3U", and a
// name with no dot gives an empty string.
QString Extension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

// A subtitle whose file gave no cues (missing or unreadable) is not remembered for the next
// start.
bool SubtitleLoaded(const DiscDescription& disc) {
    // Subtitle numbers start at 1; 0 means none is chosen.
    const int n = disc.CurrentSubtitle;
    return n >= 1 && disc.Tables.InRange(n) && disc.Tables[n].Count > 0;
}

// The movie number is 1-based and bounded by both the count and the capacity: with CurrentMovie 3
// and MovieCount 2 there is no record. Movies is indexed by the number itself, so slot 0 is never
// returned.
MovieRecord* CurrentRecord(LumoraSettings& settings) {
    const int n = settings.CurrentMovie;
    if (n < 1 || n > std::min(settings.MovieCount, kMovieCapacity)) return nullptr;
    return &settings.Movies[static_cast<size_t>(n)];
}

}  // namespace

// Each row is a lambda, so the report reads the live session and disc whenever it is built, not
// the values at construction.
PlayerModes::PlayerModes(PlayerContext& context, QObject* parent)
    : QObject(parent), context_(context) {
    StateReport& state = context_.State;
    state.AddRow(QStringLiteral("PlayerState"),
                 [this] { return QString::fromLatin1(StateName(context_.Session.State)); });
    state.AddRow(QStringLiteral("CurrentPage"), [this] { return context_.Session.CurrentPage; });
    state.AddRow(QStringLiteral("CurrentItem"), [this] { return context_.Session.CurrentItem; });
    state.AddRow(QStringLiteral("CurrentSpecial"),
                 [this] { return context_.Session.CurrentSpecial; });
    state.AddRow(QStringLiteral("ResumeFrame"), [this] { return context_.Session.ResumeFrame; });
    state.AddRow(QStringLiteral("FrameRate"), [this] { return context_.Session.FrameRate; });
    state.AddRow(QStringLiteral("AudioOnly"), [this] { return context_.Session.AudioOnly; });
    state.AddRow(QStringLiteral("Title"), [this] { return context_.Disc.Title; });
}

void PlayerModes::PlayOrResume() {
    PlayerSession& session = context_.Session;
    LumoraSettings& settings = context_.Settings;
    MediaPlayer& video = context_.Movie.MPlayer();
    // A start during exit, or while the audio popup is open, is dropped without any retry.
    if (session.ExitRequested || session.AudioPopupOpen) return;
    if (session.CdPromptOpen) {
        // A start while the CD prompt waits is refused; one that comes with the prompt's
        // cancelling (a hand-over) runs once the prompt has ended.
        if (session.CdPromptCancelled) QTimer::singleShot(0, this, &PlayerModes::PlayOrResume);
        return;
    }
    switch (session.State) {
        // In a menu, Play resumes the main movie at the remembered frame when the current movie
        // record has one; otherwise only CommonTail runs.
        case PlayerState::Menu:
            if (const MovieRecord* record = CurrentRecord(settings);
                record && record->LastPlayPosition != 0) {
                // The start count is taken before the start, so StopFailedStart stops only if no
                // other start or stop has happened while StartMainMovie waited.
                const int start = session.StartCount;
                if (!context_.Parts.Movie->StartMainMovie(record->LastPlayPosition)) {
                    StopFailedStart(start);
                    return;
                }
            }
            break;
        case PlayerState::MainMovie:
        case PlayerState::FilePlayback:
        case PlayerState::Special:
            // Wound, paused or in LUMO mode, Play restores normal speed and resumes; a file
            // already playing at normal speed in file mode is sent back to its beginning instead.
            if (video.Rate() != 1 || video.PlayState() != MediaPlayer::mpPlaying ||
                settings.FileMode == kLumoMode) {
                video.SetRate(1);
                context_.Parts.Movie->PlaySynchronised();
            } else {
                video.SetCurrentPosition(0);
            }
            break;
        case PlayerState::Idle: {
            // A start waits for the user where a message must be read; a Play or the disc check
            // meanwhile does not start a second time inside it. A start that comes with a stop
            // (a hand-over, a drop) runs once the stopped one has ended.
            if (starting_) {
                if (startStopped_) QTimer::singleShot(0, this, &PlayerModes::PlayOrResume);
                return;
            }
            // starting_ covers the whole start, including any message it waits on; startStopped_
            // is set by StopPlayback in that time.
            starting_ = true;
            startStopped_ = false;
            // Raising the count makes any earlier pending StopFailedStart see a different value
            // and do nothing.
            ++session.StartCount;
            video.SetRate(1);
            const bool started = settings.FileMode == kLumoMode
                                     ? StartDisc()
                                     : context_.Parts.Playlist->StartFilePlayback();
            starting_ = false;
            // A failed or stopped start skips CommonTail, so mute, the speed display and the mode
            // flash are left as the stop set them.
            if (!started || startStopped_) return;
            break;
        }
    }
    CommonTail();
}

// The shared finish of every start or resume: mute as the setting says, the speed display reset,
// and the time digits forced on when the setting hides them.
void PlayerModes::CommonTail() {
    DisplayRefresh& display = *context_.Parts.Display;
    context_.Media.ApplyMute(MuteMode::Setting);
    display.SetSpeedBall(6);
    display.RefreshButtons();
    if (!context_.Settings.DisplayTime) display.ShowTimeDigits(true);
    context_.Parts.Osd->FlashOsdElement(OsdFlash::Mode);
}

// MovieSource 1 reads the description from the CD drive, closing its door first if AutoRetract is
// on, and sets DiscRoot to that drive; 2 reads MoviePath; any other value builds a quick
// description from the settings and records no recent file.
bool PlayerModes::LoadDescription() {
    DiscDescription& disc = context_.Disc;
    LumoraSettings& settings = context_.Settings;
    PlayerSession& session = context_.Session;
    DiscLoadHooks hooks;
    // The loader calls this hook to recall the stored movie record for the description it has
    // read.
    hooks.recallMovieRecord = [&settings](DiscDescription& d) { RecallMovieRecord(d, settings); };
    QString path;
    switch (settings.MovieSource) {
        case 1: {
            DiscDrive& drive = *context_.Parts.Drive;
            if (settings.AutoRetract) drive.CloseCdDoor(settings.CDDrive);
            path = drive.DescriptionPathIn(settings.CDDrive);
            session.DiscRoot = DiscDrive::Root(settings.CDDrive);
            break;
        }
        case 2:
            path = settings.MoviePath;
            session.DiscRoot.clear();
            break;
        default:
            session.DiscRoot.clear();
            return BuildQuickIniDescription(disc, settings, context_.Popup);
    }
    if (!LoadDiscDescription(disc, path, context_.Popup, hooks)) return false;
    // The settings are saved only when RememberRecentFile reports a change and a save hook has
    // been given.
    if (RememberRecentFile(settings, path) && context_.SaveSettings) context_.SaveSettings();
    return true;
}

bool PlayerModes::StartDisc() {
    DiscDescription& disc = context_.Disc;
    DisplayRefresh& display = *context_.Parts.Display;
    const bool loaded = LoadDescription();
    // A stop while LoadDescription waited has already set startStopped_; this is checked before
    // the result, because the stop has already torn down the rest.
    if (startStopped_) {
        // Stopped while a message about the description waited: what was read is not used.
        ClearDiscDescription(disc);
        return false;
    }
    if (!loaded) {
        // What was read of a malformed description is never used.
        StopPlayback();
        return false;
    }
    display.ShowPlayingCaptions(NumberCaption::Chapter);
    // Entry 0 of the chapters carries the disc's own title.
    disc.Chapters[0].Title = disc.Title;
    display.ShowTitle(disc.Title);
    OnScreenDisplay& osd = *context_.Parts.Osd;
    osd.SetTitle(disc.Title);
    osd.SetLanguageText(disc.HasLanguages ? QString() : QStringLiteral("N/A"));
    osd.SetSubtitleText(disc.HasSubtitles ? QStringLiteral("None") : QStringLiteral("N/A"));
    // With BeginSecLang set and no language chosen, language 1 is taken.
    if (disc.HasLanguages && context_.Settings.BeginSecLang && disc.CurrentLanguage == 0)
        disc.CurrentLanguage = 1;
    // A disc with a menu opens its first page; one without starts the main movie at the first
    // frame of the CD in use.
    const bool started = disc.HasMenu
                             ? context_.Parts.Pages->StartMenu()
                             : context_.Parts.Movie->StartMainMovie(FirstFrameOfCdInUse(disc));
    // Fullscreen comes only after a successful start and only when not already fullscreen, so the
    // zoom cycle is not turned back.
    if (started && context_.Settings.AutoFullscreenStartCD && !context_.Session.Fullscreen)
        context_.Parts.Zoom->CycleZoom(ZoomRequest::Fullscreen);
    return started;
}

void PlayerModes::StopPlayback() {
    PlayerSession& session = context_.Session;
    LumoraSettings& settings = context_.Settings;
    DisplayRefresh& display = *context_.Parts.Display;
    MoviePlayback& movie = *context_.Parts.Movie;
    movie.CancelCdPrompt();
    // Raising the count makes a start's snapshot stale, so its later StopFailedStart does nothing
    // on top of this stop.
    ++session.StartCount;
    if (starting_) startStopped_ = true;
    context_.Parts.Shuttle->StopWinding();
    // Fullscreen is left by cycling the zoom, not by setting a size directly.
    if (session.Fullscreen) context_.Parts.Zoom->CycleZoom(ZoomRequest::Cycle);
    context_.Parts.Osd->ShowOsdPage(0);
    context_.Parts.Osd->HideChapterMarks();
    // Only the main movie remembers its frame, language and subtitle; menus, specials and files
    // leave the record as it was.
    if (session.State == PlayerState::MainMovie) {
        if (MovieRecord* record = CurrentRecord(settings)) {
            record->LastPlayPosition = movie.CurrentMovieFrame();
            record->LastLang = context_.Disc.CurrentLanguage;
            record->LastSub = SubtitleLoaded(context_.Disc) ? context_.Disc.CurrentSubtitle : 0;
        }
    }
    session.State = PlayerState::Idle;
    // A placed overlay stays placed (shown or ready), so it comes back at once for the next
    // disc; a countdown under way starts again.
    session.OverlayState =
        session.OverlayState >= kOverlayReady ? kOverlayReady : kOverlayNotPlaced;
    // The following steps empty every display field the stopped media filled.
    display.ShowNumberDigits(false);
    session.ResumeFrame = 0;
    context_.Popup.ClosePopup();
    context_.Parts.List->Close();
    context_.Parts.Pages->StopPageTimers();

    display.ShowLanguageLabel(QString());
    display.ShowSubtitleLabel(QString());
    context_.Parts.Subtitles->ClearSubtitleLabels();
    display.ShowClockCaption();
    display.ShowTimeDigits(settings.DisplayTime);
    display.HideFileEndMarkers();

    // The media is unloaded only after the position has been read into the record.
    context_.Media.UnloadMedia();
    display.ResetDisplay();
    session.CurrentItem = 0;
    // During exit the control bar stays hidden.
    if (!session.ExitRequested) context_.Bar.ShowBar();
    display.ShowTitle(QString());
    context_.Movie.ShowWindow(false);
    display.RefreshButtons();
    // The delete popup comes after the description is gone, so nothing it lets run can start
    // the disc and see it cleared underneath.
    const auto copies = context_.Parts.Audio->CopiesOnStop();
    // Every path out of the stop leaves the description cleared, whether or not a delete popup
    // follows.
    ClearDiscDescription(context_.Disc);
    if (copies) context_.Parts.Audio->OfferDeletion(*copies);
}

// Example: a start took count 5; a stop meanwhile made it 6, so this failure stops nothing a
// second time.
void PlayerModes::StopFailedStart(int start) {
    if (context_.Session.StartCount == start) StopPlayback();
}

// Any FileMode other than kLumoMode becomes kLumoMode; kLumoMode becomes kFileMode.
void PlayerModes::SwitchFileMode() {
    if (context_.Session.State != PlayerState::Idle) StopPlayback();
    context_.Settings.FileMode = context_.Settings.FileMode == kLumoMode ? kFileMode : kLumoMode;
    context_.Parts.Display->RefreshButtons();
    context_.Parts.Display->RefreshIndicators();
}

void PlayerModes::CycleMovieSource() {
    if (context_.Session.State != PlayerState::Idle) StopPlayback();
    LumoraSettings& settings = context_.Settings;
    // Cycles 1 → 2 → 3 → 1; a value of 0 becomes 1.
    settings.MovieSource = settings.MovieSource % 3 + 1;
    context_.Parts.Display->RefreshIndicators();
}

void PlayerModes::ComposeQuickIni() {
    StopPlayback();
    LumoraSettings& settings = context_.Settings;
    DialogView& dialogs = context_.Dialogs;
    // Cancelling the video choice ends here with playback already stopped and the settings
    // unchanged.
    const auto video = dialogs.ChooseFile(QStringLiteral("Choose Video File"), settings.Video);
    if (!video) return;
    settings.Video = *video;
    // A cancelled audio or subtitle choice clears that entry rather than keeping the old one.
    settings.Audio =
        dialogs.ChooseFile(QStringLiteral("Choose Audio File"), settings.Audio).value_or(QString());
    settings.Subtitle =
        dialogs.ChooseFile(QStringLiteral("Choose Subtitle File"), settings.Subtitle)
            .value_or(QString());
    settings.FileMode = kLumoMode;
    settings.MovieSource = kSourceQuickIni;
    context_.Parts.Display->RefreshButtons();
    context_.Parts.Display->RefreshIndicators();
    PlayOrResume();
}

// The upper-cased extension picks the case: .INI or .LUM becomes the description file, .LST or
// .M3U becomes the playlist, and anything else is one file, put in front of the playlist or
// replacing it as AddDroppedToPL says.
void PlayerModes::DropFiles(const QString& name) {
    StopPlayback();
    LumoraSettings& settings = context_.Settings;
    const QString extension = Extension(name);
    if (extension == u".INI" || extension == u".LUM") {
        settings.FileMode = kLumoMode;
        settings.MovieSource = kSourceFile;
        settings.MoviePath = name;
    } else if (extension == u".LST" || extension == u".M3U") {
        // A list that cannot be read changes nothing.
        const std::optional<QStringList> entries = ReadPlaylistFile(name);
        if (!entries) {
            context_.Popup.ShowMessagePopup(
                PopupMessage(Popup::PlaylistUnreadable, {QFileInfo(name).fileName()}), false);
            return;
        }
        context_.Parts.Playlist->ReplacePlaylist(*entries);
        settings.FileMode = kFileMode;
    } else {
        if (settings.AddDroppedToPL)
            context_.Parts.Playlist->InsertInFront(name);
        else
            context_.Parts.Playlist->ReplacePlaylist({name});
        settings.FileMode = kFileMode;
    }
    context_.Parts.Display->RefreshIndicators();
    PlayOrResume();
}

// Routes the end by state; in Idle nothing is playing, so the event is ignored.
void PlayerModes::EndOfMedia() {
    // An end that arrives after the video was started again (a step to the next file at the
    // same moment) belongs to the file before.
    if (context_.Movie.MPlayer().PlayState() == MediaPlayer::mpPlaying) return;
    switch (context_.Session.State) {
        case PlayerState::MainMovie:
        case PlayerState::Special:
            context_.Parts.Movie->EndOfMovieMedia();
            break;
        case PlayerState::FilePlayback:
            context_.Parts.Playlist->EndOfFile();
            break;
        case PlayerState::Menu:
            context_.Parts.Pages->EndOfMenuMedia();
            break;
        case PlayerState::Idle:
            break;
    }
}

}  // namespace lumora
