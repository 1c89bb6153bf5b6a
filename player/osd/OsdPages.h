// Which of the on-screen display's elements a page shows, the page the toggle goes to, and
// whether a briefly shown element stays when its time is up.
#pragma once

#include <array>
#include <optional>

#include "player/settings/LumoraSettings.h"

namespace lumora {

using OsdDisplayTable = std::array<std::array<bool, kOsdModes + 1>, kOsdElements + 1>;

// Off, mode 1, mode 2 (and off again); mode 2 only when it is in use.
int NextOsdPage(int page, bool useMode2);

struct OsdPageInputs {
    int Page = 0;  // 0..2
    const OsdDisplayTable* Display = nullptr;
    bool FileMode = false;
    bool MainMovie = false;  // what plays: the main movie, a special feature, else a file
    bool Special = false;
    bool HasChapters = false;
    bool RemainingTime = false;  // the control bar shows remaining time
};

struct OsdPageVisibility {
    std::array<bool, kOsdElements + 1> Elements{};  // by tag; [0] unused
    bool RemainingCaption = false;                  // lblOSDRemTime
    // The chapter marks: shown or hidden, or left as they are.
    std::optional<bool> ChapterMarks;
};

OsdPageVisibility PageVisibility(const OsdPageInputs& in);

// An element shown briefly stays when its time is up if the page shown includes it.
bool StaysAfterFlash(int tag, int page, const OsdDisplayTable& display);

}  // namespace lumora
