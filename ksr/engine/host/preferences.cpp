/*
 * Passes reads and writes of preferences straight to the Java store. The virtual methods only
 * forward to static twins with a leading underscore, so code without a `Preferences` object can
 * use the store too, and both ways share one bridge. Null keys are answered here and never reach
 * Java. `initPreferencesJni` has to attach the store first.
 */
#include "ksr/engine/host/preferences.h"

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/java_service.h"

namespace {

JavaService prefs;

// Java takes the key first and the value second, the reverse of the setters' order. `signature`
// must fit `Value`, as in `(Ljava/lang/String;IZ)V` for a string key, an int value and the boolean
// `commit`, because JNI does not check the arguments against it.
template <class Value>
void put(const char* method, const char* signature, NSString* key, Value value, bool commit) {
    if (key != nullptr) {
        prefs.call(method, signature, key, value, commit);
    }
}

}  // namespace

void initPreferencesJni(jobject store) {
    prefs.attach(store);
}

Preferences* Preferences::init() {
    NSObject::init();
    return this;
}

// Overriding a virtual setter changes only the calls made through an object; the static twin still
// goes directly to the store.
void Preferences::setIntforKey(int value, NSString* key, bool commit) {
    _setIntforKey(value, key, commit);
}

void Preferences::setFloatforKey(float value, NSString* key, bool commit) {
    _setFloatforKey(value, key, commit);
}

void Preferences::setBooleanforKey(bool value, NSString* key, bool commit) {
    _setBooleanforKey(value, key, commit);
}

void Preferences::setStringforKey(NSString* value, NSString* key, bool commit) {
    _setStringforKey(value, key, commit);
}

int Preferences::getIntForKey(NSString* key) {
    return _getIntForKey(key);
}

float Preferences::getFloatForKey(NSString* key) {
    return _getFloatForKey(key);
}

bool Preferences::getBooleanForKey(NSString* key) {
    return _getBooleanForKey(key);
}

NSString* Preferences::getStringForKey(NSString* key) {
    return _getStringForKey(key);
}

void Preferences::savePreferences() {
    _savePreferences();
}

void Preferences::_setIntforKey(int value, NSString* key, bool commit) {
    put("setIntforKey", "(Ljava/lang/String;IZ)V", key, value, commit);
}

void Preferences::_setFloatforKey(float value, NSString* key, bool commit) {
    put("setFloatforKey", "(Ljava/lang/String;FZ)V", key, value, commit);
}

void Preferences::_setBooleanforKey(bool value, NSString* key, bool commit) {
    put("setBooleanforKey", "(Ljava/lang/String;ZZ)V", key, value, commit);
}

void Preferences::_setStringforKey(NSString* value, NSString* key, bool commit) {
    // A null value is dropped and the stored one stays, so null cannot be used to clear a key.
    if (value != nullptr) {
        put("setStringforKey", "(Ljava/lang/String;Ljava/lang/String;Z)V", key, value, commit);
    }
}

int Preferences::_getIntForKey(NSString* key) {
    return key != nullptr ? prefs.askInt("getIntForKey", "(Ljava/lang/String;)I", key) : 0;
}

float Preferences::_getFloatForKey(NSString* key) {
    return key != nullptr ? prefs.askFloat("getFloatForKey", "(Ljava/lang/String;)F", key) : 0;
}

bool Preferences::_getBooleanForKey(NSString* key) {
    // The test of the key comes first, so a null key gives false without a call to Java.
    return key != nullptr && prefs.askBool("getBooleanForKey", "(Ljava/lang/String;)Z", key);
}

NSString* Preferences::_getStringForKey(NSString* key) {
    if (key == nullptr) {
        // An empty string in place of null, so that callers can use the result without a check.
        return NSS(U"");
    }
    return prefs.askString("getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", key);
}

void Preferences::_savePreferences() {
    prefs.call("savePreferences", "()V");
}
