// The player's progress and switches, kept in the shell's store. Packs and levels count from 0.
#pragma once

#include "ksr/engine/host/preferences.h"
#include "ksr/game/shell/catalogue/boxes.h"

// The store's keys. One that ends in an underscore is a prefix.
extern NSString* const PREFS_IS_EXIST;
extern NSString* const PREFS_SOUND_ON;
extern NSString* const PREFS_MUSIC_ON;
extern NSString* const PREFS_SCORE_;
extern NSString* const PREFS_STARS_;
extern NSString* const PREFS_UNLOCKED_;
extern NSString* const PREFS_DRAWINGS_;
extern NSString* const PREFS_NEW_DRAWINGS_COUNTER;
extern NSString* const PREFS_ROPES_CUT;
extern NSString* const PREFS_BUBBLES_POPPED;
extern NSString* const PREFS_SPIDERS_BUSTED;
extern NSString* const PREFS_CANDIES_LOST;
extern NSString* const PREFS_CANDIES_UNITED;
extern NSString* const PREFS_SOCKS_USED;
extern NSString* const PREFS_LAST_PACK;
extern NSString* const PREFS_CANDY_WAS_CHANGED;
extern NSString* const PREFS_SELECTED_CANDY;
extern NSString* const PREFS_GAME_CENTER_ENABLED;
extern NSString* const PREFS_SCORE_HASH;
extern NSString* const PREFS_VERSION;
extern NSString* const PREFS_GAME_STARTS;
extern NSString* const PREFS_LEVELS_WON;

/// A level's unlocked value. That of a box's first level stands for the box.
enum UnlockState : int {
    UNLOCK_LOCKED = 0,
    UNLOCK_OPEN = 1,
    UNLOCK_JUST_OPENED = 2,  ///< The box has its stars, but the menu has yet to show it opening.
};

class KSRPreferences : public Preferences {
public:
    /// Fills an empty store, and checks one that was written before stores had a version.
    KSRPreferences* init() override;

    virtual int getTotalScore();
    /// Whether the scores still match the check value that `setScoreHash` stored.
    virtual bool isScoreHashValid();
    virtual void setScoreHash();
    virtual void resetMusicSound();
    /// Forgets all progress. The switches and the start-up markers stay.
    virtual void resetToDefaults();

    static KSRPreferences* shared();

    static int getScoreForPackLevel(int pack, int level);
    static void setScoreForPackLevel(int score, int pack, int level);
    /// From 0 to 3, whatever the store holds.
    static int getStarsForPackLevel(int pack, int level);
    static void setStarsForPackLevel(int stars, int pack, int level);
    static int getUnlockedForPackLevel(int pack, int level);
    static void setUnlockedForPackLevel(int value, int pack, int level);

    static bool isPackPerfect(int pack);
    static int getTotalStars();
    static int getTotalStarsInPack(int pack);
    static int getTotalScoreInPack(int pack);

    /// Up to `kBoxCount`, which is the element after the last box in the menu's strip.
    static int getLastPack();
    static void setLastPack(int pack);
    /// An index into `CANDIES`: the first skin when the store names none of them.
    static int getSelectedCandy();

    static int getDrawingUnlocked(int drawing);
    static void setDrawingUnlocked(int drawing, int value);
    static int getNewDrawingsCounter();
    static void setNewDrawingsCounter(int count);
    static void increaseNewDrawingsCounter();
    /// Adds 1 to a stored number, commits, and returns the new value.
    static int increaseCounter(NSString* key);

    static bool isFirstLaunch();
    static bool shouldPlayLevelScroll();
    static void disablePlayLevelScroll();

private:
    void fillEmptyStore();
    void adoptUnversionedStore();
    NSString* currentScoreHash();

    bool firstLaunch = false;
    bool playLevelScroll = false;
};
