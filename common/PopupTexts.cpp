/*
 * Builds the popup texts: PopupMessage finds the popup's row in a fixed table by linear search,
 * fills its "%n" placeholders from the arguments in one left-to-right pass, and puts the row's
 * type size and a blank in front, the form a MessageSink takes. For example, MenuPictureFailure
 * with {"a.jpg", "bad"} gives "12 Unable to show|menu picture|a.jpg|(bad)".
 */
#include "common/PopupTexts.h"

#include <array>

namespace lumora {
namespace {

struct PopupRow {
    Popup Id;
    // Type size, written as the text's leading number.
    int Size;
    // The popup's lines, separated by "|", with "%1".."%9" placeholders.
    const char* Lines;
};

constexpr std::array kPopups = {
    PopupRow{Popup::DescriptionError, 12, "Unable to process INI File!|Error: %1|Line Number: %2"},
    PopupRow{Popup::SubtitleFileError, 10,
             "Unable to process Subtitle File!|%1|Error: %2|Line Number: %3"},
    PopupRow{Popup::SubtitlesWillNotShow, 14,
             "Movie load|will continue,|but subtitles|will not show correctly."},
    PopupRow{Popup::MediaLoadFailure, 10, "Unable to load %1 file|%2|%3"},
    PopupRow{Popup::MovieLoadFailure, 12, "Unable to load|movie AVI file,|aborting movie!"},
    PopupRow{Popup::SpecialLoadFailure, 12,
             "Unable to load|special feature AVI file,|aborting movie!"},
    PopupRow{Popup::MenuLoadFailure, 12, "Unable to load|menu AVI file,|aborting movie!"},
    PopupRow{Popup::MenuAudioFailure, 12, "Unable to load|menu Audio file,|aborting movie!"},
    PopupRow{Popup::MenuSizeMissing, 10,
             "Nav menu width and/or height not set.|Check your INI file!|Aborting movie!"},
    PopupRow{Popup::MenuPageZero, 14,
             "The movie tried to|activate page 0.|Check your INI file!|Aborting movie."},
    PopupRow{Popup::MenuPageUndefined, 12,
             "The requested menu page|was not defined. Check your|INI File! Aborting movie."},
    PopupRow{Popup::MenuPictureFailure, 12, "Unable to show|menu picture|%1|(%2)"},
    PopupRow{Popup::InsertCd, 12,
             "Please insert\r\n\"%1\"\r\nCD number %2\r\nor click to cancel+stop !"},
    PopupRow{Popup::PlaylistUnreadable, 12, "Unable to read|playlist file|%1"},
    PopupRow{Popup::SettingsUnreadable, 12,
             "Unable to read settings file|%1|Using default settings"},
    PopupRow{Popup::SettingsUnsaved, 12, "Unable to save settings file|%1|%2"},
    PopupRow{Popup::AudioCopyFailure, 12,
             "Unable to create|temp audio file.|Check your temp audio|directory! Playing from CD."},
    PopupRow{Popup::DocumentationMissing, 12, "Docs\\Documentation.HTML|File not found!"},
    PopupRow{Popup::SerialPortUnopened, 12,
             "Unable to open serial port!|Check your remote|control settings."},
    PopupRow{Popup::SerialPortNotReopened, 14, "Unable to open|serial port."},
    PopupRow{Popup::BookmarksFull, 12,
             "This movie has|100 bookmarks already.|Give an existing title|to move that one."},
    PopupRow{Popup::EjectFailure, 12, "Unable to eject the disc|%1|%2"},
};

}  // namespace

QString PopupMessage(Popup popup, const QStringList& arguments) {
    for (const PopupRow& row : kPopups) {
        if (row.Id != popup) continue;
        // Table texts are read as Latin-1.
        QString lines = QString::fromLatin1(row.Lines);
        // Filled in one pass, so an argument holding "%2" is never filled again.
        QString filled;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const qsizetype next = i + 1;
            // A "%" at the end or before a non-digit is copied as it stands; only one digit is
            // read, so "%12" is "%1" followed by "2".
            if (lines[i] == u'%' && next < lines.size() && lines[next].isDigit()) {
                // "%1" takes index 0; a missing argument, or "%0" (index -1), adds nothing, since
                // value() returns an empty string out of range.
                filled += arguments.value(lines[next].digitValue() - 1);
                // Skips the digit so it is not copied as well.
                i = next;
            } else {
                filled += lines[i];
            }
        }
        return QString::number(row.Size) + u' ' + filled;
    }
    // A popup with no row in the table gives an empty string.
    return {};
}

}  // namespace lumora
