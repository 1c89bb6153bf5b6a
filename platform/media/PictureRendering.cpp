/*
 * Decides once per process whether mpv's pictures are drawn through OpenGL or on the processor. An
 * environment setting can force either way. Otherwise a throwaway OpenGL context is made to read
 * its GL_RENDERER, and a missing context or a renderer that draws on the processor means Software.
 */
#include "platform/media/PictureRendering.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <array>

namespace lumora {

namespace {
// Mesa's llvmpipe and softpipe, its older swrast, and the names other makers give theirs.
constexpr std::array kSoftwareRendererWords = {"llvmpipe", "softpipe", "swrast", "software"};

struct Forcing {
    const char* name;
    PictureRendering rendering;
};
constexpr std::array kForcings = {
    Forcing{"opengl", PictureRendering::OpenGl},
    Forcing{"software", PictureRendering::Software},
};

// Gives no result when the context cannot be made or made current, and also when the driver
// returns no renderer string.
std::optional<QString> probeRenderer() {
    QOpenGLContext context;
    if (!context.create()) return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) return std::nullopt;
    const auto* name = context.functions()->glGetString(GL_RENDERER);
    std::optional<QString> renderer;
    if (name) renderer = QString::fromLatin1(reinterpret_cast<const char*>(name));
    context.doneCurrent();
    return renderer;
}
}  // namespace

// Matches a word anywhere in the name and in any case, so "llvmpipe (LLVM ...)" counts as
// software.
bool isSoftwareRenderer(const QString& renderer) {
    for (const char* word : kSoftwareRendererWords)
        if (renderer.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}

// The whole setting must match, so "OpenGL" is accepted but "gl" or an empty setting is not.
std::optional<PictureRendering> forcedPictureRendering(const QString& setting) {
    for (const Forcing& forcing : kForcings)
        if (setting.compare(QLatin1String(forcing.name), Qt::CaseInsensitive) == 0)
            return forcing.rendering;
    return std::nullopt;
}

PictureRendering pictureRenderingFor(const std::optional<QString>& renderer) {
    return renderer && !isSoftwareRenderer(*renderer) ? PictureRendering::OpenGl
                                                      : PictureRendering::Software;
}

PictureRendering pictureRenderingOfThisProcess() {
    // Forced, the OpenGL is not even loaded.
    static const PictureRendering rendering = [] {
        const auto forced =
            forcedPictureRendering(qEnvironmentVariable("LUMORA_PICTURE_RENDERING"));
        return forced ? *forced : pictureRenderingFor(probeRenderer());
    }();
    return rendering;
}

}  // namespace lumora
