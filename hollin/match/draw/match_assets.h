// The pictures and the one table that a match owns. Whatever is missing is simply not drawn.
#pragma once

#include "hollin/gamesys/data/typed_table.h"
#include "hollin/gfx/package/package_manager.h"
#include "hollin/match/match_records.h"

/// A sprite package that may be absent. Every operation is safe for any index.
class MatchPackage {
public:
    explicit MatchPackage(const char* fileName) : m_fileName(fileName) {}

    /// Loads the package and starts its animations looping. Only the first call after `release`
    /// reads the file, also when that fails, so it can be called on every frame.
    MatchPackage& load();
    /// Loads it afresh, in the colours of one palette of an MPL file.
    void loadRecoloured(const char* paletteFile, int palette);
    void release();
    bool isLoaded() const { return static_cast<bool>(m_package); }

    void drawImage(int index, int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0) const;
    void drawFrame(int index, int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0) const;
    void drawAnimation(int index, int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0) const;
    /// Draws an animation, then advances it.
    void playAnimation(int index, int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0);
    void advance(int animation);
    void advanceAll();
    void rewind(int animation);

    /// Null, 0 or empty when there is no such item.
    CGxPZxAni* animation(int index) const;
    int imageWidth(int index) const;
    int imageHeight(int index) const;
    int frameWidth(int index) const;
    /// A layout box of a frame.
    TGXRECT box(int frame, int index) const;

private:
    void adopt(CGxPZxMgr* package);
    CGxPZxBitmap* image(int index) const;
    CGxPZxFrame* frame(int index) const;

    const char* m_fileName;
    Ref<CGxPZxMgr> m_package;
    bool m_loadTried = false;
};

/// The small and the large flag of both teams.
class TeamFlags {
public:
    /// Takes rows of the team table. A team that plays itself has one pair of frames.
    void load(PerTeam<int> teamRows);
    void release() { m_flags = {}; }

    void drawSmall(int team, int x, int y) const;
    void drawLarge(int team, int x, int y) const;

private:
    struct Pair {
        Ref<CGxPZxFrame> small;
        Ref<CGxPZxFrame> large;
    };

    PerTeam<Pair> m_flags;
};

struct MatchAssets {
    /// Loads the table on first use. It is empty when its file is missing.
    const TZXLLoader& loadTutorialTable();
    /// Frees everything.
    void release() { *this = {}; }

    // The set-up loads these,
    MatchPackage ground{"ground.pzx"};
    MatchPackage ui{"gameui.pzx"};
    MatchPackage effects{"gameeff.pzx"};
    MatchPackage letters{"raceFont.pzx"};
    MatchPackage touch{"gametouch.pzx"};
    TeamFlags flags;
    // an ace's special shot this one,
    MatchPackage cutIn{"herocutin.pzx"};
    // and the drawing these, when it first needs them.
    MatchPackage panels{"gameinmenu.pzx"};
    MatchPackage pauseMenu{"gamemenu.pzx"};
    MatchPackage pad{"gamedpad.pzx"};
    MatchPackage tutorial{"tutorial.pzx"};
    TZXLLoader tutorialTable;
};
