// What the library asks of its Java shell: the static methods of the class `Natives`.
//
// A call that cannot be made, or that throws, gives 0 or leaves its buffer as it was. A text
// result is cut to `capacity`, terminator included.
#pragma once

#include <cstddef>

/// Which screen is showing, so that the shell can add its pad or its keyboard.
enum UiStatus : int {
    UI_STATUS_NONE = -99,
    UI_STATUS_LOGO = 0,
    UI_STATUS_TITLE = 1,
    UI_STATUS_MAIN_MENU = 2,
    UI_STATUS_OPTIONS = 3,
    UI_STATUS_HELP = 4,
    UI_STATUS_EXTRA_HELP = 5,
    UI_STATUS_LOADING_TIP = 6,
    UI_STATUS_NAME_EDITING = 7,
    UI_STATUS_FIRST_EMPTY_SCREEN = 9,
    UI_STATUS_SECOND_EMPTY_SCREEN = 10,
    UI_STATUS_TROPHY_ROOM = 11,
    UI_STATUS_MATCH_CONTROLS = 13,
    UI_STATUS_MATCH_NO_CONTROLS = 14,
    UI_STATUS_MY_LEAGUE_CONTROLS = 15,
    UI_STATUS_MY_LEAGUE_NAME_ENTRY = 16,
    UI_STATUS_LINE_UP_NAME_ENTRY = 17,
    UI_STATUS_NAME_ENTRY_DONE = 18,
    UI_STATUS_EXIT = 104,
};

/// Tells the shell only of a status that differs from the last one.
void changeUIStatus(int status);
void saveCurrenUIStatus();
/// Goes back to the saved status, and tells the shell even when nothing changes.
void changeToPreviousUIStatus();
/// Forgets the last and the saved status, without a call, as a new start needs.
void resetUIStatus();

void androidVibrator(int milliseconds);
void playAndroidSound(int id, int volume, int loop);
void stopAndroidSound();
void sendAndroidEvent(int event);
void setFrameSpeed(int framesPerSecond);
void showLoadingDialog();
void hideLoadingDialog();
void openWebPage(const char* url);

void clearPlayerName();
void getPlayerName(char* out, size_t capacity);
void getTextFromKeyboard(char* out, size_t capacity);
void getVersion(char* out, size_t capacity);
void getDeviceID(char* out, size_t capacity);
/// The private directory, without a trailing "/".
void getAbsolutFilePath(char* out, size_t capacity);

/// Where the base and the knob of the on-screen pad are to be drawn, in frame pixels.
int getDpadBackPositionX();
int getDpadBackPositionY();
int getDpadBallPositionX();
int getDpadBallPositionY();

/// 1 when the network can be used.
int isNetAvailable();
int isFileExist(const char* name);
/// The asset's length; 0 or less when there is none.
int isAssetExist(const char* name);
/// Copies the first `size` bytes of an asset. False when it is missing or has fewer.
bool readAssets(const char* name, void* out, int size);
