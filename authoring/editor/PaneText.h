// A text box turns some characters of a text into line breaks of its own: the line and paragraph
// separators (U+2028, U+2029) and the two frame marks (U+FDD0, U+FDD1). Inside a value of a
// description they are characters like any other, so a pane shows each as a stand-in character
// that occurs nowhere in the text it was loaded from, and the stand-ins become the characters
// again when the text is saved.
#pragma once

#include <QString>
#include <array>

namespace lumora {

struct StandIn {
    char16_t Character;  // as in the file
    char16_t Shown;      // in the pane
};

using PaneStandIns = std::array<StandIn, 4>;

// Stand-ins that are visible symbols an author does not type (the symbols for newline and for
// the start and end of text, the reversed pilcrow); where text already holds one, a character of
// the private use area that text does not hold takes its place.
PaneStandIns ChooseStandIns(const QString& text);

// The text as a pane shows it, and back.
QString ToPaneText(QString text, const PaneStandIns& standIns);
QString FromPaneText(QString shown, const PaneStandIns& standIns);

}  // namespace lumora
