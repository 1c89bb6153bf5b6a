/*
 * Builds the hand-over request as one JSON object and reads it back: HandOverRequest stores the
 * arguments as an array beside the current folder, and HandedOverArguments takes that array or,
 * when absent, splits a single "commandLine" text.
 */
#include "player/app/HandOver.h"

#include <QJsonArray>

#include "player/engine/CommandLine.h"

namespace lumora {

QJsonObject HandOverRequest(const HandedOverCommandLine& commandLine) {
    return {{"request", "handover"},
            {"arguments", QJsonArray::fromStringList(commandLine.Arguments)},
            {"currentDir", commandLine.CurrentDir}};
}

HandedOverCommandLine HandedOverArguments(const QJsonObject& request) {
    HandedOverCommandLine commandLine;
    commandLine.CurrentDir = request.value("currentDir").toString();
    if (request.contains("arguments")) {
        // Entries that are not strings become empty arguments.
        for (const QJsonValue& argument : request.value("arguments").toArray())
            commandLine.Arguments.append(argument.toString());
    } else {
        commandLine.Arguments = SplitCommandLine(request.value("commandLine").toString());
    }
    return commandLine;
}

}  // namespace lumora
