// Parts of the application framework that have nothing to do on this platform.
#pragma once

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"

using CGRect = Rectangle;

class UIView : public NSObject {
public:
    // The frame is ignored. The cast is needed because the inherited `init` returns the base type.
    virtual UIView* initWithFrame(CGRect /*frame*/) { return static_cast<UIView*>(init()); }
};

class UIViewController : public NSObject {};

class AppUIViewController : public UIViewController {
public:
    // Returns its own type, which spares callers a cast.
    AppUIViewController* init() override { return this; }
};

class Accelerometer : public NSObject {
public:
    Accelerometer* init() override { return this; }

    // Requests are accepted and dropped, so callers need no check for the platform.
    virtual void startAccelerometerWithFrequencyuseFilteruseHighPassFilter(float, bool, bool) {}
    virtual void stopAccelerometer() {}
    virtual void setFilterFactor(float) {}
};

class Device {
public:
    // The answers are fixed: code that asks takes the path without network or game centre.
    static bool connectedToNetwork() { return false; }
    static int platform() { return 0; }
    static void disableDisplayDim(bool) {}
    static bool isGameCenterSupportEnabled() { return false; }
};
