/*
 * Keeps page layouts in numbered slots and popups on a stack. CreatePopup assembles a popup from
 * objects and puts it on top; only the top one is drawn, and it takes no input until enough draws
 * have opened it. Keys, pointer presses and the timer all pass through route, which removes the
 * popup when its answer is other than kNoAnswer. One timer serves the whole stack and remembers
 * the popup it was set for.
 */
#include "hollin/gamesys/widgets/ui_manager.h"

#include <algorithm>

#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/text/markup_text.h"
#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/mc/key_codes.h"
#include "hollin/platform/runtime/resources.h"

namespace {

constexpr uint32_t kTimedPopupMs = 3000;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 15;
// Five more than a button's height, which leaves that gap between the buttons and the popup's
// lower edge.
constexpr int kButtonRowHeight = 20;

uint32_t darkGrey() {
    return MC_grpGetPixelFromRGB(52, 49, 52);
}

uint32_t lightGrey() {
    return MC_grpGetPixelFromRGB(160, 160, 160);
}

bool hasButtons(PopupType type) {
    return type == POPUP_TYPE_OK || type == POPUP_TYPE_YES_NO;
}

const char* either(const char* label, const char* usual) {
    return label != nullptr ? label : usual;
}

// Each label is added after its button, so that it is drawn over it even when the button is
// highlighted. Labels do not count as buttons, so YES is 0 and NO is 1.
void addButtons(CGsUIPopupUI& popup, PopupType type, int x, int top, int w, const PopupLook& look) {
    const auto add = [&](int left, int labelShift, const char* label, uint32_t line,
                         uint32_t fill) {
        popup.AddObj(POPUP_OBJ_BUTTON, left, top, kButtonWidth, kButtonHeight, nullptr, line, fill)
            ->m_style = look.style;
        popup.AddObj(POPUP_OBJ_TEXT, left + labelShift, top + 3, kButtonWidth, kButtonHeight, label,
                     kPixelBlack, darkGrey());
    };
    if (type == POPUP_TYPE_OK) {
        add(x + (w - kButtonWidth) / 2, 0, either(look.firstLabel, "!C!c000000OK"), lightGrey(),
            darkGrey());
    } else {
        const int middle = x + w / 2;
        // The pair leaves 3 pixels on each side of the middle: with the middle at 70, the buttons
        // span 27 to 67 and 73 to 113.
        add(middle - 43, -1, either(look.firstLabel, "!C!cFFFFFFYES"), kPixelBlack, lightGrey());
        add(middle + 3, 1, either(look.secondLabel, "!C!cFFFFFFNO"), kPixelBlack, lightGrey());
    }
    // Popups without buttons do not get here and keep kNoButton, which RunKeyFunc and ClosePopup
    // test for.
    popup.m_selected = look.selected;
}

int heightNeeded(PopupType type, int w, const char* text) {
    constexpr int kAuto = CGsStringBBF::kAuto;
    const int frame = hasButtons(type) ? 10 + kButtonRowHeight : 10;
    if (text == nullptr) {
        return frame;
    }
    tagGsBBFDrawInfo layout;
    CGsStringBBF(true).DrawBBF(text, 0, 0, w - 16, kAuto, kAuto, 0, kAuto, &layout);
    // A text 24 high needs 24 + 5 + 30 = 59 with buttons and 39 without.
    return layout.height + 5 + frame;
}

}  // namespace

CGsUIMgr::CGsUIMgr(int count, const char* const* names)
    : m_names(names), m_layouts(std::max(count, 0)) {}

std::unique_ptr<CGsUIObj> CGsUIMgr::CreateUI(const char* resourceName, CGxPZxMgr* package) {
    int size = 0;
    const KnlBuffer file(GcxLoadResData(resourceName, &size));
    auto layout = std::make_unique<CGsUIObj>();
    layout->m_package = package;
    const bool loaded = layout->Load(file.get(), size, CGsGraphics::instance().GetTopRows());
    return loaded ? std::move(layout) : nullptr;
}

CGsUIObj* CGsUIMgr::CreateUI(int index, CGxPZxMgr* package) {
    char name[128] = {};
    if (!exists(index) || MC_knlSprintk(name, "%s.gui", m_names[index]) != 0) {
        return nullptr;
    }
    // The new layout is loaded before the slot's old one is destroyed, and a failed load leaves
    // the slot empty. Pointers to the old layout are invalid from here on.
    m_layouts[index] = CreateUI(name, package);
    return m_layouts[index].get();
}

// The emptied slot may still be the selected one; CurrentUI is then null.
void CGsUIMgr::DeleteUI(int index) {
    if (exists(index)) {
        m_layouts[index].reset();
    }
}

void CGsUIMgr::SelectUI(int index) {
    if (exists(index)) {
        m_current = index;
    }
}

int CGsUIMgr::CreatePopup(PopupType type, int x, int y, int w, int h, const PopupLook& look) {
    if (look.selected > 1) {
        return kNoPopup;
    }
    const auto popup = std::make_shared<CGsUIPopupUI>();
    popup->m_dimsScreen = look.dimsScreen;
    // The plane must be added first: it lies beneath the rest, and the opening animation takes its
    // box and fill. AddObj knows each kind used here, so its result is not tested for null.
    popup->AddObj(POPUP_OBJ_PLANE, x, y, w, h, nullptr, look.lineColor, look.fillColor)->m_style =
        look.style;
    if (look.icon != nullptr) {
        // The icon overhangs the top edge with only its lowest 5 pixels inside: at y 100, a height
        // of 20 spans 85 to 105. Only the pointer is kept, so the bitmap must outlive the popup.
        popup->AddObj(POPUP_OBJ_IMAGE, x + 8, y + 5 - look.icon->GetHeight(), look.icon->GetWidth(),
                      look.icon->GetHeight(), look.icon, 0, 0);
    }
    const int textHeight = hasButtons(type) ? h - kButtonRowHeight : h;
    if (hasButtons(type)) {
        addButtons(*popup, type, x, y + textHeight, w, look);
    }
    if (look.text != nullptr) {
        popup
            ->AddObj(POPUP_OBJ_TEXT_PLANE, x + 4, y + 4, w - 8, textHeight - 8, nullptr,
                     kPixelBlack, darkGrey())
            ->m_style = look.style;
        // With an unbounded height the text gets no scroller, so the popup itself has to be high
        // enough, which kFitHeight sees to.
        popup->AddObj(POPUP_OBJ_TEXT, x + 8, y + 8, w - 15, CGsUIPopupObj::kUnbounded, look.text,
                      kPixelWhite, darkGrey());
    }
    m_popups.Add(popup);
    // This has to follow Add, since SetPopupTimer takes whichever popup is on top.
    if (type == POPUP_TYPE_TIMED) {
        SetPopupTimer();
    }
    return m_popups.GetCount() - 1;
}

int CGsUIMgr::CreatePopup(PopupType type, int w, int h, const PopupLook& look) {
    const CGsGraphics& graphics = CGsGraphics::instance();
    // The height is settled before the top is worked out from it: 59 on a screen 320 high gives
    // (320 - 59) / 2 = 130.
    const int height = h == kFitHeight ? heightNeeded(type, w, look.text) : h;
    return CreatePopup(type, (graphics.GetScreenWidth() - w) / 2,
                       (graphics.GetScreenHeight() - height) / 2, w, height, look);
}

CGsUIPopupUI* CGsUIMgr::topPopup() const {
    return m_popups.IsEmpty() ? nullptr : m_popups[m_popups.GetCount() - 1].get();
}

void CGsUIMgr::DrawPopup() const {
    if (CGsUIPopupUI* popup = topPopup()) {
        // The rectangles already hold screen positions, and CheckInButton compares presses with
        // them directly, so another origin would draw the buttons away from where they are
        // pressed.
        popup->Draw(0, 0);
    }
}

template <class Input>
int CGsUIMgr::route(Input input) {
    if (topPopup() == nullptr || !topPopup()->isOpen()) {
        return CGsUIPopupUI::kNoAnswer;
    }
    const int place = m_popups.GetCount() - 1;
    // The shared reference keeps the popup alive while its own method runs, and the place and
    // reference together show afterwards whether it is still where it was.
    const std::shared_ptr<CGsUIPopupUI> popup = m_popups[place];
    const int answer = input(*popup);
    // The callback may have opened another popup, or deleted this one.
    if (answer != CGsUIPopupUI::kNoAnswer && place < m_popups.GetCount() &&
        m_popups[place] == popup) {
        // If the callback has put another popup on top, the timer may now be that one's and is
        // left running.
        if (popup.get() == topPopup()) {
            m_timer.Cancel();
        }
        m_popups.Remove(place);
    }
    return answer;
}

int CGsUIMgr::PopupKeyProcess(int key) {
    return route([key](CGsUIPopupUI& popup) { return popup.RunKeyFunc(key); });
}

int CGsUIMgr::PopupPointerProcess(TGXPOINT point) {
    return route([point](CGsUIPopupUI& popup) { return popup.RunPointerPressFunc(point); });
}

// The timer runs on; if the removed popup was the timed one, ClosePopup finds it gone and does
// nothing.
void CGsUIMgr::DeletePopup() {
    m_popups.Remove(m_popups.GetCount() - 1);
}

void CGsUIMgr::DeletePopupAll() {
    m_popups.Clear();
    m_timer.Cancel();
}

void CGsUIMgr::SetPopupTimer() {
    m_timedPopup = m_popups.IsEmpty() ? nullptr : m_popups[m_popups.GetCount() - 1];
    m_timer.Set(kTimedPopupMs, ClosePopup, this);
}

void CGsUIMgr::ClosePopup(void* manager) {
    auto& self = *static_cast<CGsUIMgr*>(manager);
    const std::shared_ptr<CGsUIPopupUI> timed = self.m_timedPopup.lock();
    if (timed == nullptr || timed.get() != self.topPopup()) {
        return;
    }
    // For a popup with a selection, running out of time acts like pressing select: the callback is
    // told, and may answer kNoAnswer to keep it open.
    self.route([](CGsUIPopupUI& popup) {
        // A popup without buttons never answers select, and would stay for good.
        return popup.m_selected == CGsUIPopupUI::kNoButton ? 0 : popup.RunKeyFunc(MC_KEY_SELECT);
    });
}

void GsUIDrawMenuFrame(int ui, CGxPZxFrame* frame, int page, int x, int y, bool useUI) {
    if (!useUI) {
        if (frame != nullptr) {
            frame->Draw(x, y);
        }
        return;
    }
    CGsUIMgr& manager = CGsUIMgr::instance();
    // The selection outlasts this call, so it also changes what CurrentUI returns elsewhere.
    manager.SelectUI(ui);
    if (CGsUIObj* layout = manager.CurrentUI()) {
        layout->setCurrentPage(page);
        layout->Draw(x, y, CGsUIObj::kCurrentPage, true, false);
    }
}
