// The backdrops of the careers' scenes, and the change from one to another.
#pragma once

#include <memory>

class CGxPZxMgr;

/// Takes an `EventArt::Backdrop`.
void drawBackdrop(int backdrop);

class CScEffect {
public:
    CScEffect(CGxPZxMgr* package, int from, int to, int front, int back)
        : m_package(package), m_from(from), m_to(to), m_front(front), m_back(back) {}
    virtual ~CScEffect() = default;

    /// Frames count on from the front half into the back half.
    virtual void DrawFront(int frame) = 0;
    virtual void DrawBack(int frame) = 0;

protected:
    CGxPZxMgr* m_package;
    int m_from;
    int m_to;
    int m_front;
    int m_back;
};

/// Darkens the old backdrop, and brightens the new.
class CScBaseEffect1 : public CScEffect {
public:
    using CScEffect::CScEffect;

    void DrawFront(int frame) override;
    void DrawBack(int frame) override;

private:
    void drawBehindCurtain(int backdrop, int level) const;
};

class CScEffectFactory {
public:
    static constexpr int kCurtain = 1;

    /// Null for an unknown kind.
    static std::unique_ptr<CScEffect> Create(int kind, int from, int to, int front, int back,
                                             CGxPZxMgr* package);
};
