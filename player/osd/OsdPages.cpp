/*
 * Decides which display elements a page shows, from the settings' display table adjusted by what
 * is playing, and which page the toggle moves to.
 */
#include "player/osd/OsdPages.h"

#include "player/osd/OsdComponents.h"

namespace lumora {

int NextOsdPage(int page, bool useMode2) {
    // Any page other than 0, or 1 with mode 2 in use, goes back to 0, so page 2 turns the display
    // off.
    if (page == 0) return 1;
    if (page == 1 && useMode2) return 2;
    return 0;
}

OsdPageVisibility PageVisibility(const OsdPageInputs& in) {
    OsdPageVisibility v;
    // Off, an unknown page or no table hides every element and explicitly hides the chapter marks.
    if (in.Page < 1 || in.Page > kOsdModes || !in.Display) {
        v.ChapterMarks = false;
        return v;
    }
    const auto shown = [&](int tag) {
        return (*in.Display)[static_cast<size_t>(tag)][static_cast<size_t>(in.Page)];
    };
    for (int tag = 1; tag <= kOsdElements; ++tag) v.Elements[static_cast<size_t>(tag)] = shown(tag);
    v.Elements[kOsdTagChapter] =
        shown(kOsdTagChapter) && (in.FileMode || (in.MainMovie && in.HasChapters) || in.Special);
    v.Elements[kOsdTagMovieInfo] = shown(kOsdTagMovieInfo) && !in.FileMode;
    // The chapter marks are decided only for the main movie; otherwise ChapterMarks stays empty
    // and they are left as they are.
    if (in.MainMovie) v.ChapterMarks = in.HasChapters && shown(kOsdTagSeekBar);
    v.RemainingCaption = in.RemainingTime;
    return v;
}

bool StaysAfterFlash(int tag, int page, const OsdDisplayTable& display) {
    if (page < 1 || page > kOsdModes || tag < 1 || tag > kOsdElements) return false;
    return display[static_cast<size_t>(tag)][static_cast<size_t>(page)];
}

}  // namespace lumora
