/*
 * Checks the choice between OpenGL and software picture rendering. pictureRenderingFor takes the
 * OpenGL renderer name, or none when no context could be made. The parameterized cases expect
 * Software for software rasterizer names, matched in any letter case, and OpenGl for hardware
 * names and an empty name. forcedPictureRendering turns a setting text into a forced choice or
 * leaves the choice open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/media/PictureRendering.h"

using namespace lumora;

namespace {
struct RendererCase {
    const char* description;
    std::optional<QString> renderer;  // none: no OpenGL context could be made
    PictureRendering expected;
};

void PrintTo(const RendererCase& c, std::ostream* out) { *out << c.description; }

class PictureRenderingForRenderer : public testing::TestWithParam<RendererCase> {};
}  // namespace

TEST_P(PictureRenderingForRenderer, TakesTheProcessorOnlyForSoftwareOpenGl) {
    EXPECT_EQ(pictureRenderingFor(GetParam().renderer), GetParam().expected);
}

// The AMD name contains "LLVM" yet expects OpenGl, so a match on "LLVM" alone would not do. The
// Software cases match on llvmpipe, softpipe, swrast or Generic Software.
INSTANTIATE_TEST_SUITE_P(
    Renderers, PictureRenderingForRenderer,
    testing::Values(RendererCase{"no context", std::nullopt, PictureRendering::Software},
                    RendererCase{"llvmpipe", QString("llvmpipe (LLVM 15.0.6, 256 bits)"),
                                 PictureRendering::Software},
                    RendererCase{"softpipe", QString("softpipe"), PictureRendering::Software},
                    RendererCase{"swrast", QString("Mesa X11 swrast"), PictureRendering::Software},
                    RendererCase{"generic software", QString("GDI Generic Software Renderer"),
                                 PictureRendering::Software},
                    RendererCase{"upper case", QString("LLVMPIPE"), PictureRendering::Software},
                    RendererCase{"Intel", QString("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"),
                                 PictureRendering::OpenGl},
                    RendererCase{"AMD",
                                 QString("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"),
                                 PictureRendering::OpenGl},
                    RendererCase{"NVIDIA", QString("NVIDIA GeForce GTX 1060/PCIe/SSE2"),
                                 PictureRendering::OpenGl},
                    RendererCase{"empty name", QString(""), PictureRendering::OpenGl}));

TEST(ForcedPictureRendering, NamesAWayOrLeavesItToTheProbe) {
    const struct {
        const char* setting;
        std::optional<PictureRendering> expected;
    } cases[] = {
        {"opengl", PictureRendering::OpenGl},
        {"OpenGL", PictureRendering::OpenGl},
        {"software", PictureRendering::Software},
        {"SOFTWARE", PictureRendering::Software},
        {"", std::nullopt},
        {"auto", std::nullopt},
        {"soft", std::nullopt},
        {"opengl ", std::nullopt},
    };
    // "opengl" and "software" force a way in any letter case. An empty setting, "auto", the prefix
    // "soft" and "opengl " with a trailing space give nullopt, which leaves the choice to the
    // probe.
    for (const auto& c : cases)
        EXPECT_EQ(forcedPictureRendering(c.setting), c.expected) << c.setting;
}
