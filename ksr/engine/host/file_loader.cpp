#include "ksr/engine/host/file_loader.h"

#include "ksr/engine/host/java_service.h"

namespace {

JavaService dataLoader;
JavaService textureLoader;

std::optional<std::vector<uint8_t>> loadThrough(const JavaService& loader, NSString* path) {
    if (path == nullptr) {
        return std::nullopt;
    }
    return loader.askBytes("loadData", "(Ljava/lang/String;)[B", path);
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
