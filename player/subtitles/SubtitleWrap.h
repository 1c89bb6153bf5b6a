// Lines of a styled cue fitted to the picture: a line is cut to what a screen can show, and a
// line wider than the picture goes on in the next line, broken at a blank (inside a word only
// when the word alone is too wide). The cue keeps at most five lines; text beyond them is not
// shown.
#pragma once

#include <functional>

#include "player/subtitles/SubtitleStyling.h"

namespace lumora {

// The characters of one line that are laid out: more than any screen shows in a line.
inline constexpr int kLaidOutLineCharacters = 400;

// The width in pixels of text drawn in font.
using MeasureWidth = std::function<int(const SubtitleFont& font, const QString& text)>;

// Cuts every line of cue to kLaidOutLineCharacters.
void CutLongLines(StyledCue& cue);

// Breaks the lines of cue wider than width; a line placed by an "o" code stays as it is.
void WrapCueLines(StyledCue& cue, int width, const MeasureWidth& measure);

}  // namespace lumora
