#pragma once
// Textures: RGBA images on the GPU, and render textures that cameras and image effects draw into.
//
// Texture coordinates have their origin at the bottom-left of the image. A texture keeps its pixels in
// memory and uploads them when first drawn (so textures can be made before any graphics device exists, and
// survive a new device); a render texture lives on the GPU only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public Tracked {
public:
    // From pixels with rows from the top (as in image files).
    static std::unique_ptr<Texture> FromImage(Image image, std::string name = {});
    static std::unique_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                               std::string name = {});
    // nullptr after a logged error naming the file when it is missing or undecodable.
    static std::unique_ptr<Texture> LoadPng(const std::filesystem::path& path);
    // A one-pixel opaque white texture, shared; what untextured draws sample.
    static Texture& White();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    std::string name;

    int Width() const { return width_; }
    int Height() const { return height_; }
    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap);

    // The pixels kept in memory (empty for render textures).
    const Image& Pixels() const { return image_; }
    // Replaces the pixels (and the size); uploaded at the next draw.
    void SetPixels(Image image);

    virtual bool IsRenderTexture() const { return false; }

    // The GL texture name, uploading first if needed. Only with a current graphics device.
    unsigned Handle() const;

protected:
    Texture() = default;
    void DeleteHandle() const;
    virtual void Upload() const;
    void ApplySampling() const;

    int width_ = 0;
    int height_ = 0;
    FilterMode filter_ = FilterMode::Point;
    WrapMode wrap_ = WrapMode::Clamp;
    Image image_;
    mutable unsigned handle_ = 0;
    mutable unsigned generation_ = 0;  // of the context the handle belongs to
    mutable bool pixelsDirty_ = true;
    mutable bool samplingDirty_ = true;
};

// A colour target (RGBA, 8 bits a channel) with an optional 24-bit depth buffer, point-filtered unless set
// otherwise.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool depth = true, std::string name = {});
    ~RenderTexture() override;

    bool HasDepth() const { return depth_; }
    // Changes the size; the contents are lost.
    void Resize(int width, int height);
    bool IsRenderTexture() const override { return true; }

    // The GL framebuffer, created with its attachments on first use.
    unsigned Framebuffer() const;
    // The colour as an image, rows from the top.
    Image ReadPixels() const;

private:
    void Upload() const override;

    bool depth_ = true;
    mutable unsigned framebuffer_ = 0;
    mutable unsigned depthBuffer_ = 0;
};

}  // namespace engine
