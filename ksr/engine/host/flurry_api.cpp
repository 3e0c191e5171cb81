/*
 * Forwards analytics events to a Java object through JavaService. initFlurryJni attaches it, and
 * the signatures must match the Java methods exactly, or the call is dropped.
 */
#include "ksr/engine/host/flurry_api.h"

#include "ksr/engine/host/java_service.h"

namespace {

JavaService flurry;

}  // namespace

void initFlurryJni(jobject analytics) {
    flurry.attach(analytics);
}

void FlurryAPI::logEvent(NSString* event) {
    flurry.call("logEvent", "(Ljava/lang/String;)V", event);
}

void FlurryAPI::logEventwithLavelParameter(NSString* event, NSString* name, NSString* value) {
    flurry.call("logEventwithLavelParameter",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", event, name, value);
}
