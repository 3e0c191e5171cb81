#pragma once

#include <cstdint>
#include <memory>

#include "hollin/gfx/source/item_table.h"
#include "hollin/gfx/source/resource.h"

/// The base of the frame and animation managers: one container, and the items decoded from it so
/// far, which stay after `Close`.
template <class Container, class Item>
class RecordManager : public CGxReference {
public:
    void ForceDelete() override {
        m_items.Delete();
        m_container.reset();
    }

    /// Both let go of everything that the manager had.
    virtual bool SetSource(const char* path, uint32_t sourceWord, bool unused = false) {
        return ReplaceContainer().SetSource(path, sourceWord, unused) && ConfigureParser();
    }
    virtual bool SetResource(CGxPZxResource* resource) {
        // The old container may be the resource's last holder.
        const auto held = Ref<CGxPZxResource>::Retain(resource);
        return held && ReplaceContainer().SetResource(resource, true) && ConfigureParser();
    }

    bool Open() {
        if (!m_container || !m_container->Open()) {
            return false;
        }
        m_items.Create(m_container->GetTotalContentsCount());
        return true;
    }
    void Close() {
        if (m_container) {
            m_container->Close();
        }
    }

    bool IsOpen() const { return m_container && m_container->IsOpen(); }
    int GetCount() const { return m_items.Count(); }
    /// Null until a source is set.
    Container* GetContainer() const { return m_container.get(); }

protected:
    explicit RecordManager(uint8_t version) : m_version(version) {}

    virtual std::unique_ptr<Container> NewContainer() const {
        return std::make_unique<Container>();
    }

    template <class LoadOne>
    Item** LoadAll(LoadOne load) {
        return m_container ? m_items.LoadAll(load) : nullptr;
    }

    ItemTable<Item> m_items;

private:
    Container& ReplaceContainer() {
        ForceDelete();
        m_container = NewContainer();
        return *m_container;
    }
    bool ConfigureParser() {
        m_container->CreateParser()->SetVersion(m_version);
        return true;
    }

    std::unique_ptr<Container> m_container;
    uint8_t m_version = 0;
};
