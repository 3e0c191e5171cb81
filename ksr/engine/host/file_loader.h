// Whole files, read through the shell's loader object.
#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <vector>

class NSString;

// Like every `init...Jni` function, these take a global reference and keep it until the library
// is destroyed.
void initDataJni(jobject loader);
void initTextureJni(jobject loader);

/// Nothing when the path is null, the shell has no such file, or Java cannot be reached.
std::optional<std::vector<uint8_t>> loadDataFile(NSString* path);

/// The same, through the textures' own reference to the loader.
std::optional<std::vector<uint8_t>> loadTextureFile(NSString* path);
