#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gfx/image/palette/palette16.h"

class CGxPZDMgr;

/// Switches the shared palette of a run-length image file among the whole palettes of an MPL file.
/// A switch copies nothing, so one set of images can be drawn in many colours within one frame.
class CGxChangePaletteWRT {
public:
    CGxChangePaletteWRT() = default;
    CGxChangePaletteWRT(const CGxChangePaletteWRT&) = delete;
    CGxChangePaletteWRT& operator=(const CGxChangePaletteWRT&) = delete;
    ~CGxChangePaletteWRT() { Delete(); }

    /// `images` must have been opened, and the file must hold RGB565 palettes. A failure changes
    /// nothing.
    bool SetSource(const char* path, uint32_t sourceWord, CGxPZDMgr* images);
    /// -1 is the images' own palette. A number that the file does not have changes nothing.
    void ChangePalette(int number);
    /// Gives the images their own palette back and lets go of everything.
    void Delete();

    /// The palette being switched; null until set up.
    CGxPalette16* GetTarget() const { return m_target.Get(); }
    /// The colours of `number`, for lending to another palette; null when out of range.
    SharedColours GetColours(int number) const;
    /// The file's palettes and the images' own.
    int GetEntryCount() const { return static_cast<int>(m_table.size()); }

private:
    Ref<CGxPalette16> m_target;
    std::vector<SharedColours> m_table;  ///< The target's own colours, then the file's palettes.
};
