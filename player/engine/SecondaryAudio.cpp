/*
 * Plays a disc's secondary language from a separate sound file beside the video. It loads that
 * file, which on a CD-drive source may be a hard-disk copy made through the copy popup, and keeps
 * the sound in step with the picture. A synchronised start pauses both players, moves the audio to
 * the video's time and waits the sync delay in an event loop that holds back user input, then
 * plays both only if the movie is still on. Language changes, position changes and the offer to
 * delete copies on stop all work on the same session and disc state.
 */
#include "player/engine/SecondaryAudio.h"

#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QTimer>
#include <cmath>

#include "common/PopupTexts.h"
#include "platform/media/MediaPlayer.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/StateReport.h"
#include "player/engine/Transport.h"
#include "player/engine/TransportSteps.h"

namespace lumora {
namespace {

// The MovieSource value of the CD drive; only this source uses hard-disk copies.
constexpr int kFromCdDrive = 1;
// A playing movie whose audio is this close to its video needs no new alignment, in seconds.
constexpr double kAlignedWithin = 0.2;

MovieRecord* CurrentRecord(LumoraSettings& settings) {
    const int n = settings.CurrentMovie;
    // Nothing when CurrentMovie is outside the stored records.
    if (n < 1 || n > std::min(settings.MovieCount, kMovieCapacity)) return nullptr;
    return &settings.Movies[static_cast<size_t>(n)];
}

double PositionSeconds(MediaPlayer& player) {
    // Reads the position in seconds and then puts the earlier display mode back, so code that
    // reads in another mode is not affected.
    const int mode = player.DisplayMode();
    player.SetDisplayMode(MediaPlayer::mpTime);
    const double seconds = player.CurrentPosition();
    player.SetDisplayMode(mode);
    return seconds;
}

void SetPositionSeconds(MediaPlayer& player, double seconds) {
    const int mode = player.DisplayMode();
    player.SetDisplayMode(MediaPlayer::mpTime);
    player.SetCurrentPosition(seconds);
    player.SetDisplayMode(mode);
}

// The busy pointer for as long as it lives.
class BusyPointer {
  public:
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

SecondaryAudio::SecondaryAudio(PlayerContext& context) : context_(context) {
    context_.State.AddRow(QStringLiteral("SecondaryAudio"), [this]() -> QJsonValue {
        MediaPlayer& audio = context_.Movie.APlayer();
        if (audio.FileName().isEmpty()) return QJsonValue::Null;
        // PositionFrames is the seconds times FrameRate, rounded: 10 s at 25 fps gives 250.
        return QJsonObject{
            {"File", audio.FileName()},
            {"PositionFrames", qRound64(PositionSeconds(audio) * context_.Session.FrameRate)},
            {"PlayState", audio.PlayState()},
            {"Mute", audio.Mute()}};
    });
    context_.State.AddRow(QStringLiteral("AudioPopupOpen"),
                          [this] { return context_.Session.AudioPopupOpen; });
}

bool SecondaryAudio::LoadSecondaryAudio() {
    DiscDescription& disc = context_.Disc;
    const int language = disc.CurrentLanguage;
    // The primary language (0) and discs with one video file per language need no separate sound.
    if (language < 1 || disc.MultipleAudioAvi) return true;
    // A single-CD disc always uses the files of CD 1.
    const int cd = disc.MultiCd ? disc.CDNumber : 1;
    QString path;
    // Outside the language or CD range the path stays empty.
    if (disc.Languages.InRange(language) && cd >= 1 && cd <= kMaxCds)
        path = DiscFilePath(disc, disc.LanguageDirectory,
                            disc.Languages[language].Files[static_cast<size_t>(cd)]);
    if (context_.Settings.MovieSource == kFromCdDrive && !path.isEmpty())
        path = ChooseAudioPath(cd, path);
    const bool loaded = context_.Media.LoadAudioFile(path);
    // The video's own sound track is the primary language.
    context_.Movie.MPlayer().SetMute(true);
    return loaded;
}

// The hard-disk copy when there is one; otherwise the copy popup may make it.
QString SecondaryAudio::ChooseAudioPath(int cd, const QString& onDisc) {
    DiscDescription& disc = context_.Disc;
    LumoraSettings& settings = context_.Settings;
    const auto copy = CopyPath(settings.AudioDir, disc.ID, cd, onDisc);
    // When no copy path can be made, the disc's own file is used.
    if (!copy) return onDisc;
    // An existing copy is used without asking.
    if (QFileInfo(*copy).isFile()) return *copy;
    MovieRecord* record = CurrentRecord(settings);
    // No popup when copying is off, when no popups are set, or when the movie's record says not to
    // ask.
    if (settings.AudioCopy == 0 || !popups_ || (record && record->NoAudioAsk)) return onDisc;
    AudioCopyRequest request;
    request.Mode = settings.AudioCopy;
    request.LanguageName = disc.Languages[disc.CurrentLanguage].LongName;
    request.Source = onDisc;
    request.Target = *copy;
    const AudioCopyAnswer answer = popups_->RunAudioCopy(request);
    using Outcome = AudioCopyAnswer::Outcome;
    switch (answer.Result) {
        case Outcome::Copied:
            return *copy;
        case Outcome::Failed:
            // A failed copy is reported, and playback goes on from the disc.
            context_.Popup.ShowMessagePopup(PopupMessage(Popup::AudioCopyFailure), true);
            return onDisc;
        case Outcome::Declined:
        case Outcome::Cancelled:
            // Declining or cancelling stores the tick box in the record, so a later start skips
            // the popup when it is set.
            if (record) record->NoAudioAsk = answer.NoAskAgain;
            return onDisc;
    }
    // Reached only for a result outside the enum.
    return onDisc;
}

void SecondaryAudio::PlaySynchronised() {
    const DiscDescription& disc = context_.Disc;
    MediaPlayer& video = context_.Movie.MPlayer();
    MediaPlayer& audio = context_.Movie.APlayer();
    // During a drag on the position bar the picture follows the pointer paused; the release
    // starts both.
    if (context_.Parts.Shuttle->Dragging()) return;
    // Without a separate sound file the video plays alone.
    if (disc.CurrentLanguage == 0 || disc.MultipleAudioAvi || audio.FileName().isEmpty()) {
        video.Play();
        return;
    }
    // A start that comes while both wait is the one already under way.
    if (syncing_) return;
    // Guards the wait below: its event loop can deliver another start, which then returns at once.
    syncing_ = true;
    {
        const BusyPointer busy;
        if (video.PlayState() == MediaPlayer::mpPlaying) video.Pause();
        if (audio.PlayState() == MediaPlayer::mpPlaying) audio.Pause();
        // With both paused, the audio is moved to the video's time before the wait.
        SetPositionSeconds(audio, PositionSeconds(video));
        const QString file = audio.FileName();
        // The length of the wait comes from the minimum delay in the settings and the disc's own
        // delay.
        HeldWait(SyncDelayMs(context_.Settings.MinDelay, disc.Delay));
        // The wait let the player's timers run: what was stopped or changed meanwhile stays so.
        const PlayerState state = context_.Session.State;
        // If the state has left the movie or special, or another sound file has been loaded, both
        // players stay paused.
        if ((state == PlayerState::MainMovie || state == PlayerState::Special) &&
            audio.FileName() == file) {
            video.Play();
            audio.Play();
        }
    }
    // Reset after the busy pointer's scope has ended, so the pointer is restored first.
    syncing_ = false;
}

// The picture goes on drawing and the timers run; keys, clicks and the remote channel wait.
void SecondaryAudio::HeldWait(int milliseconds) {
    bool& held = context_.Session.EventsHeld;
    // The earlier value is put back rather than false, so a wait nested in another held wait keeps
    // events held.
    const bool before = held;
    held = true;
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    // Timers and painting still run, while user input and socket notifiers stay queued until the
    // single-shot timer quits the loop.
    wait.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    held = before;
}

void SecondaryAudio::PositionChanged() {
    if (context_.Session.State != PlayerState::MainMovie) return;
    // The chapter is resynced on every position change in the main movie, even when the sound is
    // not checked.
    context_.Parts.Movie->ResyncChapter();
    MediaPlayer& video = context_.Movie.MPlayer();
    MediaPlayer& audio = context_.Movie.APlayer();
    if (video.PlayState() != MediaPlayer::mpPlaying || audio.FileName().isEmpty()) return;
    // Realigns only beyond 0.2 s: audio at 61.5 s and video at 61.2 s differ by 0.3 s and restart
    // synchronised play, while a gap of 0.15 s does not.
    if (std::abs(PositionSeconds(audio) - PositionSeconds(video)) > kAlignedWithin)
        PlaySynchronised();
}

void SecondaryAudio::ChangeLanguage(int n) {
    DiscDescription& disc = context_.Disc;
    if (context_.Session.State != PlayerState::MainMovie || !disc.HasLanguages) return;
    // 0 is the primary language and 1..count are the secondary ones.
    if (n < 0 || n > std::min(disc.LanguageCount, kMaxLanguages)) return;
    MediaPlayer& video = context_.Movie.MPlayer();
    MoviePlayback& movie = *context_.Parts.Movie;
    PlayerModes& modes = *context_.Parts.Modes;
    if (video.PlayState() == MediaPlayer::mpPlaying) video.Pause();
    const int before = disc.CurrentLanguage;
    // The new language is set before the labels and the load read it.
    disc.CurrentLanguage = n;
    // The busy pointer lasts until the method returns, through the restart or the load below.
    const BusyPointer busy;
    context_.Parts.Display->ShowLanguageLabel(n == 0 ? disc.PrimaryShort
                                                     : disc.Languages[n].ShortName);
    context_.Parts.Osd->SetLanguageText(n == 0 ? disc.PrimaryLong : disc.Languages[n].LongName);
    if (disc.MultipleAudioAvi) {
        // The language's own video file, at the same frame.
        movie.StartMainMovie(movie.CurrentMovieFrame());
        return;
    }
    if (n == 0) {
        // Going back to the primary language drops the separate sound before play resumes.
        context_.Media.UnloadAudio();
    } else if (!LoadSecondaryAudio()) {
        // A language that cannot be had is not remembered for the next start.
        disc.CurrentLanguage = before;
        modes.StopPlayback();
        return;
    }
    modes.PlayOrResume();
}

std::optional<CopyDeletion> SecondaryAudio::CopiesOnStop() const {
    const DiscDescription& disc = context_.Disc;
    const LumoraSettings& settings = context_.Settings;
    // Deletion is offered only for a CD-drive source, with AudioDelete on and popups set.
    if (settings.MovieSource != kFromCdDrive || settings.AudioDelete == 0 || !popups_)
        return std::nullopt;
    const auto cd1 = CopyFolder(settings.AudioDir, disc.ID, 1);
    const auto cd2 = CopyFolder(settings.AudioDir, disc.ID, 2);
    // Both folder paths must be computable, and at least one of the folders must exist.
    if (!cd1 || !cd2 || (!QFileInfo(*cd1).isDir() && !QFileInfo(*cd2).isDir())) return std::nullopt;
    QStringList sources[2];
    // Collects every language's file name for each CD; only CDs 1 and 2 are looked at.
    for (int i = 1; i <= std::min(disc.LanguageCount, kMaxLanguages); ++i)
        for (int cd = 1; cd <= 2; ++cd)
            sources[cd - 1].append(disc.Languages[i].Files[static_cast<size_t>(cd)]);
    return CopiesToDelete(settings.AudioDir, disc.ID, sources[0], sources[1]);
}

void SecondaryAudio::OfferDeletion(const CopyDeletion& deletion) {
    if (!popups_) return;
    PlayerSession& session = context_.Session;
    // Set only while the popup runs; starts are refused meanwhile.
    session.AudioPopupOpen = true;
    // The callback deletes the copies only when the popup calls it. It holds deletion by
    // reference, so deletion must outlive the call.
    popups_->RunAudioDelete(context_.Settings.AudioDelete, [&deletion] { DeleteCopies(deletion); });
    session.AudioPopupOpen = false;
}

}  // namespace lumora
