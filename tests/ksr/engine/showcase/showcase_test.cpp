// The engine from end to end: a small scene in the real JVM and OpenGL ES, checked in pixels.
#include <gtest/gtest.h>

#include "tests/support/ksr/picture_files.h"
#include "tests/support/shell_run.h"

namespace support {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kWhite = 0xFFFFFF;

constexpr const char* kScript = R"(
    wait 496
    screenshot early.png
    down 40 340
    wait 1000
    screenshot held.png
    up 40 340
    until 100 pressed
    down 190 420
    move 160 420
    move 140 420
    wait 200
    screenshot dragged.png
    up 140 420
    until 2000 reached 1
    key menu
    screenshot settled.png
    pause
    resume
    wait 100
    screenshot resumed.png
)";

FileBytes sheetPng() {
    constexpr int kSide = 40;
    constexpr uint32_t kColours[] = {kRed, kGreen, kBlue, kYellow};
    PngSource sheet;
    sheet.width = 4 * kSide;
    sheet.height = kSide;
    sheet.colorType = PNG_COLOR_TYPE_RGB;
    for (int pixel = 0; pixel < sheet.width * sheet.height; ++pixel) {
        for (const int shift : {16, 8, 0}) {
            sheet.samples.push_back(
                static_cast<uint8_t>(kColours[pixel % sheet.width / kSide] >> shift));
        }
    }
    return encodePng(sheet);
}

struct Screen {
    int width;
    int height;
    double scale;
    int top;  ///< The pixel row at which the logical screen begins.
};

/// A logical position and the colour there.
struct Probe {
    int x;
    int y;
    uint32_t colour;
};

class Showcase : public testing::TestWithParam<Screen> {
protected:
    void write(const std::string& name, const FileBytes& bytes) {
        writeText(shell.folder() / name, std::string(bytes.begin(), bytes.end()));
    }

    void expectPixels(const std::string& file, std::initializer_list<Probe> probes) {
        const Screen& screen = GetParam();
        const desktop::Picture picture = shell.screenshot(file);
        ASSERT_EQ(picture.height, screen.height);
        for (const Probe& probe : probes) {
            EXPECT_EQ(picture.at(static_cast<int>((probe.x + 0.5) * screen.scale),
                                 static_cast<int>((probe.y + 0.5) * screen.scale) + screen.top),
                      probe.colour)
                << file << " at " << probe.x << ", " << probe.y;
        }
    }

    ShellRun shell{kPuzzleShell, "ksr-showcase"};
};

TEST_P(Showcase, DrawsEveryKindOfElementAndTheSameAgainInANewContext) {
    write("sheet.png", sheetPng());
    write("font.png", plainPng(32, 32, 0xFFFFFFFF));
    const std::string size =
        std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    const ShellResult result = shell.play(kScript, {"--size", size, "--data", "."});
    ASSERT_EQ(result.exitCode, 0) << result.errors;

    // The image, to its edges.
    expectPixels("early.png", {{20, 20, kRed}, {59, 59, kRed}, {18, 40, kBlack}, {40, 61, kBlack}});
    // "aa a" on the first line, and "aaa" on the second.
    expectPixels("early.png", {{102, 30, kWhite}, {150, 30, kBlack}, {170, 30, kWhite}});
    expectPixels("early.png", {{210, 30, kBlack}, {110, 45, kBlack}});
    expectPixels("early.png", {{102, 60, kWhite}, {157, 60, kWhite}, {170, 60, kBlack}});
    // The timeline half way, 60 wide around x = 140, and at its end, 80 wide around 240.
    expectPixels("early.png", {{102, 180, kBlack}, {116, 180, kBlue}, {178, 180, kBlack}});
    expectPixels("held.png", {{198, 180, kBlack}, {201, 141, kBlue}, {278, 218, kBlue}});
    // The particles, half way and at their full reach.
    expectPixels("early.png", {{60, 260, kMagenta}, {120, 260, kBlack}});
    expectPixels("held.png", {{120, 260, kMagenta}, {160, 260, kBlack}, {120, 275, kBlack}});
    // The button.
    expectPixels("early.png", {{40, 340, kGreen}});
    expectPixels("held.png", {{40, 340, kYellow}});
    expectPixels("settled.png", {{40, 340, kGreen}});
    // The strip at rest, dragged by 50 and clipped on both sides, and snapped to its end.
    expectPixels("early.png", {{121, 420, kRed}, {198, 420, kGreen}, {202, 420, kBlack}});
    expectPixels("dragged.png", {{117, 420, kBlack}, {147, 420, kGreen}, {153, 420, kBlue}});
    expectPixels("dragged.png", {{195, 420, kYellow}, {202, 420, kBlack}});
    expectPixels("settled.png", {{121, 420, kBlue}, {162, 420, kYellow}, {80, 260, kMagenta}});

    EXPECT_TRUE(shell.screenshot("resumed.png") == shell.screenshot("settled.png"));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Showcase,
                         testing::Values(Screen{320, 480, 1, 0}, Screen{480, 854, 1.5, 67}),
                         [](const auto& run) {
                             return "Height" + std::to_string(run.param.height);
                         });

}  // namespace
}  // namespace support
