/*
 * Turns command numbers into calls on the engine's parts. DispatchCommand looks the number up,
 * gathers the live state its guard needs (display, fullscreen, transparent overlay, overlay
 * start-up, list popup) and runs the command only when the guard allows it. RunButton skips the
 * guard. Both refuse everything once exit has been requested, then share Run, which maps each
 * Command to the part of the shared context that handles it, mostly with a single call.
 */
#include "player/engine/CommandDispatch.h"

#include "player/controlbar/CommandGuards.h"
#include "player/engine/DiscDrive.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/ListPopup.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MenuSelections.h"
#include "player/engine/MovieBookmarks.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/OnScreenDisplay.h"
#include "player/engine/OverlayPlacement.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/SecondaryAudio.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/Transport.h"
#include "player/engine/WindowZoom.h"

namespace lumora {

CommandDispatch::CommandDispatch(PlayerContext& context) : context_(context) {}

// Returns false for an unknown number, after an exit request, or when the guard refuses, and
// nothing runs before those checks pass. The guard inputs are read fresh on each call, so a key
// pressed while the list popup is open is judged with ListPopupVisible true.
bool CommandDispatch::DispatchCommand(int n) {
    const CommandRow* row = FindCommand(n);
    if (!row || context_.Session.ExitRequested) return false;
    GuardInputs inputs;
    // Parts.Display, Parts.Overlay and Parts.List are dereferenced without a check, so they must
    // be set before any command is dispatched.
    inputs.Display = &context_.Parts.Display->Display();
    inputs.Fullscreen = context_.Session.Fullscreen;
    inputs.TransparentOverlay = context_.Settings.TransparentInUse;
    inputs.Starting = context_.Parts.Overlay->InProgress();
    inputs.ListPopupVisible = context_.Parts.List->Visible();
    if (!GuardAllows(row->Guard, inputs)) return false;
    Run(row->Id);
    return true;
}

// The guard is skipped but the exit check is kept, so a click that arrives while the player shuts
// down runs nothing.
void CommandDispatch::RunButton(int n) {
    const CommandRow* row = FindCommand(n);
    if (row && !context_.Session.ExitRequested) Run(row->Id);
}

void CommandDispatch::Run(Command command) {
    EngineParts& parts = context_.Parts;
    // The switch has no default: a Command value not listed here does nothing.
    switch (command) {
        case Command::Play:
            parts.Modes->PlayOrResume();
            return;
        // Volume up and down flash the OSD's volume element; mute does not.
        case Command::VolumeUp:
            context_.Media.VolumeUp();
            parts.Osd->FlashOsdElement(OsdFlash::Volume);
            return;
        case Command::VolumeDown:
            context_.Media.VolumeDown();
            parts.Osd->FlashOsdElement(OsdFlash::Volume);
            return;
        case Command::ToggleMute:
            context_.Media.ToggleMute();
            return;
        case Command::ToggleTimeDisplay:
            parts.Display->ToggleRemainingTime();
            return;
        case Command::MenuOrPlaylist:
            parts.Movie->MenuButton();
            return;
        // Shuffle toggles, while repeat moves on to its next mode on each press.
        case Command::ToggleShuffle:
            parts.Playlist->ToggleShuffle();
            return;
        case Command::ToggleRepeat:
            parts.Playlist->CycleRepeat();
            return;
        case Command::Stop:
            parts.Modes->StopPlayback();
            return;
        case Command::PreviousChapter:
            parts.Movie->PreviousChapterOrFile();
            return;
        case Command::NextChapter:
            parts.Movie->NextChapterOrFile();
            return;
        case Command::ComposeQuickINI:
            parts.Modes->ComposeQuickIni();
            return;
        case Command::EjectCD:
            parts.Drive->EjectDiscs();
            return;
        case Command::ToggleFileMode:
            parts.Modes->SwitchFileMode();
            return;
        case Command::ToggleSource:
            parts.Modes->CycleMovieSource();
            return;
        case Command::SelectSubtitle:
            parts.List->OpenSubtitleList();
            return;
        case Command::NextSubtitle:
            parts.List->NextSubtitleChoice();
            return;
        case Command::Zoom:
            parts.Zoom->CycleZoom(ZoomRequest::Cycle);
            return;
        case Command::ExitPlayer:
            // ShutDown is an optional callback; when it is unset, the command does nothing.
            if (context_.ShutDown) context_.ShutDown();
            return;
        case Command::Pause:
            // Pause goes through the shuttle's play mode, unlike Play and Stop, which go through
            // the playback modes.
            parts.Shuttle->SetPlayMode(kModePause);
            return;
        case Command::FrameAdvance:
            parts.Shuttle->StepFrameForward();
            return;
        case Command::FrameReverse:
            parts.Shuttle->StepFrameBack();
            return;
        // Left and right move the menu cursor in the menu; elsewhere they wind.
        case Command::CursorLeft:
            if (context_.Session.State == PlayerState::Menu)
                parts.Selections->MenuCursor(MenuSelections::MenuKey::Left);
            else
                parts.Shuttle->RewindButton();
            return;
        // Up, down and click go to the menu cursor in every state, unlike left and right.
        case Command::CursorUp:
            parts.Selections->MenuCursor(MenuSelections::MenuKey::Up);
            return;
        case Command::CursorRight:
            if (context_.Session.State == PlayerState::Menu)
                parts.Selections->MenuCursor(MenuSelections::MenuKey::Right);
            else
                parts.Shuttle->ForwardButton();
            return;
        case Command::CursorDown:
            parts.Selections->MenuCursor(MenuSelections::MenuKey::Down);
            return;
        case Command::MenuClick:
            parts.Selections->MenuCursor(MenuSelections::MenuKey::Select);
            return;
        case Command::SelectLanguage:
            parts.List->OpenLanguageList();
            return;
        case Command::NextLanguage:
            parts.List->NextLanguageChoice();
            return;
        case Command::ToggleOSD:
            parts.Osd->ToggleOsdPage();
            return;
        case Command::ChapterList:
            parts.List->OpenChapterList();
            return;
        case Command::SpecialsList:
            parts.List->OpenSpecialsList();
            return;
        case Command::BookmarkList:
            parts.List->OpenBookmarkList();
            return;
        // ChapterListReturn confirms the digits typed so far rather than opening a list.
        case Command::ChapterListReturn:
            parts.List->EnterNumber();
            return;
        // The digit commands must stay consecutive in Command: the digit passed is the distance
        // from Digit0, so Digit7 passes 7 because it sits seven places after Digit0.
        case Command::Digit0:
        case Command::Digit1:
        case Command::Digit2:
        case Command::Digit3:
        case Command::Digit4:
        case Command::Digit5:
        case Command::Digit6:
        case Command::Digit7:
        case Command::Digit8:
        case Command::Digit9:
            parts.List->TypeDigit(static_cast<int>(command) - static_cast<int>(Command::Digit0));
            return;
        case Command::AddBookmark:
            parts.Bookmarks->AddBookmark();
            return;
    }
}

}  // namespace lumora
