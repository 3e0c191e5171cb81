// Making textures, and keeping them across the loss of the GL context.
#include "ksr/engine/graphics/texture_2d.h"

#include <algorithm>

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/codecs/jpeg_decoder.h"
#include "ksr/engine/graphics/codecs/png_decoder.h"
#include "ksr/engine/host/file_loader.h"

// Both ends are null while the list is empty. Textures join at the tail, and suspendAll and
// resumeAll walk from the root.
Texture2D* Texture2D::root = nullptr;
Texture2D* Texture2D::tail = nullptr;
TexParams Texture2D::_texParams;
const TexParams Texture2D::_defaultTexParams;
TexParams Texture2D::_texParamsCopy;
Texture2DPixelFormat Texture2D::_defaultAlphaPixelFormat = PIXEL_FORMAT_RGBA8888;

namespace {

// Ties a pixel format to the component order and data type that glTexImage2D needs for it. resume
// looks the row up by pixelFormat.
struct UploadFormat {
    Texture2DPixelFormat pixelFormat;
    GLenum components;
    GLenum type;
};

constexpr UploadFormat kUploadFormats[] = {
    {PIXEL_FORMAT_RGBA8888, GL_RGBA, GL_UNSIGNED_BYTE},
    {PIXEL_FORMAT_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
    {PIXEL_FORMAT_RGBA4444, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},
    {PIXEL_FORMAT_RGBA5551, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
};

constexpr size_t kBytesPerGrabbedPixel = 4;

/// Only the "n" of ".png" is looked at; everything else counts as JPEG.
bool namesPng(const NSString* path) {
    // The second to last character decides: "a.png" has length 5, so index 3 gives 'n', while
    // "a.jpg" gives 'p'.
    return path->characterAtIndex(path->length() - 2) == U'n';
}

}  // namespace

Texture2D* Texture2D::initWithPath(NSString* path) {
    // A failed load returns before enterService, so the object is neither in the list nor
    // uploaded.
    if (!loadPicture(path)) {
        return nullptr;
    }
    // enterService copies the shared settings, so changing them later leaves this texture as it
    // is.
    enterService(_texParams);
    return this;
}

bool Texture2D::loadPicture(NSString* path) {
    const std::optional<std::vector<uint8_t>> file = loadTextureFile(path);
    if (!file) {
        return false;
    }
    if (namesPng(path)) {
        if (const auto image = PngDecoder().DecodeImage({file->data(), file->size()})) {
            imageLoaded(image->pixels.data(), image->width, image->height);
        }
    } else {
        // The picture is converted between njDecode and njDone, so nothing reads the decoder's
        // buffer after it is shut down.
        njInit();
        if (njDecode(file->data(), file->size())) {
            imageLoaded(njGetImage(), njGetWidth(), njGetHeight());
        }
        njDone();
    }
    // A failed decode and a refused size both show up here, as pixels that were never filled.
    return !pixels.empty();
}

Texture2D* Texture2D::initFromPixels(int x, int y, int w, int h) {
    if (!isSupportedPictureSize(w, h)) {
        return nullptr;
    }
    // Rows of four-byte pixels are multiples of 4 bytes, so GL's default pack alignment adds no
    // gaps between them.
    const size_t rowSize = w * kBytesPerGrabbedPixel;
    std::vector<uint8_t> grabbed(rowSize * h);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, grabbed.data());

    setPictureSize(w, h);
    pixelFormat = PIXEL_FORMAT_RGBA8888;
    // The grabbed rows are shorter than the texture's. If a width of 100 is padded to 128, 400
    // bytes are copied to the start of each 512-byte row and the rest stays zero.
    const size_t paddedRowSize = textureWidth * kBytesPerGrabbedPixel;
    pixels.assign(paddedRowSize * textureHeight, 0);
    for (int row = 0; row < h; ++row) {
        std::copy_n(&grabbed[row * rowSize], rowSize, &pixels[row * paddedRowSize]);
    }
    enterService(_defaultTexParams);
    return this;
}

// The picture's size, format and pixels must be set before this runs. The parameters are stored
// first because resume applies them during the upload.
void Texture2D::enterService(const TexParams& params) {
    texParams = params;
    reg();
    calculateForQuickDrawing();
    resume();
}

// Leaves the list before the object goes away, since suspendAll and resumeAll would otherwise
// follow a dangling pointer.
void Texture2D::dealloc() {
    suspend();
    unreg();
    NSObject::dealloc();
}

void Texture2D::imageLoaded(const uint8_t* picture, int w, int h) {
    if (picture == nullptr || !isSupportedPictureSize(w, h)) {
        return;
    }
    setPictureSize(w, h);
    pixelFormat = _defaultAlphaPixelFormat;
    pixels = convertPicture(picture, w, h, pixelFormat);
}

// The content coordinates mark where the picture ends inside the padding: a width of 100 in a
// 128-texel texture gives contentS 0.78125.
void Texture2D::setPictureSize(int w, int h) {
    textureWidth = paddedTextureSide(w);
    textureHeight = paddedTextureSide(h);
    textureWidthF = static_cast<float>(textureWidth);
    textureHeightF = static_cast<float>(textureHeight);
    contentS = static_cast<float>(w) / textureWidthF;
    contentT = static_cast<float>(h) / textureHeightF;
}

GLuint Texture2D::name() {
    resume();
    return m_name;
}

void Texture2D::bind() {
    glBindTexture(GL_TEXTURE_2D, name());
}

// Keeps the pixels, so resume can upload them again. A second call finds kNoName and does nothing.
void Texture2D::suspend() {
    if (!isSuspended()) {
        glDeleteTextures(1, &m_name);
        m_name = kNoName;
    }
}

// Returns early when already uploaded or when there are no pixels, in which case name still
// answers kNoName. An upload leaves this texture bound; an early return binds nothing.
void Texture2D::resume() {
    if (!isSuspended() || pixels.empty()) {
        return;
    }
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    applyTexParameters();
    for (const UploadFormat& format : kUploadFormats) {
        if (format.pixelFormat == pixelFormat) {
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format.components), textureWidth,
                         textureHeight, 0, format.components, format.type, pixels.data());
        }
    }
}

void Texture2D::applyTexParameters() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texParams.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texParams.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texParams.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texParams.wrapT);
}

void Texture2D::suspendAll() {
    for (Texture2D* texture = root; texture != nullptr; texture = texture->next) {
        texture->suspend();
    }
}

void Texture2D::resumeAll() {
    for (Texture2D* texture = root; texture != nullptr; texture = texture->next) {
        texture->resume();
    }
}

// Unregisters first, so registering twice moves the texture to the tail instead of linking it in
// twice.
void Texture2D::reg() {
    unreg();
    prev = tail;
    (tail != nullptr ? tail->next : root) = this;
    tail = this;
}

// A null prev fits both the root and a texture outside the list, so comparing with root tells them
// apart.
void Texture2D::unreg() {
    if (prev == nullptr && root != this) {
        return;
    }
    (prev != nullptr ? prev->next : root) = next;
    (next != nullptr ? next->prev : tail) = prev;
    // Cleared links make a repeated unreg return at the top.
    prev = next = nullptr;
}

// Changes the filters alone and keeps the wrap modes.
void Texture2D::setAliasTexParameters() {
    _texParams.minFilter = _texParams.magFilter = GL_NEAREST;
}

void Texture2D::setAntiAliasTexParameters() {
    _texParams.minFilter = _texParams.magFilter = GL_LINEAR;
}

void Texture2D::setTexParameterstexParams(const TexParams* params) {
    _texParams = *params;
}

TexParams Texture2D::texParameters() {
    return _texParams;
}

// There is one saved copy, so a second save overwrites the first and pairs cannot nest. The
// default pixel format is not part of it.
void Texture2D::saveTexParameters() {
    _texParamsCopy = _texParams;
}

void Texture2D::restoreTexParameters() {
    _texParams = _texParamsCopy;
}

void Texture2D::setDefaultAlphaPixelFormat(Texture2DPixelFormat format) {
    _defaultAlphaPixelFormat = format;
}

Texture2DPixelFormat Texture2D::defaultAlphaPixelFormat() {
    return _defaultAlphaPixelFormat;
}
