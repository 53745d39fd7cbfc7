// Which renderer the window picks: GL where a graphics device renders, SDL's
// software renderer where GL could only run on the CPU.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/window/RendererChoice.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Checks the three steps of the choice apart from each other: judging a GL renderer's text,
// looking for a device node in a folder, and turning the two yes-or-no answers into a plan. None
// of them needs a window or a graphics card, since texts, flags and the folder are all passed in.
TEST(RendererChoiceTest, SoftwareRasterizersAreRecognisedByTheirGlRendererText) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // Upper and lower case must not matter. "LLVM" alone is no sign of software: the Radeon text
    // contains it too, because that driver uses the same compiler library.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"LLVMPIPE (LLVM 19.1.7, 128 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
    }
}

TEST(RendererChoiceTest, AnAskedForDriverWinsOverTheDeviceCheck) {
    // With the first flag set, the second one changes nothing; without it, the device decides.
    EXPECT_EQ(ChooseRendererPlan(true, false), RendererPlan::AsRequested);
    EXPECT_EQ(ChooseRendererPlan(true, true), RendererPlan::AsRequested);
    EXPECT_EQ(ChooseRendererPlan(false, true), RendererPlan::Accelerated);
    EXPECT_EQ(ChooseRendererPlan(false, false), RendererPlan::Software);
}

TEST(RendererChoiceTest, OnlyRenderAndCardNodesCountAsAGraphicsDevice) {
    const fs::path dir = fs::temp_directory_path() / ("vs-dri-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    EXPECT_FALSE(RenderDeviceFound(dir)) << "a missing folder means no device";
    fs::create_directories(dir / "by-path");
    EXPECT_FALSE(RenderDeviceFound(dir)) << "the by-path links folder alone is no device";
    // The stream is a temporary that closes at the end of the statement, so the file exists before
    // the folder is searched.
    std::ofstream(dir / "renderD128").put('\0');
    EXPECT_TRUE(RenderDeviceFound(dir));
    // The render node is taken away so that the card node has to count by itself.
    fs::remove(dir / "renderD128");
    std::ofstream(dir / "card0").put('\0');
    EXPECT_TRUE(RenderDeviceFound(dir));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vs
