// Every text the player shows in its message popup, with its type size, in one table. A text's
// lines are separated by "|"; "%1", "%2", ... are filled in from the arguments in order.
#pragma once

#include <QString>
#include <QStringList>

namespace lumora {

enum class Popup {
    DescriptionError,   // message, line number
    SubtitleFileError,  // path, detail, line number
    SubtitlesWillNotShow,
    MediaLoadFailure,  // kind ("video", "audio"), file name, reason
    MovieLoadFailure,
    SpecialLoadFailure,
    MenuLoadFailure,
    MenuAudioFailure,
    MenuSizeMissing,
    MenuPageZero,
    MenuPageUndefined,
    MenuPictureFailure,  // file name, reason
    InsertCd,            // title, CD number; lines broken by CR LF, as the prompt is compared
    PlaylistUnreadable,  // file name
    SettingsUnreadable,  // path
    SettingsUnsaved,     // path, reason
    AudioCopyFailure,
    DocumentationMissing,
    SerialPortUnopened,     // at start-up
    SerialPortNotReopened,  // after the configuration dialog
    BookmarksFull,
    EjectFailure,  // drive, reason
};

// The popup text: its size, a blank, then the lines with the arguments filled in.
QString PopupMessage(Popup popup, const QStringList& arguments = {});

}  // namespace lumora
