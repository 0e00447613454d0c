/*
 * Finds the scene's camera preview through the toolkit's singleton lookup.
 */
#include "frontend/kiosk/webcam_capture.h"

#include "toolkit/base/scene_singleton.h"

WebcamCapture* WebcamCapture::Instance() {
    return KestradToolbox::SceneSingleton<WebcamCapture>::Find();
}
