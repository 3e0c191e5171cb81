/*
 * Stands in for the OpenGL ES 1 driver by keeping counts and reading the caller's memory where a
 * driver would. Pointer calls record where each client array lies; a draw call then works out the
 * last vertex it uses and reads each enabled array's first and last byte up to there. Uploads have
 * the two ends of their data read the same way. The buffer bound at the time of a call decides
 * whether its pointer is an address or an offset, so bindings must come first. The state is in
 * unlocked globals, for one thread at a time.
 */
#include "tests/support/null_gl.h"

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

struct ClientArray {
    GLenum kind = 0;
    bool enabled = false;
    const uint8_t* data = nullptr;  ///< Null while the array lies in a buffer object.
    // One vertex's entry without the gap to the next: 3 floats make 12.
    size_t elementBytes = 0;
    size_t stride = 0;
};

support::NullGlCounts g_counts;
std::array<ClientArray, 3> g_arrays{
    {{GL_VERTEX_ARRAY}, {GL_TEXTURE_COORD_ARRAY}, {GL_COLOR_ARRAY}}};
GLuint g_arrayBuffer = 0;
GLuint g_elementBuffer = 0;
// Shared by textures and buffers; it is raised before use, so 0, which GL reserves, is not handed
// out.
GLuint g_lastName = 0;

// The volatile reads keep the compiler from dropping a sum that nobody uses. Null is skipped
// because GL allows it, as when glTexImage2D only reserves storage.
void touch(const void* data, size_t size) {
    if (data != nullptr && size > 0) {
        const auto* bytes = static_cast<const volatile uint8_t*>(data);
        [[maybe_unused]] const int ends = bytes[0] + bytes[size - 1];
    }
}

size_t componentBytes(GLenum type) {
    if (type == GL_BYTE || type == GL_UNSIGNED_BYTE) {
        return 1;
    }
    return type == GL_SHORT || type == GL_UNSIGNED_SHORT ? 2 : 4;
}

// A type other than GL_UNSIGNED_BYTE counts as a packed 16-bit pixel, whatever the format. A 4 by
// 2 GL_RGBA picture takes 32 bytes as GL_UNSIGNED_BYTE and 16 as GL_UNSIGNED_SHORT_4_4_4_4.
size_t pictureBytes(GLsizei width, GLsizei height, GLenum format, GLenum type) {
    const size_t channels = format == GL_RGBA ? 4 : format == GL_RGB ? 3 : 1;
    const size_t pixelBytes = type == GL_UNSIGNED_BYTE ? channels : 2;
    return width > 0 && height > 0 ? pixelBytes * width * height : 0;
}

void enableArray(GLenum kind, bool enabled) {
    for (ClientArray& array : g_arrays) {
        if (array.kind == kind) {
            array.enabled = enabled;
        }
    }
}

void pointArray(GLenum kind, GLint size, GLenum type, GLsizei stride, const void* data) {
    for (ClientArray& array : g_arrays) {
        if (array.kind == kind) {
            // With a buffer bound, data is an offset into it and must not be read, so null is kept
            // and touch skips the array. Binding another buffer later does not change this.
            array.data = g_arrayBuffer == 0 ? static_cast<const uint8_t*>(data) : nullptr;
            array.elementBytes = componentBytes(type) * size;
            array.stride = stride > 0 ? static_cast<size_t>(stride) : array.elementBytes;
        }
    }
}

// The last entry counts without its gap, since an array may end right after it. With stride 20,
// 12-byte entries and last vertex 3, the span is 3 * 20 + 12 = 72 bytes, so bytes 0 and 71 are
// read.
void drawUpTo(size_t lastVertex, GLsizei count) {
    ++g_counts.drawCalls;
    g_counts.vertices += count;
    for (ClientArray& array : g_arrays) {
        // An empty glDrawArrays from vertex 0 passes -1 turned into a huge size_t; the count test
        // keeps it out of the sum.
        if (array.enabled && count > 0) {
            touch(array.data, lastVertex * array.stride + array.elementBytes);
        }
    }
}

void generateNames(GLsizei count, GLuint* names, int& live) {
    std::generate_n(names, count, [] { return ++g_lastName; });
    live += count;
}

void deleteNames(GLsizei count, const GLuint* names, int& live) {
    // GL ignores name 0 here, so deleting 5, 0 and 6 lowers the count by 2. Names are not looked
    // up: one deleted twice counts twice.
    live -= static_cast<int>(count - std::count(names, names + count, 0u));
}

}  // namespace

// Resetting the counts through this reference leaves names, arrays and bindings as they were.
support::NullGlCounts& support::nullGlCounts() {
    return g_counts;
}

void glEnableClientState(GLenum kind) {
    enableArray(kind, true);
}

void glDisableClientState(GLenum kind) {
    enableArray(kind, false);
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void* data) {
    pointArray(GL_VERTEX_ARRAY, size, type, stride, data);
}

void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void* data) {
    pointArray(GL_TEXTURE_COORD_ARRAY, size, type, stride, data);
}

void glColorPointer(GLint size, GLenum type, GLsizei stride, const void* data) {
    pointArray(GL_COLOR_ARRAY, size, type, stride, data);
}

void glDrawArrays(GLenum, GLint first, GLsizei count) {
    // First 4 and count 6 end at vertex 9.
    drawUpTo(static_cast<size_t>(first + count - 1), count);
}

void glDrawElements(GLenum, GLsizei count, GLenum type, const void* indices) {
    size_t last = 0;
    // The highest index sets the span to check: 0, 1, 2, 2, 3, 0 gives 3. With an element buffer
    // bound, indices is an offset, so the loop is skipped and last stays 0.
    for (GLsizei i = 0; g_elementBuffer == 0 && i < count; ++i) {
        last = std::max<size_t>(last, type == GL_UNSIGNED_BYTE
                                          ? static_cast<const uint8_t*>(indices)[i]
                                          : static_cast<const uint16_t*>(indices)[i]);
    }
    drawUpTo(last, count);
}

void glGenTextures(GLsizei count, GLuint* names) {
    generateNames(count, names, g_counts.liveTextures);
}

void glDeleteTextures(GLsizei count, const GLuint* names) {
    deleteNames(count, names, g_counts.liveTextures);
}

void glTexImage2D(GLenum, GLint, GLint, GLsizei width, GLsizei height, GLint, GLenum format,
                  GLenum type, const void* pixels) {
    ++g_counts.textureUploads;
    touch(pixels, pictureBytes(width, height, format, type));
}

void glTexSubImage2D(GLenum target, GLint level, GLint, GLint, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels) {
    // A partial update also counts as a texture upload.
    glTexImage2D(target, level, 0, width, height, 0, format, type, pixels);
}

void glReadPixels(GLint, GLint, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  void* pixels) {
    // Writing every byte lets a sanitizer see a target that is too small, and gives the caller
    // defined zeros.
    std::fill_n(static_cast<uint8_t*>(pixels), pictureBytes(width, height, format, type), 0);
}

void glGenBuffers(GLsizei count, GLuint* names) {
    generateNames(count, names, g_counts.liveBuffers);
}

void glDeleteBuffers(GLsizei count, const GLuint* names) {
    deleteNames(count, names, g_counts.liveBuffers);
}

// Name 0 unbinds, after which pointers are client addresses again.
void glBindBuffer(GLenum target, GLuint name) {
    (target == GL_ARRAY_BUFFER ? g_arrayBuffer : g_elementBuffer) = name;
}

void glBufferData(GLenum, GLsizeiptr size, const void* data, GLenum) {
    touch(data, static_cast<size_t>(size));
}

void glBufferSubData(GLenum, GLintptr, GLsizeiptr size, const void* data) {
    touch(data, static_cast<size_t>(size));
}

// One depth serves all matrix modes, as glMatrixMode does nothing here.
void glPushMatrix() {
    ++g_counts.matrixDepth;
}

void glPopMatrix() {
    --g_counts.matrixDepth;
}

// A caller that loops until the errors are drained stops at once.
GLenum glGetError() {
    return GL_NO_ERROR;
}

GLboolean glIsEnabled(GLenum) {
    return GL_FALSE;
}

// clang-format off
void glBindTexture(GLenum, GLuint) {}
void glBlendFunc(GLenum, GLenum) {}
void glClear(GLbitfield) {}
void glClearColor(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glClearColorx(GLfixed, GLfixed, GLfixed, GLfixed) {}
void glColor4f(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glColor4x(GLfixed, GLfixed, GLfixed, GLfixed) {}
void glDisable(GLenum) {}
void glEnable(GLenum) {}
void glFrustumx(GLfixed, GLfixed, GLfixed, GLfixed, GLfixed, GLfixed) {}
void glActiveTexture(GLenum) {}
void glHint(GLenum, GLenum) {}
void glLineWidth(GLfloat) {}
void glLoadIdentity() {}
void glMatrixMode(GLenum) {}
void glMultMatrixx(const GLfixed*) {}
void glOrthof(GLfloat, GLfloat, GLfloat, GLfloat, GLfloat, GLfloat) {}
void glPixelStorei(GLenum, GLint) {}
void glPointSize(GLfloat) {}
void glRotatef(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glScalef(GLfloat, GLfloat, GLfloat) {}
void glScissor(GLint, GLint, GLsizei, GLsizei) {}
void glShadeModel(GLenum) {}
void glTexEnvi(GLenum, GLenum, GLint) {}
void glTexEnvx(GLenum, GLenum, GLfixed) {}
void glTexParameterf(GLenum, GLenum, GLfloat) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glTexParameterx(GLenum, GLenum, GLfixed) {}
void glTranslatef(GLfloat, GLfloat, GLfloat) {}
void glTranslatex(GLfixed, GLfixed, GLfixed) {}
void glViewport(GLint, GLint, GLsizei, GLsizei) {}
extern "C" void glPointSizePointerOES(GLenum, GLsizei, const void*) {}
// clang-format on
