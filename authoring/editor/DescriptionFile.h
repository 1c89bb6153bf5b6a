// Reading a description file into panes and writing panes to a file. A save never leaves a
// half-written file: the text goes to a new file that replaces the old one in one step, so a
// failed save leaves the old file whole.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "authoring/editor/DescriptionPanes.h"
#include "authoring/editor/DescriptionVerdict.h"

namespace lumora {

struct LoadedDescription {
    SplitDescription Split;
    QString Text;               // the file's text, decoded
    bool PicturesMove = false;  // see PicturesBeforeMenuFolder
    PlayerVerdict AsItStands;   // what the player says of the file
    PlayerVerdict AsSaved;      // ... and of the panes written back unchanged
};

// The panes of the text file at path. nullopt, with the reason in error, when it cannot be read
// or is no text at all (it holds NUL bytes, as videos and pictures do): such a file is never
// taken for a description, so a save can never write over it by mistake.
std::optional<LoadedDescription> ReadDescriptionFile(const QString& path, QString& error);

// What an author must hear on opening the file: lines that stand outside the sections, pictures
// that saving moves, a save that changes whether the player takes the file. One paragraph each.
QStringList OpeningNotes(const LoadedDescription& loaded);

// Windows-1252 where that reads back as the same text, UTF-8 otherwise (the player reads both).
QByteArray EncodeDescription(const QString& text);

// Writes the panes to path; on failure returns false, sets error to the reason and leaves the
// file at path as it was.
bool WriteDescriptionPanes(const QString& path, const PaneTexts& panes, QString& error);

struct FormatOutcome {
    bool Written = false;
    QString Error;      // why nothing was written
    QStringList Notes;  // what the author must hear of what was written
};

// The editor's normalisation without a window: reads in as the editor loads and writes it as the
// editor saves, to out (or over in when out is empty). A file with lines outside its sections
// that the player does not pass over is refused, so that formatting never moves them unseen.
FormatOutcome FormatDescriptionFile(const QString& in, const QString& out);

}  // namespace lumora
