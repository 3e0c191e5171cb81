// One popup: its objects, its opening animation and its selected button.
#pragma once

#include <memory>

#include "hollin/gamesys/array.h"
#include "hollin/gamesys/widgets/popup_objects.h"

class CGsUIPopupUI {
public:
    /// The popup stays open.
    static constexpr int kNoAnswer = -1;
    static constexpr int kNoButton = -1;
    /// The callback's codes, besides the back key: these with a button's number or a spinner's
    /// value.
    static constexpr int kButtonConfirmed = 0x30000;
    static constexpr int kCountChanged = 0x50000;

    using Callback = int (*)(void* userData, int code);

    virtual ~CGsUIPopupUI() = default;

    /// `content` is the text, the format or the sprite. A spinner takes its value and maximum, and
    /// a formatted number its value, in the places of the colours. Null for an unknown kind.
    CGsUIPopupObj* AddObj(int kind, int x, int y, int w, int h, const void* content,
                          uint32_t lineColor, uint32_t fillColor);
    CGsUIPopupObj* SearchObj(int kind) const;
    /// `index` receives its place among all objects.
    CGsUIPopupButton* GetSelectButton(int* index) const;
    int CheckInButton(TGXPOINT point) const;

    int RunKeyFunc(int key);
    int RunPointerPressFunc(TGXPOINT point);

    virtual void Draw(int x, int y);
    /// False, drawing nothing, once the popup is open.
    bool DrawCreateAni();
    bool isOpen() const { return m_openingStep >= kOpen; }

    Callback m_callback = nullptr;
    void* m_userData = nullptr;
    int m_selected = kNoButton;  ///< Counted among the buttons.
    bool m_dimsScreen = false;
    bool m_digitsSelect = false;  ///< The four corner digits confirm the first four buttons.

private:
    static constexpr int kOpen = 6;

    int answer(int code, int otherwise) const;
    bool offerToObjects(int key);

    CGsArray<std::unique_ptr<CGsUIPopupObj>> m_objects;
    int m_openingStep = 0;
    int m_buttonCount = 0;
};
