/*
 * Reads whole files by asking a Java object's loadData method for a byte array. Data files and
 * textures share one path through loadThrough but hold separate references, each set by its own
 * init function before files can be read.
 */
#include "ksr/engine/host/file_loader.h"

#include <android/log.h>

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/java_service.h"

namespace {

JavaService dataLoader;
JavaService textureLoader;

std::optional<std::vector<uint8_t>> loadThrough(const JavaService& loader, NSString* path) {
    if (path == nullptr) {
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes =
        loader.askBytes("loadData", "(Ljava/lang/String;)[B", path);
    // An empty file still yields a value, an empty vector, so only a real failure is logged.
    if (!bytes) {
        __android_log_print(ANDROID_LOG_INFO, "ksr",
                            "the data file %s cannot be read: the game goes on without it",
                            path->utf8().c_str());
    }
    return bytes;
}

}  // namespace

void initDataJni(jobject loader) {
    dataLoader.attach(loader);
}

void initTextureJni(jobject loader) {
    textureLoader.attach(loader);
}

std::optional<std::vector<uint8_t>> loadDataFile(NSString* path) {
    return loadThrough(dataLoader, path);
}

std::optional<std::vector<uint8_t>> loadTextureFile(NSString* path) {
    return loadThrough(textureLoader, path);
}
