#pragma once
// The camera preview of the kiosk's panel, the scene's one (found on first use). The stand's camera is not
// read: the preview shows the panel's own picture, so starting and stopping it changes nothing.

#include "engine/core/component.h"

class WebcamCapture : public engine::Component {
public:
    // The preview of the scene, or nullptr when it has none.
    static WebcamCapture* Instance();

    void StopPreview() {}
    void PlayPreview() {}
};
