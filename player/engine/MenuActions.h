// The texts of the menu's actions and the page rules around them, as the menu parts read them:
// action lists with their parameters, the numbers in parameters, relative pages, a page's end
// action, the chain of transition pages, the still-page timer and the menu video's play count.
// Disc data is untrusted: a text that is not a whole number, or a number out of its range, is
// "nothing" here, and the caller does nothing with it.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "player/disc/DiscDescription.h"

namespace lumora {

struct MenuAction {
    int Number = 0;  // 0 for a text that is no action number: it does nothing
    QString Parameter;
};

// The actions of "a1#a2#..." paired with the parameters of "p1#p2#...", in order; an action
// without a parameter slot gets an empty one.
std::vector<MenuAction> SplitActions(const QString& actions, const QString& parameters);

// A page's ActionAtEnd, "action#parameter": the text before the first "#" and the text after it.
struct ActionAtEnd {
    QString Actions;
    QString Parameters;
};
ActionAtEnd SplitActionAtEnd(const QString& text);

// An optional sign and decimal digits (blanks around them allowed) that fit an int.
std::optional<int> WholeNumber(const QString& text);

// The page an action 1 goes to: "+k" and "-k" count from current, any other number is the page
// itself. Nothing for a text that is not a number; a number or a result too large for an int is
// kNoSuchPage, so that every page beyond the disc's is reported alike.
inline constexpr int kNoSuchPage = -1;
std::optional<int> PageOfParameter(int current, const QString& parameter);

// Where ActivatePage(n) lands with SkipTransitions on: from n along the jumps of video pages
// without selections, stopping at the first page met twice and at any page outside 1..500.
int SkipTransitionPages(const DiscDescription& disc, int n);

// A still page's time in milliseconds; 0 (no timer) for 0 or less, at most what a timer holds.
int PictureDurationMs(int seconds);

// How often a video page plays its range: 0 endlessly, n times. menuLoops is the JumpToChapLoops
// setting when it applies to this page (the main page looping towards the chapters page).
int MenuPlayCount(bool videoLoop, std::optional<int> menuLoops);

}  // namespace lumora
