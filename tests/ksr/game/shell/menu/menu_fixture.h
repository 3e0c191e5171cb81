// The game with blank pictures, and ways to find and press what its menus show.
#pragma once

#include <gmock/gmock.h>

#include "ksr/engine/app/view.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/engine/scene/widgets/toggle_button.h"
#include "ksr/game/shell/catalogue/boxes.h"
#include "ksr/game/shell/menu/elements/popup.h"
#include "ksr/game/shell/menu/elements/touch_elements.h"
#include "ksr/game/shell/menu/menu_controller.h"
#include "tests/support/ksr/blank_game.h"

class MenuFixture : public testing::Test, public support::BlankGame {
protected:
    /// The visible elements of a kind, in the order in which they are drawn.
    template <class Kind>
    static std::vector<Kind*> all(BaseElement* element = menuScreen().activeView()) {
        std::vector<Kind*> found;
        if (auto* match = dynamic_cast<Kind*>(element)) {
            found.push_back(match);
        }
        for (BaseElement* child : element->getChilds()->each<BaseElement>()) {
            if (child->visible) {
                const std::vector<Kind*> below = all<Kind>(child);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }

    static std::vector<std::string> texts(BaseElement* element = menuScreen().activeView()) {
        std::vector<std::string> shown;
        for (Text* text : all<Text>(element)) {
            shown.push_back(text->getString()->utf8());
        }
        return shown;
    }

    static int view() { return menuScreen().activeViewId; }

    static std::string levelKey(const std::string& prefix, int box, int level) {
        return prefix + "_" + std::to_string(box) + "_" + std::to_string(level);
    }

    /// Stops at the main menu, with an empty record of calls.
    void open() {
        launch();
        frame();
        takeCalls();
    }

    /// Like `open`, on a store that a first launch has filled and `progress` has then changed.
    void openWith(const support::PreferenceStore& progress) {
        start();
        destroy();
        for (const auto& [key, value] : progress) {
            store[key] = value;
        }
        open();
    }

    /// Until the change of view is over and the new one has been drawn.
    void settle() {
        frame();
        ASSERT_TRUE(runUntil([] { return !root().isTransitionRunning(); }, 2000));
        frame();
    }

    void tapOn(const BaseElement* element) {
        tap({element->drawX + element->width / 2, element->drawY + element->height / 2});
        settle();
    }

    /// With a finger, on the topmost button of that id.
    template <class Kind = Button>
    void press(int id) {
        const Kind* topmost = nullptr;
        for (const Kind* button : all<Kind>()) {
            topmost = button->buttonID == id ? button : topmost;
        }
        ASSERT_NE(topmost, nullptr) << "no button " << id;
        tapOn(topmost);
    }

    void pressBack() {
        EXPECT_TRUE(back());
        settle();
    }
};
