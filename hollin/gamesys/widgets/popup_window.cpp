/*
 * Runs one popup: its list of objects, its opening animation and its selected button. Objects are
 * drawn in the order in which they were added, so a background must come first, and the first
 * object also gives the animation its box. Buttons are numbered among themselves, apart from their
 * places in the list, and m_selected holds such a number. Apart from the back key, a key is
 * offered to the objects before it can move or confirm the selection.
 */
#include "hollin/gamesys/widgets/popup_window.h"

#include <string_view>

#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/widgets/decorations.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

constexpr int kDimLevel = 5;
// A digit's position here is its button's number: '1' is 0, '3' is 1, '7' is 2 and '9' is 3.
constexpr std::string_view kButtonDigits = "1379";

// The cast is unchecked, so the content must point to exactly the sprite type that belongs to the
// kind.
template <class Shown, class Sprite>
std::unique_ptr<CGsUIPopupObj> showing(const void* sprite) {
    return std::make_unique<Shown>(static_cast<Sprite*>(const_cast<void*>(sprite)));
}

// Only text takes the size, because it measures itself while being constructed, before AddObj sets
// m_rect.
std::unique_ptr<CGsUIPopupObj> makeObject(int kind, int w, int h, const void* content, int first,
                                          int second) {
    const auto* text = static_cast<const char*>(content);
    switch (kind) {
        case POPUP_OBJ_PLANE:
            return std::make_unique<CGsUIPopupPlaneObj>();
        case POPUP_OBJ_TEXT_PLANE:
            return std::make_unique<CGsUIPopupTextPlaneObj>();
        case POPUP_OBJ_BUTTON:
            return std::make_unique<CGsUIPopupButton>();
        case POPUP_OBJ_TEXT:
            return std::make_unique<CGsUIPopupText>(text, w, h);
        case POPUP_OBJ_COUNT:
            return std::make_unique<CGsUIPopupCount>(first, second);
        case POPUP_OBJ_EDIT:
            return std::make_unique<CGsUIPopupEdit>(text, first);
        case POPUP_OBJ_IMAGE:
            return showing<CGsUIPopupImage, CGxPZxBitmap>(content);
        case POPUP_OBJ_FRAME:
            return showing<CGsUIPopupFrame, CGxPZxFrame>(content);
        case POPUP_OBJ_ANI:
            return showing<CGsUIPopupAni, CGxPZxAni>(content);
        default:
            return nullptr;
    }
}

}  // namespace

CGsUIPopupObj* CGsUIPopupUI::AddObj(int kind, int x, int y, int w, int h, const void* content,
                                    uint32_t lineColor, uint32_t fillColor) {
    // The alias is stored as a plain plane, so makeObject needs no case for it and SearchObj finds
    // it under POPUP_OBJ_PLANE.
    kind = kind == POPUP_OBJ_PLANE_ALIAS ? POPUP_OBJ_PLANE : kind;
    auto object =
        makeObject(kind, w, h, content, static_cast<int>(lineColor), static_cast<int>(fillColor));
    if (!object) {
        return nullptr;
    }
    const bool isNumber = kind == POPUP_OBJ_COUNT || kind == POPUP_OBJ_EDIT;
    object->m_kind = static_cast<EnumGsUIPopupObjType>(kind);
    object->m_rect = makeRect(x, y, w, h);
    // For these kinds the colour arguments carried numbers, which makeObject has already used, so
    // fixed colours take their place.
    object->m_lineColor = isNumber ? kPixelBlack : lineColor;
    object->m_fillColor = isNumber ? MC_grpGetPixelFromRGB(222, 222, 222) : fillColor;
    m_buttonCount += kind == POPUP_OBJ_BUTTON ? 1 : 0;
    m_objects.Add(std::move(object));
    return m_objects[m_objects.GetCount() - 1].get();
}

CGsUIPopupObj* CGsUIPopupUI::SearchObj(int kind) const {
    for (const auto& object : m_objects) {
        if (object->m_kind == kind) {
            return object.get();
        }
    }
    return nullptr;
}

CGsUIPopupButton* CGsUIPopupUI::GetSelectButton(int* index) const {
    for (int place = 0, button = 0; place < m_objects.GetCount(); ++place) {
        // The kind is tested first, so the count rises only at buttons. With a plane, a button, a
        // text and a button, selection 1 is found at place 3. kNoButton matches nothing, and the
        // index is then left unwritten.
        if (m_objects[place]->m_kind == POPUP_OBJ_BUTTON && button++ == m_selected) {
            if (index != nullptr) {
                *index = place;
            }
            return static_cast<CGsUIPopupButton*>(m_objects[place].get());
        }
    }
    return nullptr;
}

int CGsUIPopupUI::CheckInButton(TGXPOINT point) const {
    int button = 0;
    for (const auto& object : m_objects) {
        if (object->m_kind != POPUP_OBJ_BUTTON) {
            continue;
        }
        // The rectangle is taken without the origin that Draw adds, so the point must be relative
        // to that origin. Where buttons overlap, the one added first wins.
        if (CheckPointIn(object->m_rect, point)) {
            return button;
        }
        ++button;
    }
    return kNoButton;
}

int CGsUIPopupUI::answer(int code, int otherwise) const {
    return m_callback != nullptr ? m_callback(m_userData, code) : otherwise;
}

bool CGsUIPopupUI::offerToObjects(int key) {
    for (const auto& object : m_objects) {
        if (object->KeyPressed(key) != CGsUIPopupObj::kConsumed) {
            continue;
        }
        if (object->m_kind == POPUP_OBJ_COUNT) {
            // A value of 7 is reported as 0x50007. The callback's result is dropped, so it cannot
            // serve as an answer that closes the popup.
            answer(kCountChanged | static_cast<CGsUIPopupCount&>(*object).value(), kNoAnswer);
        }
        return true;
    }
    return false;
}

int CGsUIPopupUI::RunKeyFunc(int key) {
    if (key == MC_KEY_BACK) {
        return answer(key, key);
    }
    // Without a selection the objects are not offered the key either, so a spinner or scrolling
    // text works only while m_selected is set.
    if (m_selected == kNoButton || key == MC_KEY_NONE || offerToObjects(key)) {
        return kNoAnswer;
    }
    if (key == MC_KEY_SELECT) {
        // Button 1 reaches the callback as 0x30001; without a callback the answer is plain 1.
        return answer(kButtonConfirmed | m_selected, m_selected);
    }
    // The range is checked before the narrowing to char, which could turn a larger code such as
    // 0x131 into '1'.
    const size_t digit =
        key > 0 && key <= '9' ? kButtonDigits.find(static_cast<char>(key)) : std::string_view::npos;
    if (key == MC_KEY_RIGHT || key == MC_KEY_DOWN) {
        m_selected = m_selected + 1 < m_buttonCount ? m_selected + 1 : 0;
    } else if (key == MC_KEY_LEFT || key == MC_KEY_UP) {
        // Zero is replaced by the count before the step down, so with three buttons 0 goes to 2.
        m_selected = (m_selected > 0 ? m_selected : m_buttonCount) - 1;
    } else if (m_digitsSelect && digit != std::string_view::npos) {
        m_selected = static_cast<int>(digit);
        return answer(kButtonConfirmed | m_selected, kNoAnswer);
    }
    return kNoAnswer;
}

int CGsUIPopupUI::RunPointerPressFunc(TGXPOINT point) {
    const int button = CheckInButton(point);
    if (button == kNoButton) {
        return kNoAnswer;
    }
    // A press on another button only moves the selection there; a press on the selected one
    // confirms it.
    if (button == m_selected) {
        return answer(kButtonConfirmed | button, button);
    }
    m_selected = button;
    return kNoAnswer;
}

bool CGsUIPopupUI::DrawCreateAni() {
    if (isOpen()) {
        return false;
    }
    if (!m_objects.IsEmpty()) {
        const TGXRECT box = m_objects[0]->m_rect;
        GsUIDrawCreatePopup(CGsGraphics::instance(), box.x, box.y, box.w, box.h,
                            m_objects[0]->m_fillColor, m_openingStep);
    }
    // Steps 0, 2 and 4 are the opening, and the third call reaches kOpen, so the objects first
    // appear on the fourth draw.
    m_openingStep += 2;
    return true;
}

void CGsUIPopupUI::Draw(int x, int y) {
    const CGsGraphics& graphics = CGsGraphics::instance();
    // Dimming comes first, so that the opening animation and the finished popup both lie over it.
    // Without the effect's function the popup is drawn undimmed.
    if (m_dimsScreen && g_funcFadeOut16 != nullptr) {
        g_funcFadeOut16(0, 0, graphics.GetScreenWidth(), graphics.GetScreenHeight(), kDimLevel);
    }
    if (DrawCreateAni()) {
        return;
    }
    const CGsUIPopupButton* selected = GetSelectButton(nullptr);
    for (const auto& object : m_objects) {
        if (object.get() == selected) {
            selected->DrawSelect(x, y);
        } else {
            object->Draw(x, y, 0);
        }
    }
}
