// Where the lines of a styled cue go: over the screen and video in transparent mode (with their
// shadows 2 pixels to the right and down), or in a black strip below the video in opaque mode.
// Everything is in pixels of the overlay, whose size is the screen's.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "player/subtitles/SubtitleStyling.h"

namespace lumora {

struct SubtitleLayoutOptions {
    bool Transparent = false;
    int Alignment = 0;  // 0 centred, 1 left, 2 right
    bool UseBlackSpace = true;
    bool CenterVertical = true;
};

struct SubtitleScreen {
    QSize Overlay;      // W × SH
    QRect Video;        // the picture on the screen
    int SourceWidth{};  // the movie's own picture width
};

// Width and line height of each label as drawn.
using LabelSizes = std::array<QSize, kSubtitleLabelLines>;

struct SubtitleLayout {
    std::array<QPoint, kSubtitleLabelLines> Text{};
    std::array<QPoint, kSubtitleLabelLines> Shadow{};
    bool ShadowsShown = true;
    QRect Strip;  // opaque mode: the black strip holding the lines; empty in transparent mode
};

// The top of the first line in transparent mode. H is the height of the laid-out lines.
int FirstLineTop(int position, const SubtitleLayoutOptions& options, int linesHeight, int videoTop,
                 int videoHeight, int screenHeight);

// The top of the black strip in opaque mode.
int OpaqueStripTop(const SubtitleLayoutOptions& options, int linesHeight, int videoTop,
                   int videoHeight, int screenHeight);

// The left of a line label of width labelWidth; g is 0 for text, 1 for shadow.
int LineLeft(int alignment, int overlayWidth, int labelWidth, int g);

SubtitleLayout LayOutCue(const StyledCue& cue, const LabelSizes& textSizes,
                         const LabelSizes& shadowSizes, const SubtitleScreen& screen,
                         const SubtitleLayoutOptions& options);

}  // namespace lumora
