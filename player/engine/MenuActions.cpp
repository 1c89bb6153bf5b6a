/*
 * Parses the menu's "#"-separated action and parameter texts and the page numbers in them, and
 * walks the chain of transition pages. The parsers work on copies of their input and turn
 * malformed or out-of-range text into 0, nothing or kNoSuchPage instead of an error.
 * SkipTransitionPages is the only function here that reads the disc.
 */
#include "player/engine/MenuActions.h"

#include <algorithm>
#include <array>
#include <limits>

namespace lumora {
namespace {

// The text before the first "#" of text, which loses it and its "#" (all of it without one).
QString TakeFirst(QString& text) {
    const qsizetype hash = text.indexOf(u'#');
    QString first = hash < 0 ? text : text.left(hash);
    text = hash < 0 ? QString() : text.mid(hash + 1);
    return first;
}

// An optional sign and decimal digits, of any length.
bool IsNumber(const QString& trimmed) {
    if (trimmed.isEmpty()) return false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        // A sign counts only as the first character and only with more after it, so "+", "-" and
        // "1-2" are not numbers.
        const bool sign = i == 0 && (c == u'+' || c == u'-') && trimmed.size() > 1;
        if (!sign && (c < u'0' || c > u'9')) return false;
    }
    return true;
}

}  // namespace

std::vector<MenuAction> SplitActions(const QString& actions, const QString& parameters) {
    std::vector<MenuAction> list;
    QString restActions = actions;
    QString restParameters = parameters;
    while (!restActions.isEmpty()) {
        const QString number = TakeFirst(restActions);
        // Actions "1#3#" with parameters "5" give (1, "5") and (3, ""): the trailing "#" adds no
        // action, and a non-number action such as "x" becomes 0.
        list.push_back({WholeNumber(number).value_or(0), TakeFirst(restParameters)});
    }
    return list;
}

ActionAtEnd SplitActionAtEnd(const QString& text) {
    const qsizetype hash = text.indexOf(u'#');
    if (hash < 0) return {text, QString()};
    return {text.left(hash), text.mid(hash + 1)};
}

std::optional<int> WholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!IsNumber(trimmed)) return std::nullopt;
    bool ok = false;
    // Digits beyond int's range pass IsNumber but fail here, e.g. "99999999999".
    const int value = trimmed.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<int> PageOfParameter(int current, const QString& parameter) {
    const QString trimmed = parameter.trimmed();
    const bool relative = trimmed.startsWith(u'+') || trimmed.startsWith(u'-');
    if (!IsNumber(trimmed)) return std::nullopt;
    const std::optional<int> number = WholeNumber(trimmed);
    // Here the text is a number, so a failure means it is too large for an int.
    if (!number) return kNoSuchPage;
    if (!relative) return number;
    // Summed in long long so that the range check works; current 3 with "-5" gives -2, which is
    // returned as it is.
    const long long page = static_cast<long long>(current) + *number;
    if (page < std::numeric_limits<int>::min() || page > std::numeric_limits<int>::max())
        return kNoSuchPage;
    return static_cast<int>(page);
}

int SkipTransitionPages(const DiscDescription& disc, int n) {
    std::array<bool, kMaxPages + 1> passed{};
    // passed is fresh on each call and stops a cycle: jumps from 4 to 7 and back to 4 return 4.
    while (disc.Pages.InRange(n) && !passed[static_cast<size_t>(n)]) {
        const NavPage& page = disc.Pages[n];
        if (page.SelectionAvailable || page.JumpTarget == 0 ||
            page.BackgroundMode != kBackgroundVideo)
            break;
        passed[static_cast<size_t>(n)] = true;
        n = page.JumpTarget;
    }
    return n;
}

int PictureDurationMs(int seconds) {
    constexpr int kMaxSeconds = std::numeric_limits<int>::max() / 1000;
    if (seconds <= 0) return 0;
    // Capped at kMaxSeconds × 1000, i.e. 2147483000 ms, for any larger time.
    return seconds > kMaxSeconds ? kMaxSeconds * 1000 : seconds * 1000;
}

int MenuPlayCount(bool videoLoop, std::optional<int> menuLoops) {
    if (!videoLoop) return 1;
    // A negative loop count becomes 0, which plays endlessly.
    return menuLoops ? std::max(*menuLoops, 0) : 0;
}

}  // namespace lumora
