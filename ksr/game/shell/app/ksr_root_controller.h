// The flow between the game's screens, and what they share about the level being played.
#pragma once

#include <initializer_list>

#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/host/game_hooks.h"

class MenuController;
class NSData;
class XMLNode;

class KSRRootController : public RootController {
public:
    /// Loads the start-up pictures at once, so the resource manager must exist.
    KSRRootController* initWithParent(ViewController* parentController) override;
    void dealloc() override;
    void activate() override;
    /// Decides which screen comes next, and frees and queues its packs.
    void onChildDeactivated(int id) override;

    // The three objects are retained, and may be null.
    virtual void setMap(XMLNode* document);
    virtual XMLNode* getMap() { return map; }
    virtual NSString* getMapName() { return mapName; }
    virtual void setMapName(NSString* name);
    virtual void setMapsList(DynamicArray* names);
    virtual DynamicArray* getMapsList() { return mapsList; }

    virtual void setPack(int newPack) { pack = newPack; }
    virtual int getPack() { return pack; }
    virtual void setLevel(int newLevel) { level = newLevel; }
    virtual int getLevel() { return level; }
    /// Whether levels come from the editor's server.
    virtual void setPicker(bool isPicking) { picker = isPicking; }
    virtual bool isPicker() { return picker; }
    virtual void setSurvival(bool isSurviving) { survival = isSurviving; }
    virtual bool isSurvival() { return survival; }

    virtual void deleteMenu();
    virtual void disableGameCenter() {}
    virtual void enableGameCenter() {}

    static KSRRootController* shared();

    static void postAchievementName(NSString* id);
    /// Whether the next level starts with the creature's greeting.
    static void setShowGreeting(bool greet);
    static bool isShowGreeting();
    /// A level file or the stored scores failed their check. It holds for the rest of the run.
    static void setHacked();
    static bool isHacked();
    /// Compares the bytes of the current level's file with the digest that they should have.
    static void checkMapIsValid(NSData* data);

private:
    void onStartupEnded();
    void onMenuEnded();
    void onLoadingEnded();
    void onGameEnded();

    /// Makes a new menu controller and activates it on that view.
    MenuController* showMenu(int view);
    void showLoading(std::initializer_list<const int*> packs, int next);

    NSString* mapName = nullptr;
    XMLNode* map = nullptr;
    int pack = 0;
    int level = 0;
    bool picker = false;
    bool survival = false;
    bool showGreeting = false;
    bool hacked = false;
    DynamicArray* mapsList = nullptr;
};
