/*
 * Answers the remote receiver's questions about the player's state and forwards each of its
 * actions to the engine part that handles it, reached through the context's parts.
 */
#include "player/engine/RemoteActions.h"

#include "platform/media/MediaPlayer.h"
#include "player/engine/CommandDispatch.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MenuSelections.h"
#include "player/engine/Transport.h"

namespace lumora {

RemoteSituation RemoteActions::Situation() const {
    const PlayerState state = context_.Session.State;
    const MediaPlayer& video = context_.Movie.MPlayer();
    RemoteSituation situation;
    situation.Idle = state == PlayerState::Idle;
    // Relies on the numeric order of PlayerState: MainMovie, FilePlayback and Special count as
    // playing.
    situation.SomethingPlays = state >= PlayerState::MainMovie;
    situation.LumoMode = context_.Settings.FileMode == kLumoMode;
    situation.ListPopupVisible = context_.Parts.List->Visible();
    // Playing and paused are read separately, so a stopped video has both false.
    situation.VideoPlaying = video.PlayState() == MediaPlayer::mpPlaying;
    situation.VideoPaused = video.PlayState() == MediaPlayer::mpPaused;
    // The comparison is exact, so any rate other than 1 is not normal.
    situation.NormalRate = video.Rate() == 1;
    situation.Winding = context_.Parts.Shuttle->Winding();
    return situation;
}

void RemoteActions::DispatchCommand(int n) { context_.Parts.Commands->DispatchCommand(n); }

// The remote's directions 1..5 are the menu cursor's remote keys.
void RemoteActions::MenuCursor(RemoteCursor direction) {
    // The cast keeps the numeric value, so RemoteCursor and MenuKey must number their directions
    // alike.
    context_.Parts.Selections->MenuCursor(static_cast<MenuSelections::MenuKey>(direction));
}

void RemoteActions::SetPlayMode(int mode) { context_.Parts.Shuttle->SetPlayMode(mode); }

void RemoteActions::StepFrameForward() { context_.Parts.Shuttle->StepFrameForward(); }

void RemoteActions::RewindButton() { context_.Parts.Shuttle->RewindButton(); }

void RemoteActions::ForwardButton() { context_.Parts.Shuttle->ForwardButton(); }

void RemoteActions::CloseListPopup() { context_.Parts.List->Close(); }

}  // namespace lumora
