/*
 * Copies the five picture levels between the settings record and a PictureAdjustment; on the way
 * into the settings every level first passes through WithinRange, so what is stored is always the
 * clamped value.
 */
#include "player/config/PictureLevels.h"

namespace lumora {

PictureAdjustment PictureOf(const LumoraSettings& settings) {
    return {settings.Brightness, settings.Contrast, settings.Saturation, settings.Hue,
            settings.PostProcess};
}

void StorePicture(LumoraSettings& settings, const PictureAdjustment& adjustment) {
    const PictureAdjustment kept = WithinRange(adjustment);
    settings.Brightness = kept.Brightness;
    settings.Contrast = kept.Contrast;
    settings.Saturation = kept.Saturation;
    settings.Hue = kept.Hue;
    settings.PostProcess = kept.PostProcess;
}

}  // namespace lumora
