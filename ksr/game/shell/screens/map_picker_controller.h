// Reads the file of the level that the player chose and hands it to the root controller.
//
// Its other mode lists and loads maps from the level editor's server. Nothing is loaded from the
// network on this platform, so that mode never gets beyond its waiting screen.
#pragma once

#include "ksr/engine/app/view_controller.h"
#include "ksr/engine/foundation/data/xml_loader.h"
#include "ksr/engine/scene/widgets/button.h"

enum PickerButton : int {
    PICKER_BUTTON_LOAD_MAP = 1,
    PICKER_BUTTON_LIST_MAPS = 2,
    PICKER_BUTTON_LIST_IMAGES = 3,
};

class MapPickerController : public ViewController,
                            public ButtonDelegate,
                            public XMLDomLoaderDelegate {
public:
    static constexpr int kWaitingView = 1;

    /// It starts in the editor's mode.
    MapPickerController* initWithParent(ViewController* parentController) override;
    void dealloc() override;
    void activate() override;
    void onButtonPressed(int id) override;
    /// Ends the picker, whether or not the level can be played.
    void xmlLoaderFinishedWithfromwithSuccess(XMLNode* document, NSString* name,
                                              bool success) override;

    virtual void createPickerView() {}
    /// The editor's maps, or else its images.
    virtual void loadList(bool maps);
    /// The editor's mode.
    virtual void setNormalMode();
    /// The next activation reads this file of the application.
    virtual void setAutoLoadMap(NSString* name);

    /// False after a file that is missing or cannot be played. The root then keeps its old map.
    bool mapDelivered = false;

private:
    void createWaitingView();

    XMLSaxLoader* listLoader = nullptr;
    XMLDomLoader* mapLoader = nullptr;
    DynamicArray* mapsList = nullptr;
    NSString* autoLoadMap = nullptr;
    bool autoLoad = false;
};
