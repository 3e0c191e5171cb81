/*
 * Adds a palette file to an image manager and keeps the two in step. The owner holds the MPL and
 * the container gets only a bare pointer, so the order of calls matters: a source is set first,
 * Open then opens the MPL before the images and lends it out, and replacing it withdraws the loan
 * first.
 */
#pragma once

#include <memory>

#include "hollin/gfx/image/palette/mpl.h"
#include "hollin/gfx/image/pzd_manager.h"

enum class MplNeed { Optional, Required };

/// An image manager that owns an MPL, opens and closes it with its images, and lends it to its
/// container.
template <class Manager, MplNeed kNeed>
class MplOwner : public Manager {
public:
    void ForceDelete() override {
        Manager::ForceDelete();
        m_mpl.reset();
    }

    bool Open() override {
        // Without an MPL, an optional one counts as ready and the container is lent null; a
        // required one makes Open fail.
        const bool mplReady = m_mpl ? m_mpl->Open() : kNeed == MplNeed::Optional;
        if (!mplReady || !Manager::Open()) {
            return false;
        }
        this->GetContainer()->SetEffectPaletteClass(m_mpl.get());
        return true;
    }

    void Close() override {
        if (m_mpl) {
            m_mpl->Close();
        }
        Manager::Close();
    }

    bool SetMPLSource(const char* path, uint32_t sourceWord, bool unused = false) override {
        return ReplaceMpl().SetSource(path, sourceWord, unused);
    }

    bool SetMPLResource(CGxPZxResource* resource) override {
        // A null resource fails here, before the present MPL is dropped. The hold also keeps the
        // resource alive while ReplaceMpl destroys an MPL that may be using it.
        const auto held = Ref<CGxPZxResource>::Retain(resource);
        return held && ReplaceMpl().SetResource(resource, true);
    }

protected:
    MplOwner(GxImageKind kind, uint8_t version) : Manager(kind, version) {}

private:
    CGxMPL& ReplaceMpl() {
        if (CGxPZD* container = this->GetContainer()) {
            // Must come before the old MPL is destroyed, or the container would keep a dangling
            // pointer. The new one reaches it at the next Open.
            container->SetEffectPaletteClass(nullptr);
        }
        m_mpl = std::make_unique<CGxMPL>();
        return *m_mpl;
    }

    std::unique_ptr<CGxMPL> m_mpl;
};
