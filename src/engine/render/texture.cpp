/*
 * Keeps texture pixels and sampling settings in memory and turns them into GL objects on demand.
 * The setters store values and raise a dirty flag; Handle() later makes the GL calls, uploading
 * before it applies sampling because an upload marks sampling as pending again. Handle() also
 * compares gl::Generation() with the stored one, so names from a lost context are dropped and
 * rebuilt. Render textures take the same path through their own Upload(), which adds a framebuffer
 * and has no stored pixels to restore.
 */
#include "engine/render/texture.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {

std::unique_ptr<Texture> Texture::FromImage(Image image, std::string name) {
    std::unique_ptr<Texture> texture(new Texture);
    texture->name = std::move(name);
    texture->SetPixels(std::move(image));
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name) {
    // Signs are tested before the cast, since a negative width would become a huge size_t. The
    // match must be exact: 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("Texture {}: {} bytes do not make {} x {} RGBA pixels", name, rgba.size(), width, height);
        return nullptr;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(rgba.begin(), rgba.end());
    return FromImage(std::move(image), std::move(name));
}

std::unique_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path) {
    auto image = Image::LoadPng(path);
    if (!image) return nullptr;
    return FromImage(std::move(*image), path.stem().string());
}

Texture& Texture::White() {
    // Needs no context: the GL texture waits for the first Handle().
    static std::unique_ptr<Texture> white = FromImage(Image(1, 1, Color::White()), "White");
    return *white;
}

Texture::~Texture() {
    DeleteHandle();
}

void Texture::SetFilter(FilterMode filter) {
    filter_ = filter;
    samplingDirty_ = true;
}

void Texture::SetWrap(WrapMode wrap) {
    wrap_ = wrap;
    samplingDirty_ = true;
}

void Texture::SetPixels(Image image) {
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    pixelsDirty_ = true;
}

void Texture::DeleteHandle() const {
    // A name from an older generation is just forgotten, because in the current context the same
    // number may belong to another texture.
    if (handle_ && gl::Available() && generation_ == gl::Generation()) glDeleteTextures(1, &handle_);
    handle_ = 0;
}

unsigned Texture::Handle() const {
    if (!gl::Available()) return 0;
    if (generation_ != gl::Generation()) {
        handle_ = 0;  // made on a context that is gone
        generation_ = gl::Generation();
        pixelsDirty_ = samplingDirty_ = true;
    }
    if (!handle_ || pixelsDirty_) Upload();
    if (samplingDirty_) ApplySampling();
    return handle_;
}

void Texture::Upload() const {
    if (!handle_) glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // With no pixels, one white texel is uploaded so that Handle() still yields a texture that can
    // be sampled.
    if (image_.Empty()) {
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    } else {
        // GL's first row is the bottom one.
        Image flipped = image_;
        flipped.FlipVertically();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     flipped.pixels.data());
    }
    pixelsDirty_ = false;
    // A new GL texture starts with a minifying filter that expects mipmaps, and none are made
    // here, so it stays incomplete until ApplySampling() sets the filter.
    samplingDirty_ = true;
    gl::CheckError("texture upload");
}

void Texture::ApplySampling() const {
    glBindTexture(GL_TEXTURE_2D, handle_);
    const GLint filter = filter_ == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrap_ == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    samplingDirty_ = false;
}

RenderTexture::RenderTexture(int width, int height, bool depth, std::string name) : depth_(depth) {
    this->name = std::move(name);
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

RenderTexture::~RenderTexture() {
    // Runs before ~Texture(), which deletes the colour texture under the same generation test.
    if (gl::Available() && generation_ == gl::Generation()) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    }
}

void RenderTexture::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    // The next Handle() reallocates the storage, while Width() and Height() report the new size at
    // once.
    pixelsDirty_ = true;
}

void RenderTexture::Upload() const {
    if (!handle_) {
        glGenTextures(1, &handle_);
        // After a context change these names are as stale as the texture's, so they are zeroed to
        // be generated again below.
        framebuffer_ = depthBuffer_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    // Handle() may be called while another target is bound, so the current framebuffer is saved
    // here and put back after the attachments are made.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
    if (depth_) {
        if (!depthBuffer_) glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render texture {} ({} x {}) is incomplete", name, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    pixelsDirty_ = false;
    samplingDirty_ = true;
    gl::CheckError("render texture");
}

unsigned RenderTexture::Framebuffer() const {
    // Handle() must run first: it creates framebuffer_, or replaces it after a context change.
    if (!Handle()) return 0;
    return framebuffer_;
}

Image RenderTexture::ReadPixels() const {
    Image image;
    const unsigned fb = Framebuffer();
    if (!fb) return image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    // RGBA rows are a multiple of four bytes, which suits GL's default pack alignment, so the
    // buffer needs no row padding. The bottom row comes first, hence the flip below.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    image.FlipVertically();
    return image;
}

}  // namespace engine
