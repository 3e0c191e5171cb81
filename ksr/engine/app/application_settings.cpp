/*
 * Keeps the settings in a vector of slots, each holding a type, a 32-bit word and an optional
 * string. `init` sizes the vector and then fills it from the defaults table through the same
 * setters that callers use later. Each setter packs its value and hands it to `store`, while the
 * typed getters unpack what `get` returns. Indexes are not checked, so they must lie from 0 to
 * `getSettingsCount()` - 1.
 */
#include "ksr/engine/app/application_settings.h"

#include <cstring>
#include <utility>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/foundation/strings/ns_string.h"

const SettingDefault DEFAULT_APP_SETTINGS[APP_SETTINGS_COUNT] = {
    {0, SETTING_BOOL, true},
    {1, SETTING_BOOL, true},
    {2, SETTING_BOOL, true},
    {3, SETTING_BOOL, true},
    {4, SETTING_BOOL, true},
    {APP_SETTING_FPS, SETTING_INT, 60},
    {APP_SETTING_ORIENTATION, SETTING_INT, ORIENTATION_PORTRAIT},
    {7, SETTING_BOOL, false},
    {APP_SETTING_LOCALE, SETTING_STRING, 0, U"en"},
    {APP_SETTING_RETINA_TOUCH, SETTING_BOOL, false},
};

namespace {

// Any language without a case of its own falls back to English.
const unichar* localeOf(int language) {
    switch (language) {
        case LANG_RU:
            return U"ru";
        case LANG_DE:
            return U"de";
        case LANG_FR:
            return U"fr";
        default:
            return U"en";
    }
}

}  // namespace

ApplicationSettings* ApplicationSettings::init() {
    NSObject::init();
    // The setters write by index, so the slots must exist before the defaults are applied.
    slots.resize(getSettingsCount());
    initSettingsDefaults();
    return this;
}

void ApplicationSettings::dealloc() {
    for (Slot& slot : slots) {
        releaseAndClear(slot.value.string);
    }
    NSObject::dealloc();
}

void ApplicationSettings::initSettingsDefaults() {
    for (int i = 0; i < getSettingsCount(); ++i) {
        // A row goes to the slot named by its own `index`, not by its position: the row {5,
        // SETTING_INT, 60} puts 60 into slot 5.
        const SettingDefault& row = getSettingsDefaults()[i];
        switch (row.type) {
            case SETTING_INT:
                setInt(row.index, static_cast<int>(row.number));
                break;
            case SETTING_STRING:
                setString(row.index, row.text != nullptr ? NSS(row.text) : nullptr);
                break;
            case SETTING_BOOL:
                setBool(row.index, row.number != 0);
                break;
            case SETTING_FLOAT:
                setFloat(row.index, static_cast<float>(row.number));
                break;
            default:
                break;
        }
    }
}

SettingValue ApplicationSettings::get(int index) {
    return slots[index].value;
}

int ApplicationSettings::getInt(int index) {
    return static_cast<int>(get(index).bits);
}

bool ApplicationSettings::getBool(int index) {
    // Only the low byte counts, so a slot set to the int 256 reads as false.
    return static_cast<uint8_t>(get(index).bits) != 0;
}

NSString* ApplicationSettings::getString(int index) {
    if (index == APP_SETTING_LOCALE) {
        return NSS(localeOf(LANGUAGE));
    }
    return get(index).string;
}

float ApplicationSettings::getFloat(int index) {
    const uint32_t bits = get(index).bits;
    float value = 0;
    // The bits are copied, not converted: 1.0f is kept as 0x3F800000, which is also what `getInt`
    // would return for that slot.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void ApplicationSettings::setInt(int index, int value) {
    store(index, SETTING_INT, {static_cast<uint32_t>(value)});
}

void ApplicationSettings::setBool(int index, bool value) {
    store(index, SETTING_BOOL, {value});
}

void ApplicationSettings::setString(int index, NSString* value) {
    // The new string is retained before `store` releases the old one, so setting the same object
    // again does not drop its last reference.
    store(index, SETTING_STRING, {0, retained(value)});
}

void ApplicationSettings::setFloat(int index, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    store(index, SETTING_FLOAT, {bits});
}

const SettingDefault* ApplicationSettings::getSettingsDefaults() {
    return DEFAULT_APP_SETTINGS;
}

int ApplicationSettings::getSettingsCount() {
    return APP_SETTINGS_COUNT;
}

void ApplicationSettings::store(int index, SettingType type, SettingValue value) {
    // The slot already holds its new value when the old string is released. This also frees the
    // string when a slot changes to a number.
    Slot previous = std::exchange(slots[index], {type, value});
    releaseAndClear(previous.value.string);
}
