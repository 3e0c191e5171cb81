// The shell's key-value store. Nothing is cached here.
//
// A key that was never written, or is null, reads as false, 0 or an empty string. `commit` asks the
// shell to write the store out.
#pragma once

#include <jni.h>

#include "ksr/engine/foundation/objects/ns_object.h"

class NSString;

void initPreferencesJni(jobject store);

class Preferences : public NSObject {
public:
    Preferences* init() override;

    virtual void setIntforKey(int value, NSString* key, bool commit);
    virtual void setFloatforKey(float value, NSString* key, bool commit);
    virtual void setBooleanforKey(bool value, NSString* key, bool commit);
    virtual void setStringforKey(NSString* value, NSString* key, bool commit);
    virtual int getIntForKey(NSString* key);
    virtual float getFloatForKey(NSString* key);
    virtual bool getBooleanForKey(NSString* key);
    virtual NSString* getStringForKey(NSString* key);
    virtual void savePreferences();

    static void _setIntforKey(int value, NSString* key, bool commit);
    static void _setFloatforKey(float value, NSString* key, bool commit);
    static void _setBooleanforKey(bool value, NSString* key, bool commit);
    static void _setStringforKey(NSString* value, NSString* key, bool commit);
    static int _getIntForKey(NSString* key);
    static float _getFloatForKey(NSString* key);
    static bool _getBooleanForKey(NSString* key);
    /// Autoreleased, and never null.
    static NSString* _getStringForKey(NSString* key);
    static void _savePreferences();
};
