// Sprite packages by slot number, for a game whose files are named or numbered in one folder.
#pragma once

#include <memory>
#include <vector>

#include "hollin/gfx/image/palette/palette_switcher.h"
#include "hollin/gfx/package/package_manager.h"

class CGsResourceBase {
public:
    virtual ~CGsResourceBase() = default;
    virtual bool Load(const char* file, bool keepFrameIndexes, bool animate) = 0;
};

/// One package. With `animate` each of its animations is started, looping.
class CGsPzxResource : public CGsResourceBase {
public:
    bool Load(const char* file, bool keepFrameIndexes, bool animate) override;
    /// With a `palette` of -1 the colours can afterwards be switched without reading the file
    /// again.
    bool Load(const char* pzx, const char* mpl, int palette, bool keepFrameIndexes, bool animate);
    /// `mpl` and `asset` matter only for a package that was not loaded for switching.
    bool ChangePal(int palette, const char* mpl, bool asset);

    bool LoadPza(const char* file, bool keepFrameIndexes);
    bool LoadPzaPart(const int* animations, const char* file, bool keepFrameIndexes);
    /// The caller holds the frames.
    static CGxPZFMgr* LoadPzf(const char* pzf, const char* pzd, const char* mpl, int palette);
    static CGxPZFMgr* LoadPzfPart(CGxPZAMgr* manager, const int* animations, const char* pzf,
                                  const char* pzd, const char* mpl, int palette);

    CGxPZxMgr* package() const { return m_package.Get(); }

private:
    bool take(CGxPZxMgr* package, bool animate);

    Ref<CGxPZxMgr> m_package;
    std::unique_ptr<CGxChangePaletteWRT> m_switcher;
};

struct CGsPzxResourceInfo {
    std::unique_ptr<CGsPzxResource> resource;
    bool kept = false;  ///< Survives `Delete`.
};

class CGsPzxResourceMgr {
public:
    /// Both stay the caller's. Without `names` a slot's file is named by its number.
    CGsPzxResourceMgr(int count, const char* folder, const char* const* names);

    /// Valid until the next call. Empty for a slot that does not exist or a path that is too long.
    const char* GetPZXFilePath(int slot) const;
    const char* GetMPLFilePath(int slot) const;

    /// Both answer a slot that is loaded as it is, and null on failure.
    CGsPzxResource* Load(int slot, const char* file, bool keep, bool animate);
    CGsPzxResource* Load(int slot, int palette, bool keep, bool animate);
    void Delete(int slot);
    void Destroy(bool force);

private:
    using Path = char[32];

    bool exists(int slot) const { return slot >= 0 && slot < static_cast<int>(m_slots.size()); }
    const char* composePath(Path& path, int slot, const char* extension) const;
    template <class Loader>
    CGsPzxResource* loadWith(int slot, bool keep, Loader load);

    static inline Path m_szReturnPZXPath = {};
    static inline Path m_szReturnMPLPath = {};

    const char* m_folder;
    const char* const* m_names;
    std::vector<CGsPzxResourceInfo> m_slots;
};
