// Makes each kind of resource from its file and its description.
#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/host/sound_mgr.h"
#include "ksr/engine/resources/localized_strings.h"
#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/engine/scene/layout/element_factory.h"
#include "ksr/engine/scene/text/font.h"

namespace {

constexpr float kNormalScale = 1.0f;
constexpr float kWvgaScale = 1.5f;
/// Keeps smoothing from picking up the neighbouring quad's texels.
constexpr float kWvgaQuadInset = 0.3f;
/// Whatever the picture's own scale.
constexpr double kWvgaPreCutFactor = 2.0 / 3;
constexpr int kLinearFilterBit = 1;

/// The game's two music tracks, which the shell streams by path and does not load.
constexpr int kMenuMusicId = 215;
constexpr int kGameMusicId = 216;

// A row may have no description; everything in it then reads as absent.

int intAttrOf(const XMLNode* info, StringRef attribute) {
    return info != nullptr ? info->intAttr(attribute) : 0;
}

XMLNode* childOf(const XMLNode* info, StringRef tag) {
    return info != nullptr ? info->findChildWithTagNameRecursively(tag, false) : nullptr;
}

NSArray* listOf(const XMLNode* node) {
    const bool hasText = node != nullptr && node->text != nullptr;
    // An empty array stands in for a missing list, so callers loop zero times and need no null
    // check.
    return hasText ? node->text->componentsSeparatedByString(U",") : NSArray::array();
}

Texture2DPixelFormat pixelFormatOf(const XMLNode* info) {
    return static_cast<Texture2DPixelFormat>(intAttrOf(info, U"format"));
}

/// A list of texel pairs, in logical units. An unpaired last number is dropped.
std::vector<Vector> pairsOf(const XMLNode* node, Vector scale) {
    const NSArray* numbers = listOf(node);
    const auto numberAt = [numbers](int index) {
        return static_cast<float>(numbers->at<NSString>(index)->intValue());
    };
    std::vector<Vector> pairs;
    for (int i = 0; i + 1 < numbers->count(); i += 2) {
        // The description counts texels: at scale 1.5, 30 becomes 20 logical units. The scale must
        // not be zero.
        pairs.push_back({numberAt(i) * (1 / scale.x), numberAt(i + 1) * (1 / scale.y)});
    }
    return pairs;
}

/// Each quad is two pairs: its corner and its size.
void setQuadRects(Texture2D* texture, const std::vector<Vector>& pairs, float inset) {
    // Five pairs give two quads, and the last pair is ignored.
    texture->setQuadsCapacity(static_cast<int>(pairs.size() / 2));
    for (int i = 0; i < texture->quadsCount; ++i) {
        const Vector corner = pairs[2 * i];
        const Vector size = pairs[2 * i + 1];
        // The inset trims every side, so the size loses it twice: with 0.3, a 20 by 20 quad at
        // (10, 10) becomes 19.4 by 19.4 at (10.3, 10.3).
        const Rectangle rect{corner.x + inset, corner.y + inset, size.x - 2 * inset,
                             size.y - 2 * inset};
        texture->setQuadAt(&rect, i);
    }
}

void setQuadOffsets(Texture2D* texture, std::vector<Vector> offsets) {
    // Keeps one offset per quad: a short list is filled up with default vectors and a long one is
    // cut.
    offsets.resize(texture->quadsCount);
    texture->quadOffsets = std::move(offsets);
}

void setPreCutSize(Texture2D* texture, const XMLNode* info, double factor) {
    const XMLNode* width = childOf(info, U"preCutWidth");
    const XMLNode* height = childOf(info, U"preCutHeight");
    // Both sizes or neither: with just one given, the texture keeps `kNoPreCutSize`.
    if (width != nullptr && height != nullptr) {
        // With the factor 2/3, a width of 300 becomes 200.
        texture->preCutWidth = static_cast<float>(intValueOf(width->text) * factor);
        texture->preCutHeight = static_cast<float>(intValueOf(height->text) * factor);
    }
}

/// Null when the description lists nothing.
NSMutableDictionary* kerningOf(const XMLNode* info) {
    const NSArray* pieces = listOf(childOf(info, U"kerning"));
    if (pieces->count() == 0) {
        return nullptr;
    }
    NSMutableDictionary* kerning = autoreleased(new NSMutableDictionary)->init();
    // The list alternates key and value, key first. A last key without a value is dropped, so a
    // list of one piece gives an empty dictionary and not null.
    for (int i = 0; i + 1 < pieces->count(); i += 2) {
        kerning->setObjectforKey(pieces->objectAtIndex(i + 1), pieces->objectAtIndex(i));
    }
    return kerning;
}

}  // namespace

NSObject* ResourceMgr::loadRow(const ResEntry& row, int id) {
    XMLNode* info = nullptr;
    // A row without a description goes on to its loader, but one whose description cannot be
    // parsed fails here.
    if (row.info != nullptr) {
        info = XMLDocument::rootOfData(row.info->dataUsingEncoding());
        if (info == nullptr) {
            return nullptr;
        }
    }
    switch (row.type) {
        case RESOURCE_TEXTURE:
            return loadTextureRow(row.path, info, id);
        case RESOURCE_FONT:
            return loadVariableFontInfo(row.path, info, isWvgaResource(id));
        case RESOURCE_SOUND:
            return loadSoundInfo(row.path, info, id);
        case RESOURCE_BINARY:
            return loadBinaryInfo(row.path, info);
        case RESOURCE_STRINGS:
            return loadStringsInfo(row.path, info);
        case RESOURCE_ELEMENT:
            return loadElementInfo(row.path, info);
        default:
            return nullptr;
    }
}

NSObject* ResourceMgr::loadTextureRow(NSString* path, XMLNode* info, int id) {
    const Texture2DPixelFormat format = pixelFormatOf(info);
    // Compressed formats are turned aside before any scale is looked up, so such a row gives null.
    if (format == PIXEL_FORMAT_PVRTC_2BPP || format == PIXEL_FORMAT_PVRTC_4BPP) {
        return loadPVRTCTextureImageInfo(path, info);
    }
    if (isWvgaResource(id)) {
        return loadTextureImageInfo(path, info, true, getWvgaScaleX(id), getWvgaScaleY(id));
    }
    return loadTextureImageInfo(path, info, false, getNormalScaleX(id), getNormalScaleY(id));
}

Texture2D* ResourceMgr::loadTextureImageInfo(NSString* path, XMLNode* info, bool wvga, float scaleX,
                                             float scaleY) {
    // The filter and the pixel format are static settings of `Texture2D`, so they must be in place
    // before the texture is made. The filter is not put back afterwards, as each load through here
    // chooses it again.
    if (intAttrOf(info, U"filter") & kLinearFilterBit) {
        Texture2D::setAntiAliasTexParameters();
    } else {
        Texture2D::setAliasTexParameters();
    }
    Texture2D::setDefaultAlphaPixelFormat(pixelFormatOf(info));
    Texture2D* texture = autoreleased(new Texture2D)->initWithPath(path);
    // Restored before the null check, so that a failed load does not leave its format behind for
    // the next texture.
    Texture2D::setDefaultAlphaPixelFormat(PIXEL_FORMAT_RGBA8888);
    if (texture == nullptr) {
        return nullptr;
    }
    if (wvga) {
        texture->setWvga();
    }
    texture->setScale(scaleX, scaleY);
    setQuadsInfo(texture, info, wvga, scaleX, scaleY);
    return texture;
}

Texture2D* ResourceMgr::loadPVRTCTextureImageInfo(NSString* /*path*/, XMLNode* /*info*/) {
    return nullptr;  // This platform has no compressed textures.
}

void ResourceMgr::setQuadsInfo(Texture2D* texture, XMLNode* info, bool wvga, float scaleX,
                               float scaleY) {
    // Set first, so that a texture whose description has no quads or no offsets is left without a
    // pre-cut size.
    texture->preCutWidth = texture->preCutHeight = Texture2D::kNoPreCutSize;
    const XMLNode* quads = childOf(info, U"quads");
    if (quads == nullptr) {
        return;
    }
    // Must come before the offsets, which are fitted to the number of quads.
    setQuadRects(texture, pairsOf(quads, {scaleX, scaleY}), wvga ? kWvgaQuadInset : 0);
    if (const XMLNode* offsets = childOf(info, U"offsets")) {
        setQuadOffsets(texture, pairsOf(offsets, {scaleX, scaleY}));
        setPreCutSize(texture, info, wvga ? kWvgaPreCutFactor : 1);
    }
}

Font* ResourceMgr::loadVariableFontInfo(NSString* path, XMLNode* info, bool wvga) {
    const XMLNode* chars = childOf(info, U"chars");
    // Checked before the picture is loaded, so a font without characters costs no texture. Past
    // this point `info` cannot be null, since `childOf` finds nothing in a null description.
    if (chars == nullptr || chars->text == nullptr) {
        return nullptr;
    }
    // One scale serves both axes, taken from the constants and not from the getters that
    // `loadTextureRow` asks.
    const float scale = wvga ? kWvgaScale : kNormalScale;
    Texture2D* texture = loadTextureImageInfo(path, info, wvga, scale, scale);
    if (texture == nullptr) {
        return nullptr;
    }
    Font* font = autoreleased(new Font);
    font->initWithVariableSizeCharscharMapFileKerning(chars->text, texture, kerningOf(info));
    // Three of the offsets are read as whole numbers; only `yoff` keeps a fraction.
    font->setCharOffsetLineOffsetSpaceWidth(static_cast<float>(info->intAttr(U"charoff")),
                                            static_cast<float>(info->intAttr(U"lineoff")),
                                            static_cast<float>(info->intAttr(U"space")),
                                            info->floatAttr(U"yoff"));
    return font;
}

NSObject* ResourceMgr::loadSoundInfo(NSString* path, XMLNode* /*info*/, int id) {
    // A music row skips the load but still returns a marker, so it does not look like a failure.
    if (id != kMenuMusicId && id != kGameMusicId) {
        SoundMgr::loadSound(path, id);
    }
    return autoreleased(new NSObject);  // The shell holds the sound; this only marks it as loaded.
}

NSData* ResourceMgr::loadBinaryInfo(NSString* path, XMLNode* /*info*/) {
    return getBundleFile(path);
}

Strings* ResourceMgr::loadStringsInfo(NSString* path, XMLNode* /*info*/) {
    // Null when the file yields no root, since `initWithXML` refuses a null one. The row's
    // description plays no part; the texts and their locales come from the file.
    return autoreleased(new Strings)->initWithXML(XMLDocument::rootOfData(getBundleFile(path)));
}

BaseElement* ResourceMgr::loadElementInfo(NSString* path, XMLNode* /*info*/) {
    // The element is built from the XML in the file, not from the row's description.
    return elementFactory->generateElement(XMLDocument::rootOfData(getBundleFile(path)));
}

NSData* ResourceMgr::getBundleFile(NSString* path) {
    return NSData::dataWithContentsOfFile(path);
}

bool ResourceMgr::isWvgaResource(int /*id*/) {
    // With this answer, `loadRow` uses the normal scale for textures and fonts, applies no quad
    // inset and leaves pre-cut sizes unchanged.
    return false;
}

float ResourceMgr::getNormalScaleX(int /*id*/) {
    // Texel numbers are divided by this, so 1 keeps them as they stand in the description.
    return kNormalScale;
}

float ResourceMgr::getNormalScaleY(int /*id*/) {
    return kNormalScale;
}

float ResourceMgr::getWvgaScaleX(int /*id*/) {
    // At 1.5, 480 texels span 320 logical units.
    return kWvgaScale;
}

float ResourceMgr::getWvgaScaleY(int /*id*/) {
    return kWvgaScale;
}
