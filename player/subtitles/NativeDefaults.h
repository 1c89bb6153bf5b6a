// The codes of a native file's {DEFAULT} line: a row of {key:value} codes that set the disc-wide
// subtitle style. Keys in any case: C colour (decimal, or "$" and hexadecimal), P position,
// F font name, S size in points, Y style (B, I and U letters add bold, italic, underline).
#pragma once

#include <QStringView>

#include "player/disc/DiscDescription.h"

namespace lumora {

// Applies the codes in text to defaults. False, with defaults unchanged, when a code's number
// cannot be read. Text between codes, codes with other keys and an unclosed last code are passed
// over. Styles are only ever added.
bool ApplyDefaultCodes(QStringView text, SubtitleDefaults& defaults);

}  // namespace lumora
