/*
 * Loads every palette of a file and switches a shared image palette among them by swapping table
 * pointers. Entry 0 of the list holds the images' own colours, so SetSource must record them while
 * they are in place, and Delete must put them back before the list goes.
 */
#include "hollin/gfx/image/palette/palette_switcher.h"

#include <utility>

#include "hollin/gfx/image/palette/mpl.h"
#include "hollin/gfx/image/pzd_manager.h"

namespace {

/// Empty unless every palette of the file could be read.
std::vector<SharedColours> readPalettes(const char* path, uint32_t sourceWord) {
    CGxMPL file;
    if (!file.SetSource(path, sourceWord) || !file.Open()) {
        return {};
    }
    std::vector<SharedColours> palettes;
    for (int number = 0; number < file.GetTotalContentsCount(); ++number) {
        palettes.push_back(file.GetColours16(number));
        // One bad palette rejects the file, which keeps numbers and list positions in step.
        if (!palettes.back()) {
            return {};
        }
    }
    return palettes;
}

}  // namespace

bool CGxChangePaletteWRT::SetSource(const char* path, uint32_t sourceWord, CGxPZDMgr* images) {
    if (images == nullptr || images->GetPalette16() == nullptr) {
        return false;
    }
    std::vector<SharedColours> palettes = readPalettes(path, sourceWord);
    if (palettes.empty()) {
        return false;
    }
    // Comes after the new file is read, so a failure leaves the old setup working, and before
    // GetTable below, which would otherwise record a switched palette as the images' own.
    Delete();
    m_target = Ref<CGxPalette16>::Retain(images->GetPalette16());
    m_table = std::move(palettes);
    m_table.insert(m_table.begin(), m_target->GetTable());
    return true;
}

void CGxChangePaletteWRT::ChangePalette(int number) {
    if (m_target) {
        m_target->ReplacePalette(GetColours(number));
    }
}

void CGxChangePaletteWRT::Delete() {
    ChangePalette(kOwnPalette);
    m_target.Reset();
    m_table.clear();
}

SharedColours CGxChangePaletteWRT::GetColours(int number) const {
    // Numbers start at -1 and positions at 0. With three palettes in the file there are four
    // entries, and -1 to 2 are valid.
    const bool inRange = number >= kOwnPalette && number < GetEntryCount() - 1;
    return inRange ? m_table[number + 1] : nullptr;
}
