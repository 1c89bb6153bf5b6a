#pragma once

#include <QString>
#include <optional>

namespace lumora {

// How mpv's pictures reach the screen. OpenGl scales them on the graphics card and composes the
// window through OpenGL; Software has mpv scale them on the processor into an image that a
// plain widget paints, so the window keeps its ordinary (non-OpenGL) composition. A software
// OpenGL does the same work as Software, only at many times the cost.
enum class PictureRendering { OpenGl, Software };

// Whether an OpenGL renderer name (GL_RENDERER) is one that draws on the processor.
bool isSoftwareRenderer(const QString& renderer);

// The way a setting forces ("opengl" or "software", in any case); none for anything else.
std::optional<PictureRendering> forcedPictureRendering(const QString& setting);

// The way for an OpenGL: renderer is the GL_RENDERER of a context made for the purpose, none
// when no context could be made.
PictureRendering pictureRenderingFor(const std::optional<QString>& renderer);

// The way for this process: LUMORA_PICTURE_RENDERING forces one, otherwise an OpenGL context is
// made (once, at the first call) to read its renderer. Call on the user-interface thread.
PictureRendering pictureRenderingOfThisProcess();

}  // namespace lumora
