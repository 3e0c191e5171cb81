#pragma once

#include <android/log.h>

/// Writes to the Android log alone, by the rules of printf. Game code uses `MC_knlPrintk`.
#define NATIVE_LOG(...) __android_log_print(ANDROID_LOG_INFO, "#Native#", __VA_ARGS__)
