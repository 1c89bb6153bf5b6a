// What the player would say about a description: the editor reads the bytes with the player's
// own reader, so an author learns whether a save turns a file the player refuses into one it
// takes, or the other way round.
#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

struct PlayerVerdict {
    bool Accepted = false;
    QString Reason;  // why the player refuses it, on one line; empty when it takes it
};

// The description's bytes read as the player reads a file in folder (ending with "/").
PlayerVerdict JudgeDescription(const QByteArray& bytes, const QString& folder);

// "the player reads it" or "the player refuses it (Missing ID Line, line 1)".
QString VerdictText(const PlayerVerdict& verdict);

// Empty when both are accepted or both refused; otherwise one sentence saying what the player
// says of the file as it stands (before) and as the editor writes it (after).
QString VerdictChange(const PlayerVerdict& before, const PlayerVerdict& after);

}  // namespace lumora
