// Reading a disc description file into the movie model.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "common/MessageSink.h"
#include "player/disc/DiscDescription.h"

namespace lumora {

// What the rest of the player does while a description loads.
struct DiscLoadHooks {
    // Called after the subtitle files, at the very end of a successful load.
    std::function<void(DiscDescription&)> recallMovieRecord;
    // Called as soon as [MAIN] DELAY is read, with the wind step interval in milliseconds.
    std::function<void(int)> setWindInterval;
};

// The description file path names (found whatever its letter case), or empty when none exists.
QString FindDescriptionFile(const QString& path);

// True when the file was read to its end. False without a message when no file exists at path;
// false after the error popup (waiting for it to close) when the file is malformed, in which case
// the model holds what was read so far and must not be used.
bool LoadDiscDescription(DiscDescription& disc, const QString& path, MessageSink& messages,
                         const DiscLoadHooks& hooks = {});

// The reading itself, on lines already taken from a file in folder (ending with "/"): what
// LoadDiscDescription does once it has found and read the file.
bool ReadDiscDescription(DiscDescription& disc, const QStringList& lines, const QString& folder,
                         MessageSink& messages, const DiscLoadHooks& hooks = {});

// "12 Unable to process INI File!|Error: " + message + "|Line Number: " + line.
void ReportDescriptionError(MessageSink& messages, const QString& message, int line);

// True when the description at path belongs to the loaded movie (same ID, letter for letter) and
// is CD number cd. Changes nothing in the model.
bool IsExpectedDisc(const DiscDescription& disc, const QString& path, int cd);

}  // namespace lumora
