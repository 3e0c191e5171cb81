// The one call of the handset's log that the libraries make.
#pragma once

enum { ANDROID_LOG_INFO = 4 };

extern "C" __attribute__((visibility("default"), format(printf, 3, 4))) int __android_log_print(
    int priority, const char* tag, const char* format, ...);
