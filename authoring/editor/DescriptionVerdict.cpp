/*
 * Asks the player's own description reader whether it takes a file, and condenses a refusal into
 * one line. JudgeDescription decodes and splits the bytes as loading does, reads them into a fresh
 * DiscDescription with FirstMessage as the message sink, and ReasonOf shortens the message;
 * VerdictText and VerdictChange put verdicts into sentences.
 */
#include "authoring/editor/DescriptionVerdict.h"

#include <memory>

#include "platform/system/TextFile.h"
#include "player/dialogs/MessageText.h"
#include "player/disc/DiscReader.h"

namespace lumora {
namespace {

// Keeps the first message: the reader's only one when it refuses a file.
class FirstMessage : public MessageSink {
  public:
    // Later messages are ignored, so the reason shown is the first one the reader reported.
    void ShowMessagePopup(const QString& text, bool /*wait*/) override {
        if (first.isEmpty()) first = text;
    }
    QString first;
};

// "12 Unable to process INI File!|Error: Missing ID Line|Line Number: 1" ->
// "Missing ID Line, line 1".
QString ReasonOf(const QString& message) {
    QStringList lines = ParseMessageText(message).Text.split(u'\n');
    QString reason;
    QString line;
    // Parts before the "Error: " line, such as the heading, are dropped, and parts after it join
    // the reason with spaces; 7 and 13 are the lengths of the two prefixes.
    for (const QString& part : lines) {
        if (part.startsWith(QLatin1String("Error: ")))
            reason = part.mid(7);
        else if (part.startsWith(QLatin1String("Line Number: ")))
            line = part.mid(13);
        else if (!reason.isEmpty())
            reason += u' ' + part;
    }
    // A message with no "Error: " part is kept whole, its lines joined by spaces.
    if (reason.isEmpty()) return lines.join(u' ');
    return line.isEmpty() ? reason : reason + QStringLiteral(", line ") + line;
}

}  // namespace

PlayerVerdict JudgeDescription(const QByteArray& bytes, const QString& folder) {
    auto disc = std::make_unique<DiscDescription>();
    FirstMessage messages;
    PlayerVerdict verdict;
    verdict.Accepted =
        ReadDiscDescription(*disc, SplitTextLines(DecodeSystemText(bytes)), folder, messages);
    if (!verdict.Accepted) verdict.Reason = ReasonOf(messages.first);
    return verdict;
}

QString VerdictText(const PlayerVerdict& verdict) {
    if (verdict.Accepted) return QStringLiteral("the player reads it");
    return QStringLiteral("the player refuses it (%1)").arg(verdict.Reason);
}

QString VerdictChange(const PlayerVerdict& before, const PlayerVerdict& after) {
    // Only a change of acceptance is reported; two refusals for different reasons give an empty
    // string.
    if (before.Accepted == after.Accepted) return {};
    if (after.Accepted)
        return QStringLiteral(
                   "As it stands the player refuses this description (%1); saved by "
                   "Discwright, which writes the first line \"[Lumora Ini File]\" and "
                   "the sections in their order, the player reads it.")
            .arg(before.Reason);
    return QStringLiteral(
               "As it stands the player reads this description; saved by Discwright "
               "the player refuses it (%1).")
        .arg(after.Reason);
}

}  // namespace lumora
