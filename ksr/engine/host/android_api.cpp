/*
 * Forwards requests for banners, web pages and quitting to one Java object, naming the method and
 * its JNI signature. initAndroidJni supplies that object; until then the calls do nothing. The
 * review functions never reach Java.
 */
#include "ksr/engine/host/android_api.h"

#include "ksr/engine/host/java_service.h"

namespace {

JavaService shellLoader;

}  // namespace

void initAndroidJni(jobject loader) {
    shellLoader.attach(loader);
}

void AndroidAPI::showBanner() {
    shellLoader.call("showBanner", "()V");
}

void AndroidAPI::hideBanner() {
    shellLoader.call("hideBanner", "()V");
}

void AndroidAPI::showVideoBanner() {
    shellLoader.call("showVideoBanner", "()V");
}

void AndroidAPI::exitApp() {
    shellLoader.call("exitApp", "()V");
}

void AndroidAPI::openUrl(NSString* url) {
    shellLoader.call("loadUrl", "(Ljava/lang/String;)V", url);
}

void initReviewRequest(int /*days*/) {}

bool reviewRequestShouldShow() {
    return false;
}

void doReviewRequest(NSString* /*title*/, NSString* /*text*/) {}
