/*
 * Plays the disc's main movie and its special features, which share one media player and the
 * PlayerSession state. A start loads the file of the CD that holds the requested frame or the
 * special's file, sets the labels, seeks and plays. Positions are whole-movie frames, turned into
 * a CD and an offset within that CD's file. A CD missing from every drive opens a prompt that
 * polls the drives in a nested event loop until it is found or cancelled. The end of a CD's file
 * loads the next CD. The end of the movie opens the menu or stops, and the end of a special
 * returns to the menu.
 */
#include "player/engine/MoviePlayback.h"

#include <QEventLoop>
#include <QTimer>

#include "common/PopupTexts.h"
#include "platform/drives/Drives.h"
#include "platform/media/MediaPlayer.h"
#include "player/disc/DiscReader.h"
#include "player/engine/DiscDrive.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MediaMath.h"
#include "player/engine/MenuPages.h"
#include "player/engine/MovieClock.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/SecondaryAudio.h"
#include "player/engine/StateReport.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/WindowGeometry.h"
#include "player/engine/WindowZoom.h"
#include "player/osd/OsdTexts.h"
#include "player/subtitles/SubtitleFiles.h"

namespace lumora {
namespace {

// The CD prompt checks the drives again at this interval, in milliseconds.
constexpr int kCdPollMs = 1000;
// LoadMovieFile indexes from here up are special features; lower ones are CDs of the main movie.
constexpr int kFirstSpecialIndex = kMaxCds + 1;
// The early look at CD 2 happens in this window before the end of CD 1, in seconds.
constexpr double kEarlyLookFrom = 5.0;
constexpr double kEarlyLookTo = 4.75;

}  // namespace

// The state report reads each row through its lambda when it is asked, so it gets live values, not
// values copied at construction.
MoviePlayback::MoviePlayback(PlayerContext& context) : context_(context) {
    context_.State.AddRow(QStringLiteral("CurrentMovieFrame"),
                          [this] { return CurrentMovieFrame(); });
    context_.State.AddRow(QStringLiteral("MovieLengthFrames"),
                          [this] { return MovieLengthFrames(); });
    context_.State.AddRow(QStringLiteral("CDNumber"), [this] { return context_.Disc.CDNumber; });
    context_.State.AddRow(QStringLiteral("CurrentLanguage"),
                          [this] { return context_.Disc.CurrentLanguage; });
    context_.State.AddRow(QStringLiteral("CurrentSubtitle"),
                          [this] { return context_.Disc.CurrentSubtitle; });
    context_.State.AddRow(QStringLiteral("CdPromptOpen"),
                          [this] { return context_.Session.CdPromptOpen; });
}

int MoviePlayback::CurrentMovieFrame() const {
    return MovieFrameOf(context_.Disc, context_.Session.State,
                        context_.Movie.MPlayer().CurrentPosition());
}

int MoviePlayback::MovieLengthFrames() const {
    return lumora::MovieLengthFrames(context_.Disc, context_.Session.State,
                                     context_.Movie.MPlayer().Duration());
}

// Refused while a CD prompt is open or exit has been requested. It loads the CD holding frame, and
// a language that fails to load falls back to the primary language.
bool MoviePlayback::StartMainMovie(int frame) {
    PlayerSession& session = context_.Session;
    DiscDescription& disc = context_.Disc;
    if (session.CdPromptOpen || session.ExitRequested) return false;
    DisplayRefresh& display = *context_.Parts.Display;
    GoFullscreenForMovie();
    context_.Parts.Pages->StopPageTimers();
    if (session.Fullscreen) context_.Bar.HideBar();

    // The number of this start is handed to StopFailedStart when the start fails.
    const int start = ++session.StartCount;
    if (!LoadMovieFile(CdOfFrame(disc, frame), LanguageFailure::PrimaryLanguage)) {
        context_.Parts.Modes->StopFailedStart(start);
        return false;
    }
    // Subtitles in a format above kFormatNative are converted to frame timing at the session's
    // frame rate.
    if (disc.HasSubtitles && disc.SubtitleFormat > kFormatNative)
        ConvertSubtitlesToFrames(disc, session.FrameRate);
    OnScreenDisplay& osd = *context_.Parts.Osd;
    if (disc.HasLanguages) {
        const int language = disc.CurrentLanguage;
        // Language 0 is the primary language: its names come from PrimaryShort and PrimaryLong,
        // not from the Languages table.
        display.ShowLanguageLabel(language == 0 ? disc.PrimaryShort
                                                : disc.Languages[language].ShortName);
        osd.SetLanguageText(language == 0 ? disc.PrimaryLong : disc.Languages[language].LongName);
    }
    // Subtitle 0 means none, and only 1..kMaxSubtitles index the table.
    if (disc.CurrentSubtitle > 0 && disc.CurrentSubtitle <= kMaxSubtitles) {
        display.ShowSubtitleLabel(disc.Subtitles[disc.CurrentSubtitle].ShortName);
        osd.SetSubtitleText(disc.Subtitles[disc.CurrentSubtitle].LongName);
    }
    if (disc.MultiCd) display.ShowFileEndMarkers();

    session.ResumeFrame = 0;
    session.CurrentSpecial = 0;
    display.ResetDisplay();
    display.ShowNumberDigits(true);
    // The state is the movie's before the position is read, so that it counts whole-movie
    // frames.
    session.State = PlayerState::MainMovie;
    // A frame of 0 starts at the beginning of the loaded CD without a seek.
    if (frame > 0) SeekMovieFrame(frame);
    if (session.State != PlayerState::MainMovie) return false;  // the seek stopped the player
    context_.Parts.Subtitles->SyncSubtitleCue();
    // The chapter is taken from the position once before play begins and again after the buttons
    // are refreshed.
    ResyncChapter();
    context_.Movie.MPlayer().SetPlayCount(1);
    PlaySynchronised();
    display.SetSpeedBall(6);
    display.RefreshButtons();
    ResyncChapter();
    display.RefreshChapterDisplay();
    osd.PlaceChapterMarks();
    PlaceOverlayForMovie();
    return true;
}

// Refused for an index outside the table or a special without a file name, and while a CD prompt
// is open or exit has been requested.
bool MoviePlayback::StartSpecial(int n, int frame) {
    PlayerSession& session = context_.Session;
    DiscDescription& disc = context_.Disc;
    if (session.CdPromptOpen || session.ExitRequested) return false;
    if (!disc.Specials.InRange(n) || disc.Specials[n].FileName.isEmpty()) return false;
    DisplayRefresh& display = *context_.Parts.Display;
    GoFullscreenForMovie();
    context_.Parts.Pages->StopPageTimers();
    if (session.Fullscreen) context_.Bar.HideBar();
    const int start = ++session.StartCount;
    // Special n is load index n + kMaxCds, which LoadMovieFile maps back with index - kMaxCds.
    if (!LoadMovieFile(n + kMaxCds)) {
        context_.Parts.Modes->StopFailedStart(start);
        return false;
    }
    session.ResumeFrame = 0;
    session.CurrentSpecial = n;
    display.ResetDisplay();
    display.ShowNumberDigits(true);
    // A special is a single file, so the frame goes straight to the player with no CD offset.
    if (frame > 0) context_.Movie.MPlayer().SetCurrentPosition(frame);
    session.CurrentItem = 0;
    display.ShowTitle(disc.Specials[n].Title);
    OnScreenDisplay& osd = *context_.Parts.Osd;
    osd.ShowChapterLabels(QStringLiteral("Special"), QString::fromLatin1(kOsdNoNumber),
                          disc.Specials[n].Title);
    osd.SetLanguageText(QStringLiteral("None"));
    osd.SetSubtitleText(QStringLiteral("None"));
    context_.Movie.MPlayer().SetPlayCount(1);
    context_.Movie.MPlayer().Play();
    // Unlike the main movie, the state changes only after play starts, because nothing here reads
    // a whole-movie position.
    session.State = PlayerState::Special;
    display.HideFileEndMarkers();
    osd.HideChapterMarks();
    display.SetSpeedBall(6);
    display.RefreshButtons();
    PlaceOverlayForMovie();
    return true;
}

void MoviePlayback::GoFullscreenForMovie() {
    if (context_.Settings.AutoFullscreenStartMain && !context_.Session.Fullscreen)
        context_.Parts.Zoom->CycleZoom(ZoomRequest::Fullscreen);
}

void MoviePlayback::PlaceOverlayForMovie() {
    PlayerSession& session = context_.Session;
    // An overlay already shown drops back to ready, so PlaceOverlay shows it again for this start.
    // It is not placed while a placement is still in progress.
    if (session.OverlayState == kOverlayShown) session.OverlayState = kOverlayReady;
    OverlayPlacement& overlay = *context_.Parts.Overlay;
    if (session.Fullscreen && !overlay.InProgress()) overlay.PlaceOverlay();
}

bool MoviePlayback::LoadMovieFile(int index, LanguageFailure onLanguageFailure) {
    DiscDescription& disc = context_.Disc;
    // Everything is unloaded first, so after any failure below nothing stays loaded.
    context_.Media.UnloadMedia();
    QString file;
    // With the header's mapping, index kMaxCds + 2 loads special 2 and index 2 loads CD 2.
    bool special = index >= kFirstSpecialIndex;
    if (!special) {
        // The CD prompt runs only when another CD is needed; a prompt cancelled or failed aborts
        // the load.
        if (index != disc.CDNumber && !RequestCd(index)) return false;
        const int language = disc.CurrentLanguage;
        // When languages come as whole video files, each language holds its own file per CD;
        // otherwise the disc's MovieFile for that CD is used.
        const bool ownVideo =
            disc.HasLanguages && disc.MultipleAudioAvi && disc.Languages.InRange(language);
        file =
            DiscFilePath(disc, disc.MovieDirectory,
                         ownVideo ? disc.Languages[language].Files[index] : disc.MovieFile[index]);
    } else {
        // A special feature without a CD of its own plays from the CD in use.
        if (disc.SpecialsCd >= 1 && disc.SpecialsCd != disc.CDNumber && !RequestCd(disc.SpecialsCd))
            return false;
        file = DiscFilePath(disc, disc.MovieDirectory, disc.Specials[index - kMaxCds].FileName);
    }
    const bool loaded = context_.Media.LoadVideo(file, true, false);
    // Short-circuit: the secondary audio is loaded only for the main movie and only once the video
    // has loaded, and counts as loaded otherwise.
    bool languageLoaded = special || !loaded || context_.Parts.Audio->LoadSecondaryAudio();
    // In Abort mode a failed language falls through to the failure popup below; in PrimaryLanguage
    // mode it is dropped and the load goes on.
    if (!languageLoaded && onLanguageFailure == LanguageFailure::PrimaryLanguage) {
        // The language's own message has been shown; the movie starts in the primary language.
        disc.CurrentLanguage = 0;
        context_.Media.UnloadAudio();
        languageLoaded = true;
    }
    if (!loaded || !languageLoaded) {
        context_.Popup.ShowMessagePopup(
            PopupMessage(special ? Popup::SpecialLoadFailure : Popup::MovieLoadFailure), true);
        return false;
    }
    // The menu picture is cleared only after a complete load.
    context_.Movie.ClearMenuPicture();
    return true;
}

// Only one prompt at a time: a call made while a prompt is open returns false at once.
bool MoviePlayback::RequestCd(int n) {
    PlayerSession& session = context_.Session;
    DiscDescription& disc = context_.Disc;
    LumoraSettings& settings = context_.Settings;
    if (session.CdPromptOpen || session.ExitRequested) return false;
    if (settings.MovieSource == kSourceFile) {
        // A description on the hard disk: every CD's file is reachable.
        disc.CDNumber = n;
        return true;
    }
    MovieClock& clock = *context_.Parts.Clock;
    DiscDrive& drive = *context_.Parts.Drive;
    // The heartbeat is held for the prompt's whole wait and restarted on each exit path, except a
    // failed or cancelled prompt once exit has been requested.
    clock.Stop();
    // Nothing is loaded while the prompt waits: the video area, narrowed to a column by the
    // unload, is hidden until the next file shows it.
    context_.Movie.ShowVideoArea(false);
    session.CdPromptOpen = true;
    session.CdPromptCancelled = false;
    context_.Popup.SetPendingMessage(
        PopupMessage(Popup::InsertCd, {disc.Title, QString::number(n)}));
    QString foundAt;
    // Each pass waits up to kCdPollMs in a nested event loop, which CancelCdPrompt can end early,
    // and then checks the drives. So the prompt itself appears only after the first poll finds
    // nothing.
    while (true) {
        QEventLoop wait;
        promptWait_ = &wait;
        QTimer::singleShot(kCdPollMs, &wait, &QEventLoop::quit);
        wait.exec();
        promptWait_ = nullptr;
        // The wait also ends when the pending message has been emptied, which counts as giving up.
        if (session.CdPromptCancelled || context_.Popup.PendingMessage().isEmpty()) break;
        foundAt = FindCdInDrives(n);
        if (!foundAt.isEmpty()) break;
        // The prompt is shown again whenever no popup is visible. The door opens automatically
        // only when auto-eject is on and a single drive is configured.
        if (!context_.Popup.PopupVisible()) {
            if (settings.AutoEjectChange && settings.CDDrive2.isEmpty())
                drive.OpenCdDoor(settings.CDDrive);
            context_.Popup.ShowPending();
        }
    }
    const bool cancelled = session.CdPromptCancelled;
    session.CdPromptOpen = false;
    session.CdPromptCancelled = false;
    context_.Popup.ClosePopup();
    // On failure CDNumber keeps the CD that was in use.
    if (cancelled || foundAt.isEmpty()) {
        if (!session.ExitRequested) clock.Start();
        return false;
    }
    disc.CDNumber = n;
    // With the drive as the source, the disc's folders follow the drive where this CD was found.
    if (settings.MovieSource == kSourceDrive) MoveDiscFolders(foundAt);
    clock.Start();
    return true;
}

QString MoviePlayback::FindCdInDrives(int n) {
    const LumoraSettings& settings = context_.Settings;
    DiscDrive& drive = *context_.Parts.Drive;
    // CDDrive is checked before CDDrive2, so the first drive holding the expected CD wins; empty
    // entries and drives without a medium are skipped.
    for (const QString& root : {settings.CDDrive, settings.CDDrive2}) {
        if (root.isEmpty() || !drive.HasMedium(root)) continue;
        if (IsExpectedDisc(context_.Disc, drive.DescriptionPathIn(root), n))
            return DiscDrive::Root(root);
    }
    return {};
}

// The disc's folders move to the drive where its next CD was found.
void MoviePlayback::MoveDiscFolders(const QString& root) {
    PlayerSession& session = context_.Session;
    DiscDescription& disc = context_.Disc;
    const QString from = session.DiscRoot;
    // With no previous root, or the same one, only the root is recorded.
    if (from.isEmpty() || from == root) {
        session.DiscRoot = root;
        return;
    }
    for (QString* folder : {&disc.DescriptionFolder, &disc.MovieDirectory, &disc.MenuDirectory,
                            &disc.LanguageDirectory})
        if (folder->startsWith(from)) folder->replace(0, from.size(), root);
    session.DiscRoot = root;
}

void MoviePlayback::CancelCdPrompt() {
    if (!context_.Session.CdPromptOpen) return;
    context_.Session.CdPromptCancelled = true;
    // Quitting the nested loop ends the current wait at once instead of after the poll interval.
    if (promptWait_) promptWait_->quit();
}

void MoviePlayback::SeekMovieFrame(int frame) {
    PlayerSession& session = context_.Session;
    DiscDescription& disc = context_.Disc;
    MediaPlayer& video = context_.Movie.MPlayer();
    if (session.CdPromptOpen) return;
    // Negative frames are clamped to 0.
    frame = std::max(frame, 0);
    // Only a multi-CD main movie in kLumoMode crosses CDs; every other case takes the frame as a
    // position in the loaded file.
    if (context_.Settings.FileMode == kLumoMode && disc.MultiCd &&
        session.State != PlayerState::Special && session.CurrentSpecial == 0) {
        const int cd = CdOfFrame(disc, frame);
        if (cd != disc.CDNumber) {
            const int start = session.StartCount;
            context_.Media.UnloadMedia();
            if (!RequestCd(cd) || !LoadMovieFile(cd)) {
                context_.Parts.Modes->StopFailedStart(start);
                return;
            }
        }
        // The position in the CD's file is frame minus CdOffset(disc, cd). With an offset of
        // 150000, frame 160000 lands at 10000.
        video.SetCurrentPosition(frame - CdOffset(disc, cd));
        // A seek in the main movie also starts playback, with the secondary language in step.
        if (session.State == PlayerState::MainMovie) PlaySynchronised();
    } else {
        video.SetCurrentPosition(frame);
    }
    if (session.State == PlayerState::MainMovie) context_.Parts.Subtitles->SyncSubtitleCue();
}

void MoviePlayback::ReturnToMovie() {
    PlayerSession& session = context_.Session;
    // A ResumeFrame of 0 means there is no movie to return to.
    if (session.ResumeFrame == 0) return;
    const int start = session.StartCount;
    const bool started = session.CurrentSpecial != 0
                             ? StartSpecial(session.CurrentSpecial, session.ResumeFrame)
                             : StartMainMovie(session.ResumeFrame);
    if (!started) context_.Parts.Modes->StopFailedStart(start);
}

void MoviePlayback::MenuButton() {
    PlayerSession& session = context_.Session;
    if (context_.Settings.FileMode == kFileMode) {
        if (session.State == PlayerState::FilePlayback) context_.Parts.Modes->StopPlayback();
        // The playlist editor opens here once it exists.
        return;
    }
    if (session.State == PlayerState::Menu) {
        ReturnToMovie();
        return;
    }
    // States before MainMovie have no position to resume from.
    if (session.State < PlayerState::MainMovie) return;
    // The position is saved before the menu opens, so that ReturnToMovie restarts the same title
    // there.
    session.ResumeFrame = CurrentMovieFrame();
    EnterMenu(session.State == PlayerState::MainMovie ? 1 : 2);
}

void MoviePlayback::EnterMenu(int kind) { context_.Parts.Pages->EnterMenu(kind); }

// Nothing is loaded while the CD prompt waits: the chapter steps are refused as Play is.
void MoviePlayback::GoToChapter(int chapter) {
    // Chapters outside the disc's table are ignored.
    if (context_.Session.CdPromptOpen || !context_.Disc.Chapters.InRange(chapter)) return;
    SeekMovieFrame(context_.Disc.Chapters[chapter].StartFrame);
    if (context_.Session.State != PlayerState::MainMovie) return;
    ResyncChapter();
    context_.Parts.Display->RefreshChapterDisplay();
}

void MoviePlayback::PreviousChapterOrFile() {
    if (context_.Settings.FileMode == kFileMode) {
        context_.Parts.Playlist->PreviousFile();
        return;
    }
    // Going back is refused on chapter 1 or below and outside the main movie.
    if (context_.Session.State != PlayerState::MainMovie || context_.Session.CurrentItem < 2)
        return;
    GoToChapter(context_.Session.CurrentItem - 1);
}

void MoviePlayback::NextChapterOrFile() {
    if (context_.Settings.FileMode == kFileMode) {
        context_.Parts.Playlist->NextFile();
        return;
    }
    // Going forward is refused on the last chapter.
    if (context_.Session.State != PlayerState::MainMovie ||
        context_.Session.CurrentItem >= context_.Disc.ChapterCount)
        return;
    GoToChapter(context_.Session.CurrentItem + 1);
}

void MoviePlayback::ResyncChapter() {
    // File mode leaves CurrentItem untouched.
    if (context_.Settings.FileMode == kFileMode) return;
    context_.Session.CurrentItem = ChapterAtFrame(context_.Disc, CurrentMovieFrame());
    context_.Parts.Osd->FlashOsdElement(OsdFlash::ChapterJump);
}

void MoviePlayback::PlaySynchronised() { context_.Parts.Audio->PlaySynchronised(); }

void MoviePlayback::EndOfMovieMedia() {
    PlayerSession& session = context_.Session;
    DiscDescription& disc = context_.Disc;
    const LumoraSettings& settings = context_.Settings;
    // A special's end clears the resume frame and opens the menu of kind 2.
    if (session.State == PlayerState::Special) {
        session.ResumeFrame = 0;
        EnterMenu(2);
        return;
    }
    // CD 1 moves on when CD 2 has frames or a file name, and CD 2 only when CD 3 has frames.
    // Example: CDNumber 2 with CdFrames[3] of 0 ends the movie.
    const bool nextCd =
        disc.MultiCd &&
        ((disc.CDNumber == 1 && (disc.CdFrames[2] > 0 || !disc.MovieFile[2].isEmpty())) ||
         (disc.CDNumber == 2 && disc.CdFrames[3] >= 1));
    if (nextCd) {
        const int start = session.StartCount;
        // The next CD is loaded in Abort mode, and it plays only if the state is still MainMovie
        // afterwards.
        if (LoadMovieFile(disc.CDNumber + 1) && session.State == PlayerState::MainMovie) {
            PlaySynchronised();
            context_.Parts.Display->RefreshButtons();
        } else {
            context_.Parts.Modes->StopFailedStart(start);
        }
        return;
    }
    session.ResumeFrame = 0;
    // At the movie's end the menu opens when the setting asks for it and the disc has one;
    // otherwise playback stops.
    if (settings.MenuAtEnd && disc.HasMenu) {
        EnterMenu(1);
        return;
    }
    context_.Parts.Modes->StopPlayback();
    if (settings.AutoEjectEnd) {
        context_.Parts.Drive->OpenCdDoor(settings.CDDrive);
        // The second drive's door opens only when a second drive is configured.
        if (!settings.CDDrive2.isEmpty()) context_.Parts.Drive->OpenCdDoor(settings.CDDrive2);
    }
}

void MoviePlayback::EarlyLookAtSecondCd() {
    const PlayerSession& session = context_.Session;
    const DiscDescription& disc = context_.Disc;
    const LumoraSettings& settings = context_.Settings;
    // Written as !(FrameRate > 0), so a zero, negative or NaN rate returns before the divisions
    // below.
    if (session.State != PlayerState::MainMovie || !disc.MultiCd || disc.CDNumber != 1 ||
        settings.MovieSource != kSourceDrive || settings.CDDrive2.isEmpty() ||
        !(session.FrameRate > 0))
        return;
    const MediaPlayer& video = context_.Movie.MPlayer();
    const double position = video.CurrentPosition() / session.FrameRate;
    const double length = video.Duration() / session.FrameRate;
    // Example: a 3600 s file looks between 3595 s and 3595.25 s, which is about five 50 ms
    // heartbeats.
    if (position < length - kEarlyLookFrom || position > length - kEarlyLookTo) return;
    DiscDrive& drive = *context_.Parts.Drive;
    // The results are not used; each call reads the description file on its drive.
    IsExpectedDisc(disc, drive.DescriptionPathIn(settings.CDDrive), 2);
    IsExpectedDisc(disc, drive.DescriptionPathIn(settings.CDDrive2), 2);
}

}  // namespace lumora
