// The request a second start sends the running player: its arguments as a list, so that every
// name arrives as the one argument it was (blanks and double quotes included), and the folder it
// was started in, for relative names.
#pragma once

#include <QJsonObject>
#include <QStringList>

namespace lumora {

struct HandedOverCommandLine {
    QStringList Arguments;  // without the program path
    QString CurrentDir;
};

QJsonObject HandOverRequest(const HandedOverCommandLine& commandLine);

// The command line a hand-over request carries. A request may instead carry one command-line
// text ("commandLine", the program path first), as a script that holds only a text sends it; that
// text is split by the player's own rules.
HandedOverCommandLine HandedOverArguments(const QJsonObject& request);

}  // namespace lumora
