// The files of a skin folder, in the order they are loaded, and the pictures each one feeds.
#pragma once

#include <span>

#include "player/controlbar/BarLayout.h"

namespace lumora {

enum class SkinFileKind { Jpeg, Bitmap };

struct SkinFile {
    const char* Name;
    SkinFileKind Kind;
    Picture Feeds;
    Picture AlsoFeeds;  // Picture::None for most
    bool Optional;      // only the transparency mask
};

std::span<const SkinFile> SkinFiles();

}  // namespace lumora
