// What a start of lumop asks for, before anything is acted on: help, the version, a request to the
// running player, or a command line for the player. Qt's own options (-style fusion, -platform
// xcb, ...) are left to Qt and never reach the player's command line.
#pragma once

#include <QString>
#include <QStringList>

namespace lumora {

struct StartRequest {
    enum class Kind { Play, Help, Version, Remote, Usage };
    Kind What = Kind::Play;
    // Play: the player's arguments, in order. Remote: the words after --remote.
    QStringList Arguments;
    QString Problem;  // Usage: what was wrong
};

// arguments: the process's arguments without the program path. "--remote" first asks the
// running player; "--help" and "--version" anywhere before a "--" win over everything else; any
// other option beginning with "--" that Qt does not take is a usage error; after "--" every word
// is an argument, so a file whose name begins with "--" can still be played.
StartRequest ParseStartArguments(const QStringList& arguments);

}  // namespace lumora
