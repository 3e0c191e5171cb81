// The shell's backup of the preference store.
#pragma once

#include <jni.h>

class NSArray;

void initSaveMgrJni(jobject save);

class SaveMgr {
public:
    static bool isSaveAvailable();
    static void backup();
    /// Brings back all but `keptKeys`. The shell answers later, with `restoreSuccess` or
    /// `restoreBroken`.
    static void restore(NSArray* keptKeys);
};
