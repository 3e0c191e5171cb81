// The natives that serve the shell itself: memory, pictures, texts and the processor probe.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/containers/ns_dictionary.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/host/java_service.h"
#include "ksr/engine/host/natives.h"
#include "ksr/engine/resources/resource_mgr.h"

namespace {

// These rounds run untimed, so that the processor has settled before the measured ones begin.
constexpr int kWarmUpRounds = 20000;
constexpr int kTimedRounds = 5000;
constexpr int kBytesPerPixel = 4;
constexpr int kMenuStringsResource = 22;
constexpr int kItCanTakeSomeTimeString = makeStringId(kMenuStringsResource, 72);

volatile float cpuFloat = 0;  ///< Keeps the probe's loops from being optimised away.
// Stays null until the string can be read, so a request that came too early is simply tried again
// at the next one.
NSMutableDictionary* dict = nullptr;

// Each round feeds its result into the next, and the start and end values pass through the
// volatile `cpuFloat`. The compiler therefore has to carry out the whole chain.
void runProbe(int rounds) {
    float accumulator = cpuFloat;
    for (int i = 0; i < rounds; ++i) {
        const auto angle = static_cast<float>(i);
        const float sum = std::cos(angle) + accumulator + std::sin(angle);
        accumulator = sum * sum;
    }
    cpuFloat = accumulator;
}

// Walks the linked list of textures from its root. The result is null when no texture has the
// handle, and `imageLoaded` then ignores the picture.
Texture2D* textureWithHandle(int32_t handle) {
    Texture2D* texture = Texture2D::root;
    while (texture != nullptr && texture->handle != handle) {
        texture = texture->next;
    }
    return texture;
}

/// Built as soon as the strings are there, and kept for the rest of the run.
NSDictionary* localizedTexts() {
    ResourceMgr* resources = Application::sharedResourceMgr();
    if (dict == nullptr && resources != nullptr) {
        // The dictionary is created only once there is a text to put in, so an empty one is never
        // kept.
        if (NSString* text = resources->getString(kItCanTakeSomeTimeString)) {
            dict = new NSMutableDictionary;
            dict->initWithCapacity(1);
            dict->setObjectforKey(text, NSS(U"IT_CAN_TAKE_SOME_TIME"));
        }
    }
    return dict;
}

}  // namespace

jlong KSR_RENDERER(nativeCpuIndex)(JNIEnv*, jobject) {
    cpuFloat = 0;
    runProbe(kWarmUpRounds);
    // POSIX fixes `clock()` at a million ticks a second, so the difference is in microseconds.
    // Unsigned subtraction survives a wrap of the counter: from 4294967000 to 200 gives 496.
    const auto start = static_cast<uint32_t>(clock());
    runProbe(kTimedRounds);
    return static_cast<int32_t>(static_cast<uint32_t>(clock()) - start);
}

jobject KSR_RENDERER(allocDirect)(JNIEnv* env, jobject, jint size) {
    // A negative size would turn into a huge one when converted to `size_t`, so it counts as
    // memory that is not available.
    void* memory = size >= 0 ? std::malloc(size) : nullptr;
    if (memory == nullptr) {
        return nullptr;
    }
    jobject buffer = env->NewDirectByteBuffer(memory, size);
    if (buffer == nullptr) {
        // Java never receives this memory and could not hand it back, so it is freed here.
        std::free(memory);
    }
    return buffer;
}

void KSR_RENDERER(freeDirect)(JNIEnv* env, jobject, jobject buffer) {
    if (buffer != nullptr) {
        // The address is the one that `malloc` returned, so only buffers from `allocDirect` may
        // come here, each of them once. Java must not touch the buffer afterwards.
        std::free(env->GetDirectBufferAddress(buffer));
    }
}

void KSR_RESOURCE_LOADER(imageLoaded)(JNIEnv* env, jobject, jint texture, jobject pixels,
                                      jint width, jint height) {
    Texture2D* target = textureWithHandle(texture);
    if (target == nullptr || pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const void* address = env->GetDirectBufferAddress(pixels);
    // Counts whole pixels: a picture of 64 by 32 needs 2048, and a buffer of 8191 bytes holds only
    // 2047, so it is refused. The product is computed in 64 bits because two large ints could
    // overflow. For a buffer that is not direct, JNI reports a null address and a capacity of -1,
    // and the picture is ignored.
    const jlong pixelsInBuffer = env->GetDirectBufferCapacity(pixels) / kBytesPerPixel;
    if (address != nullptr && pixelsInBuffer >= jlong{width} * height) {
        target->imageLoaded(static_cast<const uint8_t*>(address), width, height);
    }
}

jstring KSR_RESOURCE_LOADER(getLocalized)(JNIEnv* env, jobject, jstring key) {
    NSDictionary* texts = localizedTexts();
    if (texts == nullptr || key == nullptr) {
        return nullptr;
    }
    const char* utf8 = env->GetStringUTFChars(key, nullptr);
    if (utf8 == nullptr) {
        return nullptr;
    }
    NSString* name = (new NSString)->initWithUtf8(utf8);
    env->ReleaseStringUTFChars(key, utf8);
    auto* text = static_cast<NSString*>(texts->objectForKey(name));
    // `name` is owned here and not autoreleased, so it goes as soon as the lookup is done. `text`
    // still belongs to the dictionary, which is never released.
    name->release();
    return text != nullptr ? Cpp2JavaHelper::convertString(env, text) : nullptr;
}
