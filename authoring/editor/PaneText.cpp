#include "authoring/editor/PaneText.h"

#include <bitset>

namespace lumora {
namespace {

constexpr PaneStandIns kPreferred = {{
    {u'\u2028', u'\u2424'},  // SYMBOL FOR NEWLINE
    {u'\u2029', u'\u204B'},  // REVERSED PILCROW SIGN
    {u'\uFDD0', u'\u2402'},  // SYMBOL FOR START OF TEXT
    {u'\uFDD1', u'\u2403'},  // SYMBOL FOR END OF TEXT
}};

constexpr char16_t kPrivateUseFirst = u'\uE000';
constexpr char16_t kPrivateUseLast = u'\uF8FF';

}  // namespace

PaneStandIns ChooseStandIns(const QString& text) {
    std::bitset<kPrivateUseLast - kPrivateUseFirst + 1> used;
    std::bitset<kPreferred.size()> preferredUsed;
    for (const QChar c : text) {
        if (c.unicode() >= kPrivateUseFirst && c.unicode() <= kPrivateUseLast)
            used.set(c.unicode() - kPrivateUseFirst);
        for (size_t i = 0; i < kPreferred.size(); ++i)
            if (c.unicode() == kPreferred[i].Shown) preferredUsed.set(i);
    }
    PaneStandIns chosen = kPreferred;
    size_t spare = 0;
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (!preferredUsed.test(i)) continue;
        // A text that holds every character of the private use area loses some of them; none
        // that an author writes does.
        while (spare + 1 < used.size() && used.test(spare)) ++spare;
        chosen[i].Shown = static_cast<char16_t>(kPrivateUseFirst + spare++);
    }
    return chosen;
}

QString ToPaneText(QString text, const PaneStandIns& standIns) {
    for (const StandIn& standIn : standIns)
        text.replace(QChar(standIn.Character), QChar(standIn.Shown));
    return text;
}

QString FromPaneText(QString shown, const PaneStandIns& standIns) {
    for (const StandIn& standIn : standIns)
        shown.replace(QChar(standIn.Shown), QChar(standIn.Character));
    return shown;
}

}  // namespace lumora
