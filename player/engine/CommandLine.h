// The player's command line: splitting a handed-over text into arguments, and what the arguments
// select (mode, source, description, playlist). Nothing here plays; the caller starts playback.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "player/settings/LumoraSettings.h"

namespace lumora {

// Words of a command-line text: blanks separate words, a double quote opens a word that runs to
// the next double quote. The first word (the program) is not an argument and is dropped. An
// unclosed quote makes the rest of the text the last word.
QStringList SplitCommandLine(const QString& text);

struct CommandLineContext {
    QString ProgramDir;     // ending with "/"
    QString ProgramVolume;  // mount point holding the program file, ending with "/"
    QString CurrentDir;     // where the command was given, ending with "/"
    std::function<bool(const QString& path)> IsFolderWritable;  // of the folder holding path
};

struct CommandLineResult {
    bool Refresh = false;  // the control bar's buttons and mode indicators changed
    bool Play = false;     // PlayOrResume follows
    QString Problem;       // a playlist file that could not be read; nothing plays then
};

// Acts on the arguments: sets FileMode, MovieSource, MoviePath, the Quick-INI files, the
// playlist and currentItem as the first argument selects.
CommandLineResult ProcessCommandLine(const QStringList& arguments, LumoraSettings& settings,
                                     int& currentItem, const CommandLineContext& context);

}  // namespace lumora
