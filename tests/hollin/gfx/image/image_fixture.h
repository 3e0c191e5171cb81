#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "desktop/standin/standin.h"
#include "formats/mpl_writer.h"
#include "formats/pzd_writer.h"
#include "hollin/gfx/frame/placed_image.h"
#include "hollin/gfx/image/pzd_manager.h"
#include "hollin/platform/mc/kernel.h"
#include "tests/support/hollin/hollin_shell.h"

using formats::Bytes;
using Pixels = std::vector<int>;

inline constexpr int kClear = GXPIXEL_TRANSPARENT;
inline constexpr int kRed = 0xF800;
inline constexpr int kGreen = 0x07E0;
inline constexpr int kBlue = 0x001F;

/// Counts in `*deaths` when it is deleted.
class WatchedBitmap : public CGxPZxBitmap {
public:
    explicit WatchedBitmap(int* deaths) : m_deaths(deaths) {}
    ~WatchedBitmap() override { ++*m_deaths; }

private:
    int* m_deaths;
};

/// Files as assets, the log, and a check that every handset block is freed again.
class ImageFixture : public testing::Test {
protected:
    using Image = Ref<CGxPZxBitmap>;
    using Manager = Ref<CGxPZDMgr>;

    static constexpr char kPzd[] = "images.pzd";
    static constexpr char kMpl[] = "colours.mpl";

    ImageFixture() {
        standin::setLogSink([this](const std::string&, const std::string& text) { m_log += text; });
    }
    ~ImageFixture() override {
        standin::setLogSink({});
        g_HookImageCB = nullptr;
        g_bEnableCallback = true;
        g_bEnableMakeFlipImage = true;
        EXPECT_EQ(alocCount, m_blocksAtStart);
    }

    /// Adds the file both as an asset and to storage.
    void addFile(const std::string& name, const Bytes& bytes) {
        m_shell.addAsset(name, {bytes.begin(), bytes.end()});
        support::writeBytes(m_shell.privateFolder / name, bytes);
    }

    /// A manager with its sources set, not yet open.
    Manager prepare(CGxPZDMgr* (*factory)(), const Bytes& pzd, const Bytes& mpl = {}) {
        auto manager = Manager::Adopt(factory());
        addFile(kPzd, pzd);
        EXPECT_TRUE(manager->SetSource(kPzd, GXPZX_SRC_RESOURCE));
        if (!mpl.empty()) {
            addFile(kMpl, mpl);
            EXPECT_TRUE(manager->SetMPLSource(kMpl, GXPZX_SRC_RESOURCE));
        }
        return manager;
    }

    Manager open(CGxPZDMgr* (*factory)(), const Bytes& pzd, const Bytes& mpl = {}) {
        Manager manager = prepare(factory, pzd, mpl);
        EXPECT_TRUE(manager->Open());
        return manager;
    }

    template <class File>
    static Bytes pzd(const File& file) {
        return formats::writeStandAlone(formats::writePzd(file));
    }

    /// Image 0 is  R G .  over  . . B,  and image 1 is one green pixel.
    static formats::RunLengthPzd twoSprites() {
        constexpr int _ = formats::kTransparent;
        return {{kRed, kGreen, kBlue}, {{{3, 2, {0, 1, _, _, _, 2}}}, {{1, 1, {1}}}}};
    }
    static Pixels firstSprite() { return {kRed, kGreen, kClear, kClear, kClear, kBlue}; }

    /// The frame part that asks is gone when this returns.
    static Image load(const Manager& manager, uint16_t index, Bytes codes = {}) {
        std::vector<FramePart> parts(2);
        parts[1].codes = std::move(codes);
        return Image::Adopt(manager->LoadImage(index, parts.data(), 1));
    }

    /// Nothing for no image.
    static Pixels pixelsOf(const Image& image) {
        Pixels pixels;
        for (int y = 0; image && y < image->GetHeight(); ++y) {
            for (int x = 0; x < image->GetWidth(); ++x) {
                pixels.push_back(image->GetPixel(x, y));
            }
        }
        return pixels;
    }

    support::HollinShell m_shell;
    std::string m_log;

private:
    int m_blocksAtStart = alocCount;
};
