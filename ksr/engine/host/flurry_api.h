// Analytics events. A shell need not offer this service; the calls then do nothing.
#pragma once

#include <jni.h>

class NSString;

void initFlurryJni(jobject analytics);

class FlurryAPI {
public:
    static void logEvent(NSString* event);
    static void logEventwithLavelParameter(NSString* event, NSString* name, NSString* value);
};
