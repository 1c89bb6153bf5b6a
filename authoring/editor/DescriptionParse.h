// "Parse File": the folders the description's Directory lines name, the movie and picture files
// its lines list, and the page list used to find a page in the text.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "authoring/editor/DescriptionPanes.h"

namespace lumora {

struct EditorLists {
    QString MovieFolder, MenuFolder, LanguagesFolder, SubtitlesFolder;  // end with "/", or empty
    QString MenuVideoPath;
    QStringList Movies;    // "Movie File": AVIName and AVI2Name of MOVIE, then the menu video
    QStringList Pictures;  // "Picture File": every PictureFile of the pages
    QStringList Pages;     // "12: Chapters 1-4"
};

// descriptionFolder ends with "/" (or is empty for a description never saved). Lines are read as
// the player reads them (keys in any letter case, comments cut off, empty values passed over), and
// Directory values resolve as the player resolves them: "." is the description folder, "\" and
// "/" both separate folders, a relative folder lies below the description folder and an absolute
// one stands as it is.
EditorLists ParseDescriptionPanes(const PaneTexts& panes, const QString& descriptionFolder);

// The page list entry of a page header line (recognised as the player does, in any letter case):
// "[PAGE=12]   ; Chapters 1-4" -> "12: Chapters 1-4", "[PAGE=12]" -> "12:"; nullopt for a header
// without "]" or without a number.
std::optional<QString> PageListEntry(const QString& trimmedLine);

}  // namespace lumora
