/*
 * Fits a StyledCue's lines to the picture. CutLongLines caps each line's length. WrapCueLines
 * rebuilds the cue's list of lines, splitting any line wider than the given width into pieces
 * whose lengths FittingLength finds, with every piece copying its line's text and shadow labels.
 * Pixel widths come from the measure callback. Pieces are taken in order until there are five, so
 * any later text is dropped.
 */
#include "player/subtitles/SubtitleWrap.h"

#include <vector>

namespace lumora {
namespace {

struct WrappedLine {
    SubtitleLabel Text;
    SubtitleLabel Shadow;
};

// The length of the longest start of text that fits width: up to a blank when one lets it fit,
// otherwise as many characters as fit (at least one).
qsizetype FittingLength(const QString& text, const SubtitleFont& font, int width,
                        const MeasureWidth& measure) {
    qsizetype fit = 0;
    // Starting at a blank after index 0 skips a leading blank, which would give an empty piece.
    // Example: for "ab cd ef" where only "ab cd" fits, fit becomes 5.
    for (qsizetype blank = text.indexOf(u' '); blank > 0; blank = text.indexOf(u' ', blank + 1)) {
        if (measure(font, text.left(blank)) > width) break;
        fit = blank;
    }
    if (fit > 0) return fit;
    // At least one character is always taken, even if it does not fit, so the wrap loop always
    // makes progress.
    qsizetype length = 1;
    while (length < text.size() && measure(font, text.left(length + 1)) <= width) ++length;
    return length;
}

}  // namespace

void CutLongLines(StyledCue& cue) {
    for (int j = 0; j < cue.LineCount; ++j) {
        const size_t s = static_cast<size_t>(j);
        cue.Text[s].Text.truncate(kLaidOutLineCharacters);
        cue.Shadow[s].Text.truncate(kLaidOutLineCharacters);
    }
}

void WrapCueLines(StyledCue& cue, int width, const MeasureWidth& measure) {
    // A width of zero or less leaves the cue as it is.
    if (width <= 0) return;
    std::vector<WrappedLine> lines;
    for (int j = 0; j < cue.LineCount && lines.size() < kSubtitleLabelLines; ++j) {
        const size_t s = static_cast<size_t>(j);
        WrappedLine line{cue.Text[s], cue.Shadow[s]};
        QString rest = line.Text.Text;
        // A placed line is kept whole and never measured, but it still counts toward the five.
        if (line.Text.PlaceAt) {
            lines.push_back(line);
            continue;
        }
        while (lines.size() < kSubtitleLabelLines) {
            if (measure(line.Text.Font, rest) <= width) {
                line.Text.Text = line.Shadow.Text = rest;
                lines.push_back(line);
                break;
            }
            const qsizetype length = FittingLength(rest, line.Text.Font, width, measure);
            line.Text.Text = line.Shadow.Text = rest.left(length);
            lines.push_back(line);
            // Trimming drops the blank at the cut, so the next piece does not start with one.
            rest = rest.mid(length).trimmed();
            if (rest.isEmpty()) break;
        }
    }
    cue.LineCount = static_cast<int>(lines.size());
    for (size_t s = 0; s < lines.size(); ++s) {
        cue.Text[s] = lines[s].Text;
        cue.Shadow[s] = lines[s].Shadow;
    }
}

}  // namespace lumora
