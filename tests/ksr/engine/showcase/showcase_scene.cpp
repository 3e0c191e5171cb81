// A game of one screen that shows a little of everything the engine draws. Its two pictures are
// written by the test: "sheet.png", four squares of 40 in a row, and "font.png", all white.
#include "ksr/engine/app/application.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/app/view.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/host/flurry_api.h"
#include "ksr/engine/host/game_hooks.h"
#include "ksr/engine/particles/emitter_settings.h"
#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/engine/scene/timeline/timeline.h"
#include "ksr/engine/scene/widgets/button.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "ksr/engine/scene/widgets/scrollable_container.h"

namespace {

// The values are indices into `kResources`, so the two must keep the same order.
enum Resource : int { SHEET, FONT, RESOURCE_COUNT };
// The values are quad numbers in the sheet, so they follow its order from left to right.
enum Square : int { RED, GREEN, BLUE, YELLOW };

// Each quad is four numbers: x, y, width and height. The font has a single letter, "a", which is
// as wide as a space, 20, so that line widths can be worked out by hand.
const ResEntry kResources[RESOURCE_COUNT] = {
    {constantString(U"sheet.png"), RESOURCE_TEXTURE,
     constantString(U"<info format='0' filter='0'>"
                    "<quads>0,0,40,40,40,0,40,40,80,0,40,40,120,0,40,40</quads></info>")},
    {constantString(U"font.png"), RESOURCE_FONT,
     constantString(U"<info format='2' filter='0' charoff='0' lineoff='10' space='20'>"
                    "<quads>0,0,20,20</quads><chars>a</chars></info>")},
};

// Returns the element with its own type, so that it can be placed inside the call that adds it.
template <class Element>
Element* placed(Element* element, float x, float y) {
    element->x = x;
    element->y = y;
    return element;
}

Image* square(Square colour) {
    return Image_createWithResIDQuad(SHEET, colour);
}

Text* wrappedText() {
    Text* text = autoreleased(new Text)->initWithFont(fontWithResID(FONT));
    // "aa a" takes 80 of the 100 units. With another space and "aaa" it would need 160, so the
    // last word goes to a second line.
    text->setStringandWidth(NSS(U"aa a aaa"), 100);
    return text;
}

/// Moves and doubles in size during the first second.
Image* traveller() {
    Image* image = square(BLUE);
    // Position and scale run side by side in one timeline. After half a second x is 120 and the
    // scale 1.5, so the square is 60 wide around x = 140.
    image->addTimeline(Timeline::create(
        {positionKey({20, 160}, 0), positionKey({220, 160}, 1), scaleKey(1, 0), scaleKey(2, 1)}));
    image->playTimeline(0);
    return image;
}

/// Magenta particles flow 100 units to the right, where they die.
Particles* stream() {
    EmitterSettings settings;
    // At 30 a second and a life of one second about 30 particles are alive at a time, well within
    // the 64 allowed below.
    settings.rate = 30;
    settings.speed.base = 100;
    settings.life.base = 1;
    settings.size.base = 16;
    settings.colorAtBirth = settings.colorAtDeath = {1, 0, 1, 1};
    Particles* particles = autoreleased(new Particles)->initWithTotalParticles(64);
    applySettings(*particles, settings);
    // The texture belongs to the font, so the particles take a reference of their own.
    particles->texture = retained(fontWithResID(FONT)->texture);
    // Started last, once the settings and the texture are in place.
    particles->startSystem(0);
    return particles;
}

/// Two of its four squares show at a time, and it snaps to the first or the last two.
ScrollableContainer* strip(ScrollableContainerProtocol* listener) {
    // Four squares make a row 160 wide. The window shows 80, so the scroll runs from 0 to 80 and
    // the two points are its ends.
    HBox* row = autoreleased(new HBox)->initWithOffsetAlignHeight(0, TOP, 40);
    for (const Square colour : {RED, GREEN, BLUE, YELLOW}) {
        row->addChild(square(colour));
    }
    ScrollableContainer* window = autoreleased(new ScrollableContainer);
    window->initWithWidthHeightContainer(80, 40, row);
    window->turnScrollPointsOnWithCapacity(2);
    window->addScrollPointAtXY(0, 0);
    window->addScrollPointAtXY(80, 0);
    window->delegate = listener;
    return window;
}

// The view builds the whole scene in `init` and is also the listener of its button and its strip.
// It passes what it hears to the event log, which is where the test's script looks for it.
class ShowcaseView : public View, public ButtonDelegate, public ScrollableContainerProtocol {
public:
    View* init() override {
        View::init();
        Button* button = autoreleased(new Button);
        button->initWithUpElementDownElementandID(square(GREEN), square(YELLOW), 1);
        button->delegate = this;
        addChild(placed(square(RED), 20, 20));
        addChild(placed(wrappedText(), 100, 20));
        addChild(traveller());
        addChild(placed(button, 20, 320));
        addChild(placed(strip(this), 120, 400));
        addChild(placed(stream(), 40, 260));
        return this;
    }

    // The script waits for this exact word before it goes on, and for "reached 1" below, so
    // changing either text leaves it waiting.
    void onButtonPressed(int /*id*/) override { FlurryAPI::logEvent(NSS(U"pressed")); }

    // Points are numbered in the order they were added, so 1 is the one at 80.
    void scrollableContainerreachedScrollPoint(ScrollableContainer*, int point) override {
        FlurryAPI::logEvent(NSString::stringWithFormat(U"reached %d", point));
    }
};

/// The menu key stops time, so that two frames can be compared.
class ShowcaseScreen : public ViewController {
public:
    void update(float delta) override {
        // Time is held back here and drawing is not touched, so the frozen scene can still be
        // drawn again after a pause and compared.
        if (!m_frozen) {
            ViewController::update(delta);
        }
    }

    // The value of the assignment is also the answer to the caller. Nothing clears the flag, so a
    // second press does not start time again.
    bool menuButtonPressed() override { return m_frozen = true; }

private:
    bool m_frozen = false;
};

class ShowcaseApp : public Application {
public:
    void applicationDidFinishLaunching(UIApplication* application) override {
        Application::applicationDidFinishLaunching(application);
        // The list has to be set before anything is loaded from it, and both resources are loaded
        // before the view is made, because its `init` already uses the squares and the font.
        sharedResourceMgr()->setResList(kResources, RESOURCE_COUNT);
        sharedResourceMgr()->loadResource(SHEET);
        sharedResourceMgr()->loadResource(FONT);

        RootController* root = sharedRootController();
        ViewController* screen = autoreleased(new ShowcaseScreen)->initWithParent(root);
        // The view is added under the number that `showView` asks for at the end, and the screen
        // is a child of the root before it is activated.
        screen->addViewwithID(autoreleased(new ShowcaseView)->init(), 0);
        root->addChildwithID(screen, CHILD_MENU);
        root->activateChild(CHILD_MENU);
        screen->showView(0);
    }
};

// Runs while the program's globals are initialised, which puts the hook in place without a call
// from elsewhere. The constant exists for that effect and is never read.
[[maybe_unused]] const bool hooksInstalled = [] {
    GameHooks hooks;
    hooks.createApplication = []() -> Application* { return new ShowcaseApp; };
    installGameHooks(hooks);
    return true;
}();

}  // namespace
