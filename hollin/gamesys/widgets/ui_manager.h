// The widget toolkit's service: page layouts by name, and a stack of popups of which the top one
// is drawn and takes the input. The football game has message boxes of its own and creates none.
#pragma once

#include <memory>
#include <vector>

#include "hollin/gamesys/singleton.h"
#include "hollin/gamesys/widgets/popup_window.h"
#include "hollin/gamesys/widgets/ui_pages.h"
#include "hollin/platform/runtime/timer.h"

enum PopupType : int {
    POPUP_TYPE_PLAIN = 0,
    POPUP_TYPE_OK = 1,
    POPUP_TYPE_YES_NO = 2,
    POPUP_TYPE_TIMED = 3,  ///< Goes away by itself.
};

/// All of a popup but its place. Null texts and icons are left out, and null labels are the usual.
struct PopupLook {
    bool dimsScreen = false;
    const char* text = nullptr;
    uint8_t style = POPUP_STYLE_RAISED;
    uint32_t lineColor = 0;
    uint32_t fillColor = 0;
    int selected = 0;
    const char* firstLabel = nullptr;
    const char* secondLabel = nullptr;
    CGxPZxBitmap* icon = nullptr;
};

class CGsUIMgr : public CGsSingleton<CGsUIMgr> {
public:
    static constexpr int kNoPopup = -1;
    /// As a popup's height: what its text and buttons need.
    static constexpr int kFitHeight = -1;

    /// The names, which are those of ".gui" files without the ending, stay the caller's.
    CGsUIMgr(int count, const char* const* names);
    virtual ~CGsUIMgr() = default;

    /// Null when the file is missing or damaged.
    CGsUIObj* CreateUI(int index, CGxPZxMgr* package);
    static std::unique_ptr<CGsUIObj> CreateUI(const char* resourceName, CGxPZxMgr* package);
    void DeleteUI(int index);
    void SelectUI(int index);
    CGsUIObj* CurrentUI() const { return exists(m_current) ? m_layouts[m_current].get() : nullptr; }

    /// Both answer the popup's place in the stack. The second centres it.
    int CreatePopup(PopupType type, int x, int y, int w, int h, const PopupLook& look);
    int CreatePopup(PopupType type, int w, int h, const PopupLook& look);
    CGsUIPopupUI* topPopup() const;
    void DrawPopup() const;
    /// An answer other than `CGsUIPopupUI::kNoAnswer` has closed the top popup.
    int PopupKeyProcess(int key);
    int PopupPointerProcess(TGXPOINT point);
    void DeletePopup();
    void DeletePopupAll();
    /// Closes the top popup in three seconds, unless it has gone by then.
    void SetPopupTimer();
    static void ClosePopup(void* manager);

private:
    bool exists(int index) const { return static_cast<size_t>(index) < m_layouts.size(); }
    template <class Input>
    int route(Input input);

    const char* const* m_names;
    std::vector<std::unique_ptr<CGsUIObj>> m_layouts;
    int m_current = -1;
    /// Shared, so that a popup outlives its own callback deleting it.
    CGsArray<std::shared_ptr<CGsUIPopupUI>> m_popups;
    CGxTimer m_timer;
    /// The popup that was on top when the timer was set: the only one it may close.
    std::weak_ptr<CGsUIPopupUI> m_timedPopup;
};

/// Draws a page of a layout with its frame over it, or without `useUI` the given frame alone.
void GsUIDrawMenuFrame(int ui, CGxPZxFrame* frame, int page, int x, int y, bool useUI);
