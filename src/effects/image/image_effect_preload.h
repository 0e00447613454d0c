#pragma once
// Every shader and packaged texture the image effects may use, made ready before a song starts: a shader
// compiled on the first frame of an effect would stall that frame (tens of milliseconds on a software
// renderer), mid-song.

#include <span>
#include <string_view>

class ImageEffectPreload {
public:
    // The shader names of every image-effect component.
    static std::span<const std::string_view> ShaderNames();
    // Compiles them and loads the effect textures; true when every shader runs on this device.
    static bool Run();
};
