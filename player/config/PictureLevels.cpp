#include "player/config/PictureLevels.h"

#include <algorithm>

namespace lumora {

PictureAdjustment PictureOf(const LumoraSettings& settings) {
    return {settings.Brightness, settings.Contrast, settings.Saturation, settings.Hue,
            settings.PostProcess};
}

void StorePicture(LumoraSettings& settings, const PictureAdjustment& adjustment) {
    settings.Brightness = std::clamp(adjustment.Brightness, 0, kPictureLevelMax);
    settings.Contrast = std::clamp(adjustment.Contrast, 0, kPictureLevelMax);
    settings.Saturation = std::clamp(adjustment.Saturation, 0, kPictureLevelMax);
    settings.Hue = std::clamp(adjustment.Hue, 0, kPictureLevelMax);
    settings.PostProcess = std::clamp(adjustment.PostProcess, 0, kPostProcessMax);
}

}  // namespace lumora
