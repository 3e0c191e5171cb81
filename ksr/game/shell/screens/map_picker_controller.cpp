/*
 * Loads a level's XML and passes the parsed document to the root controller, or asks the level
 * editor's server for its lists. `setAutoLoadMap` and `setNormalMode` choose between the two and
 * have to be called before `activate`, which starts the matching load. The loader's callback then
 * stores the outcome in `mapDelivered`, hands over a playable level and ends the picker.
 */
#include "ksr/game/shell/screens/map_picker_controller.h"

#include "ksr/engine/app/view.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/engine/scene/widgets/shape_elements.h"
#include "ksr/game/build_settings.h"
#include "ksr/game/play/level_file.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

MapPickerController* MapPickerController::initWithParent(ViewController* parentController) {
    ViewController::initWithParent(parentController);
    // Neither loader is autoreleased: the controller owns both until `dealloc` and is the delegate
    // of both.
    listLoader = (new XMLSaxLoader)->init();
    listLoader->turnOnCache();
    listLoader->delegate = this;
    mapLoader = (new XMLDomLoader)->init();
    mapLoader->turnOnCache();
    mapLoader->delegate = this;

    // An empty hook in this class. It is called from here and not from a constructor, so a
    // subclass's override does run.
    createPickerView();
    createWaitingView();
    setNormalMode();
    return this;
}

void MapPickerController::dealloc() {
    releaseAndClear(listLoader);
    releaseAndClear(mapLoader);
    releaseAndClear(autoLoadMap);
    releaseAndClear(mapsList);
    ViewController::dealloc();
}

void MapPickerController::createWaitingView() {
    View* view = autoreleased(new View)->initFullscreen();

    RectangleElement* background = autoreleased(new RectangleElement)->init();
    background->color = whiteRGBA;
    background->width = view->width;
    background->height = view->height;
    view->addChild(background);

    Text* label = Text::createWithFontandString(FONT_SMALL, NSS(U"Loading..."));
    label->anchor = label->parentAnchor = CENTER;
    view->addChild(label);

    addViewwithID(view, kWaitingView);
}

void MapPickerController::setNormalMode() {
    autoLoad = false;
    KSRRootController::shared()->setPicker(true);
}

// The name is retained because it is not used until the next activation, and again when the
// finished level is handed to the root.
void MapPickerController::setAutoLoadMap(NSString* name) {
    autoLoad = true;
    KSRRootController::shared()->setPicker(false);
    assignRetained(autoLoadMap, name);
}

void MapPickerController::activate() {
    ViewController::activate();
    if (autoLoad) {
        // No view is shown on this path; the waiting view belongs to the editor's mode.
        mapLoader->loadFromBundle(autoLoadMap);
    } else {
        loadList(true);
    }
}

void MapPickerController::loadList(bool maps) {
    listLoader->load(NSS(maps ? kEditorMapListAddress : kEditorImageListAddress));
    // Forgets the level chosen earlier, since a new list calls for a new choice.
    releaseAndClear(autoLoadMap);
    showView(kWaitingView);
}

// The map's address is the server's folder followed directly by `autoLoadMap`. For the two list
// buttons the comparison doubles as the argument: id 2 asks for maps, id 3 for images. Other ids
// do nothing.
void MapPickerController::onButtonPressed(int id) {
    if (id == PICKER_BUTTON_LOAD_MAP) {
        mapLoader->load(NSString::stringWithFormat(U"%@%@", kEditorMapsAddress, autoLoadMap));
        showView(kWaitingView);
    } else if (id == PICKER_BUTTON_LIST_MAPS || id == PICKER_BUTTON_LIST_IMAGES) {
        loadList(id == PICKER_BUTTON_LIST_MAPS);
    }
}

// The loader's own success flag is ignored; `isPlayableLevel` decides from the document alone. If
// it refuses, the root's setters are skipped.
void MapPickerController::xmlLoaderFinishedWithfromwithSuccess(XMLNode* document,
                                                               NSString* /*name*/,
                                                               bool /*success*/) {
    if (autoLoad) {
        KSRRootController::checkMapIsValid(mapLoader->data);
    }
    // Assigned on each load, so an earlier success cannot linger, and before `deactivate`, so the
    // result is already there when the picker ends.
    mapDelivered = isPlayableLevel(document);
    if (mapDelivered) {
        KSRRootController* root = KSRRootController::shared();
        root->setMap(document);
        root->setMapName(autoLoadMap);
        root->setMapsList(mapsList);
    }
    deactivate();
}
