// Banners, web pages and leaving the application: the rest of the shell's loader object.
#pragma once

#include <jni.h>

class NSString;

void initAndroidJni(jobject loader);

class AndroidAPI {
public:
    static void showBanner();
    static void hideBanner();
    /// The shell answers later, with `videoBannerFinished`.
    static void showVideoBanner();
    static void exitApp();
    static void openUrl(NSString* url);
};

// This platform never asks the player for a review.
void initReviewRequest(int days);
bool reviewRequestShouldShow();
void doReviewRequest(NSString* title, NSString* text);
