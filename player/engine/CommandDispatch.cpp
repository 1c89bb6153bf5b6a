#include "player/engine/CommandDispatch.h"

#include "player/engine/DiscDrive.h"
#include "player/engine/DisplayRefresh.h"
#include "player/engine/MediaAdapter.h"
#include "player/engine/MoviePlayback.h"
#include "player/engine/PlayerModes.h"
#include "player/engine/PlaylistPlayback.h"
#include "player/engine/SubtitleDisplay.h"
#include "player/engine/WindowZoom.h"

namespace lumora {

CommandDispatch::CommandDispatch(PlayerContext& context) : context_(context) {}

bool CommandDispatch::DispatchCommand(int n) {
    const CommandRow* row = FindCommand(n);
    if (!row || context_.Session.ExitRequested) return false;
    GuardInputs inputs;
    inputs.Display = &context_.Parts.Display->Display();
    inputs.Fullscreen = context_.Session.Fullscreen;
    inputs.TransparentOverlay = context_.Settings.TransparentInUse;
    if (!GuardAllows(row->Guard, inputs)) return false;
    Run(row->Id);
    return true;
}

void CommandDispatch::Run(Command command) {
    EngineParts& parts = context_.Parts;
    switch (command) {
        case Command::Play:
            parts.Modes->PlayOrResume();
            return;
        case Command::VolumeUp:
            context_.Media.VolumeUp();
            return;
        case Command::VolumeDown:
            context_.Media.VolumeDown();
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
            parts.Subtitles->OpenSubtitleList();
            return;
        case Command::NextSubtitle:
            parts.Subtitles->NextSubtitleChoice();
            return;
        case Command::Zoom:
            parts.Zoom->CycleZoom(0);
            return;
        case Command::ExitPlayer:
            if (context_.ShutDown) context_.ShutDown();
            return;
        // The lists, bookmarks, menu cursor, transport, window sizes, on-screen display and
        // languages run these once their parts exist.
        case Command::ChapterList:
        case Command::SpecialsList:
        case Command::AddBookmark:
        case Command::BookmarkList:
        case Command::SelectLanguage:
        case Command::Pause:
        case Command::FrameAdvance:
        case Command::FrameReverse:
        case Command::ToggleOSD:
        case Command::ChapterListReturn:
        case Command::CursorLeft:
        case Command::CursorUp:
        case Command::CursorRight:
        case Command::CursorDown:
        case Command::MenuClick:
        case Command::NextLanguage:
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
            return;
    }
}

}  // namespace lumora
