/*
 * Places the lines of a styled cue, and their shadows, in overlay pixels. LayOutCue first adds up
 * the heights of the lines that stack; in transparent mode, lines with their own PlaceAt are left
 * out. Opaque mode stacks every line from y 0, then moves the stack and the black strip down to
 * OpaqueStripTop. Transparent mode runs the stack twice, for text and then shadow, starting at
 * FirstLineTop. Lines with their own place go to their scaled movie coordinates.
 */
#include "player/subtitles/SubtitleLayout.h"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr int kShadowOffset = 2;
constexpr int kOpaqueGap = 2;

}  // namespace

int FirstLineTop(int position, const SubtitleLayoutOptions& options, int linesHeight, int videoTop,
                 int videoHeight, int screenHeight) {
    const int h = linesHeight;
    const int vt = videoTop;
    const int vh = videoHeight;
    // Position 0 puts the lines at the top; any other position puts them at the bottom. For
    // example, with vt 100 and h 60, centring gives (100 - 60) / 2 = 20; when h exceeds vt, the
    // lines start at 0.
    if (position == 0) {
        if (!options.UseBlackSpace) return vt;
        if (h > vt) return 0;
        return options.CenterVertical ? (vt - h) / 2 : vt - h;
    }
    // Without black space the lines sit inside the bottom of the video. With it, vt 100, vh 880,
    // screen 1080 and h 60 give 980 + (1080 - 980 - 60) / 2 = 1000.
    if (!options.UseBlackSpace) return vt + vh - h;
    if (h > vt) return screenHeight - h;
    return options.CenterVertical ? vt + vh + (screenHeight - vt - vh - h) / 2 : vt + vh;
}

int OpaqueStripTop(const SubtitleLayoutOptions& options, int linesHeight, int videoTop,
                   int videoHeight, int screenHeight) {
    if (linesHeight > videoTop) return screenHeight - linesHeight;
    // Takes videoTop as the height of the space below the video. For example, vt 100, vh 880 and h
    // 60 give 980 + 20 = 1000.
    if (options.CenterVertical) return videoTop + videoHeight + (videoTop - linesHeight) / 2;
    return videoTop + videoHeight + kOpaqueGap;
}

// Any alignment other than 1 or 2 centres the label. For example, overlay 1920, label 400 and g 1
// give 1520 / 2 + 2 = 762.
int LineLeft(int alignment, int overlayWidth, int labelWidth, int g) {
    const int shift = kShadowOffset * g;
    switch (alignment) {
        case 1:
            return shift;
        case 2:
            return overlayWidth - labelWidth + shift;
        default:
            return (overlayWidth - labelWidth) / 2 + shift;
    }
}

SubtitleLayout LayOutCue(const StyledCue& cue, const LabelSizes& textSizes,
                         const LabelSizes& shadowSizes, const SubtitleScreen& screen,
                         const SubtitleLayoutOptions& options) {
    SubtitleLayout layout;
    // The clamp keeps every array index below kSubtitleLabelLines, even for a negative or
    // oversized count.
    const int n = std::clamp(cue.LineCount, 0, kSubtitleLabelLines);
    const bool transparent = options.Transparent;
    int h = 0;
    for (int j = 0; j < n; ++j)
        if (!transparent || !cue.Text[static_cast<size_t>(j)].PlaceAt)
            h += textSizes[static_cast<size_t>(j)].height();
    const int w = screen.Overlay.width();
    const QRect& video = screen.Video;

    if (!transparent) {
        // Opaque mode shows text only; the shadow positions stay at their default.
        layout.ShadowsShown = false;
        int y = 0;
        for (int j = 0; j < n; ++j) {
            const QSize size = textSizes[static_cast<size_t>(j)];
            layout.Text[static_cast<size_t>(j)] = {LineLeft(options.Alignment, w, size.width(), 0),
                                                   y};
            y += size.height();
        }
        const int top =
            OpaqueStripTop(options, h, video.top(), video.height(), screen.Overlay.height());
        layout.Strip = QRect(0, top, w, h);
        for (QPoint& p : layout.Text) p += QPoint(0, top);
        return layout;
    }

    // A placed line's x, y are in the movie's own pixels: scaled to the picture on the screen.
    const double scale = screen.SourceWidth > 0 ? static_cast<double>(video.width()) /
                                                      static_cast<double>(screen.SourceWidth)
                                                : 1.0;
    // Each pass restarts y, so the shadow stack is laid out with the shadow label heights and
    // shifted 2 pixels.
    for (int g : {0, 1}) {
        auto& labels = g == 0 ? cue.Text : cue.Shadow;
        auto& sizes = g == 0 ? textSizes : shadowSizes;
        auto& places = g == 0 ? layout.Text : layout.Shadow;
        const int shift = kShadowOffset * g;
        int y = FirstLineTop(cue.Position, options, h, video.top(), video.height(),
                             screen.Overlay.height());
        for (int j = 0; j < n; ++j) {
            const size_t s = static_cast<size_t>(j);
            // A placed line does not advance y. For example, with a 960-pixel picture from a 1920
            // source, x 100 lands at video left + 50 + shift.
            if (const std::optional<QPoint>& at = labels[s].PlaceAt) {
                places[s] = {video.left() + static_cast<int>(std::trunc(at->x() * scale)) + shift,
                             video.top() + static_cast<int>(std::trunc(at->y() * scale)) + shift};
                continue;
            }
            places[s] = {LineLeft(options.Alignment, w, sizes[s].width(), g), y + shift};
            y += sizes[s].height();
        }
    }
    return layout;
}

}  // namespace lumora
