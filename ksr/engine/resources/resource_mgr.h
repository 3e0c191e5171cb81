// Turns resource ids into loaded objects, at once or one per timer tick.
#pragma once

#include "ksr/engine/foundation/timing/ns_timer.h"

class BaseElement;
class DynamicArray;
class ElementFactory;
class Font;
class NSData;
class NSString;
class Strings;
class Texture2D;
class XMLNode;

enum ResourceType : int {
    RESOURCE_TEXTURE = 0,
    RESOURCE_FONT = 1,
    RESOURCE_SOUND = 2,
    RESOURCE_BINARY = 3,
    RESOURCE_STRINGS = 4,
    RESOURCE_ELEMENT = 5,
};

/// One row of the resource table. A resource id is the index of its row.
struct ResEntry {
    NSString* path = nullptr;
    ResourceType type = RESOURCE_TEXTURE;
    NSString* info = nullptr;  ///< The description XML of a texture or font.
};

/// Ends a pack, which is a list of resource ids.
inline constexpr int kEndOfPack = -1;
inline constexpr int kNoResource = -1;
inline constexpr int kStringIndexBits = 16;

/// Names one string of a strings resource.
constexpr int makeStringId(int resourceId, int index) {
    return resourceId << kStringIndexBits | index;
}

class ResourceMgrDelegate {
public:
    virtual void resourceLoaded(int /*id*/) {}
    virtual void allResourcesLoaded() {}

protected:
    ~ResourceMgrDelegate() = default;
};

class ResourceMgr : public Timer {
public:
    ResourceMgr* init() override;
    void dealloc() override;
    /// Loads the next queued resource. One that fails is tried again on the next tick.
    void update() override;

    /// The table is not copied. An id outside its rows never loads.
    virtual void setResList(const ResEntry* table, int rowCount);
    virtual void initLoading();
    virtual void addResourceToLoadQueue(int id);
    virtual void startLoading();
    /// Loads the whole queue without telling the delegate.
    virtual void loadImmediately();
    virtual bool isBusy();
    virtual int getPercentLoaded();
    virtual bool hasResource(int id);
    /// Null when it is not loaded.
    virtual NSObject* getResource(int id);
    /// Null when the strings resource is not loaded or has no such text.
    virtual NSString* getString(int stringId);
    virtual void freeResource(int id);
    /// Only queues the missing resources.
    virtual void loadPack(const int* ids);
    virtual void freePack(const int* ids);
    /// Null, and an empty slot, when the file cannot be read or decoded.
    virtual NSObject* loadResource(int id);

    /// `getResourceAs<Texture2D>(id)`; null when it is not loaded or of another kind.
    template <class T>
    T* getResourceAs(int id) {
        return dynamic_cast<T*>(getResource(id));
    }

    // Each loader returns an autoreleased object or null. `info` is the row's description.
    virtual Texture2D* loadTextureImageInfo(NSString* path, XMLNode* info, bool wvga, float scaleX,
                                            float scaleY);
    virtual Texture2D* loadPVRTCTextureImageInfo(NSString* path, XMLNode* info);
    virtual NSObject* loadSoundInfo(NSString* path, XMLNode* info, int id);
    virtual Font* loadVariableFontInfo(NSString* path, XMLNode* info, bool wvga);
    virtual NSData* loadBinaryInfo(NSString* path, XMLNode* info);
    virtual Strings* loadStringsInfo(NSString* path, XMLNode* info);
    virtual BaseElement* loadElementInfo(NSString* path, XMLNode* info);

    /// `kNoResource` when no row has the path.
    virtual int getResourceIDFromPath(NSString* path);
    NSString* getPathFromResourceID(int id) const;
    virtual void setQuadsInfo(Texture2D* texture, XMLNode* info, bool wvga, float scaleX,
                              float scaleY);

    // Whether a picture is a high-resolution one, and its texels per logical unit.
    virtual bool isWvgaResource(int id);
    virtual float getNormalScaleX(int id);
    virtual float getNormalScaleY(int id);
    virtual float getWvgaScaleX(int id);
    virtual float getWvgaScaleY(int id);

    static NSData* getBundleFile(NSString* path);
    static NSString* fullPathFromRelativePath(NSString* path) { return path; }

    ResourceMgrDelegate* delegate = nullptr;

private:
    const ResEntry* rowOf(int id) const;
    NSObject* loadRow(const ResEntry& row, int id);
    NSObject* loadTextureRow(NSString* path, XMLNode* info, int id);
    int queuedIdAt(int position) const;

    DynamicArray* resources = nullptr;
    DynamicArray* loadQueue = nullptr;
    int queuedCount = 0;
    int loadedCount = 0;  ///< Also the queue position of the next one to load.
    ElementFactory* elementFactory = nullptr;
    const ResEntry* resList = nullptr;
    int m_rowCount = 0;
};
