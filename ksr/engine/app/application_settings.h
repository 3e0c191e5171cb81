// The small typed table of engine settings. A game changes it by overriding the defaults.
#pragma once

#include <cstdint>
#include <vector>

#include "ksr/engine/foundation/objects/ns_object.h"

class NSString;

/// The indexes that have a meaning here. The others are only kept.
enum AppSetting : int {
    APP_SETTING_FPS = 5,
    APP_SETTING_ORIENTATION = 6,
    APP_SETTING_LOCALE = 8,
    APP_SETTING_RETINA_TOUCH = 9,
    APP_SETTINGS_COUNT = 10,
};

enum Orientation : int {
    ORIENTATION_PORTRAIT = 0,
    ORIENTATION_PORTRAIT_UPSIDE_DOWN = 1,
    ORIENTATION_LANDSCAPE_LEFT = 2,
    ORIENTATION_LANDSCAPE_RIGHT = 3,
};

enum SettingType : int {
    SETTING_INT = 0,
    SETTING_STRING = 1,
    SETTING_BOOL = 2,
    SETTING_FLOAT = 3,
};

/// A row of a defaults table.
struct SettingDefault {
    int index = 0;
    int type = SETTING_INT;
    double number = 0;  ///< The value of an int, bool or float.
    const char32_t* text = nullptr;
};

struct SettingValue {
    uint32_t bits = 0;  ///< An int, a bool in the low byte, or a float.
    NSString* string = nullptr;
};

extern const SettingDefault DEFAULT_APP_SETTINGS[APP_SETTINGS_COUNT];

class ApplicationSettings : public NSObject {
public:
    ApplicationSettings* init() override;
    void dealloc() override;

    virtual void initSettingsDefaults();
    virtual SettingValue get(int index);
    virtual int getInt(int index);
    virtual bool getBool(int index);
    /// The locale follows `LANGUAGE`, whatever the table holds.
    virtual NSString* getString(int index);
    virtual float getFloat(int index);
    virtual void setInt(int index, int value);
    virtual void setBool(int index, bool value);
    virtual void setString(int index, NSString* value);
    virtual void setFloat(int index, float value);
    /// At least `getSettingsCount` rows.
    virtual const SettingDefault* getSettingsDefaults();
    virtual int getSettingsCount();

private:
    struct Slot {
        SettingType type = SETTING_INT;
        SettingValue value;
    };

    void store(int index, SettingType type, SettingValue value);

    std::vector<Slot> slots;
};
