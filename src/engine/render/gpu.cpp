/*
 * Turns draw lists, meshes and full-screen copies into OpenGL ES calls. Bind sets the target
 * first, since Clear, clipping and DrawFullScreen read its viewport. Each draw then goes shader
 * pass by shader pass: Prepare, ApplyState, ApplyUniforms and an indexed draw. Lists and
 * full-screen quads share one streamed vertex array, while meshes bind their own buffers. Draw
 * calls and triangles are counted in the running frame's statistics.
 */
#include "engine/render/gpu.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_stats.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// Draws add to current; last holds the finished frame's totals, so readers of LastFrame don't see
// half-counted numbers.
RenderStats current, last;

GLenum CompareToGl(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never:
            return GL_NEVER;
        case CompareFunction::Less:
            return GL_LESS;
        case CompareFunction::Equal:
            return GL_EQUAL;
        case CompareFunction::LessEqual:
            return GL_LEQUAL;
        case CompareFunction::Greater:
            return GL_GREATER;
        case CompareFunction::NotEqual:
            return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual:
            return GL_GEQUAL;
        case CompareFunction::Always:
            return GL_ALWAYS;
    }
    // Reached only for a value outside the enumerators above.
    return GL_LEQUAL;
}

// The batch's own texture wins over the material's, and white is the fallback, so multiplying by
// the texture then leaves the colour unchanged.
const Texture& ResolveTexture(const DrawBatch& batch, const Material& material) {
    if (batch.texture) return *batch.texture;
    if (const Texture* t = material.MainTexture()) return *t;
    return Texture::White();
}

// GL rejects a glUniform call whose component count does not match the uniform's type, hence the
// switch. Narrower uniforms drop the trailing components: a vec2 gets x and y. Other types are
// left untouched.
void SetVectorUniform(const ShaderUniform& u, const Vec4& v) {
    switch (u.type) {
        case GL_FLOAT_VEC4:
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(u.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(u.location, v.x, v.y);
            break;
        case GL_FLOAT:
            glUniform1f(u.location, v.x);
            break;
        default:
            break;
    }
}
}  // namespace

RenderStats& RenderStats::Current() {
    return current;
}
const RenderStats& RenderStats::LastFrame() {
    return last;
}
// Called by the pipeline at the end of a frame.
void FinishRenderStats() {
    // The copy must come before the reset, or the frame's totals would be lost.
    last = current;
    current = {};
}

// GL names belong to the context they were made on, so a new generation replaces the whole object.
// Call it anew rather than keeping the reference, which dangles after a replacement. A context
// must be current, as the constructor makes GL calls.
Gpu& Gpu::Get() {
    static std::unique_ptr<Gpu> instance;
    if (!instance || instance->generation_ != gl::Generation()) instance.reset(new Gpu);
    return *instance;
}

Gpu::Gpu() : generation_(gl::Generation()) {
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &streamIbo_);
    // The vertex array records the attribute layout and the index buffer binding, so it has to be
    // bound before both are set up.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    constexpr GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    // Locations 0, 1 and 2 carry position, uv and colour. The offsets follow DrawVertex, so a
    // change to that struct's field types must be matched here and in the shaders' inputs.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    // DrawVertex has no fourth attribute, so location 3 reads this constant (0, 0, -1) for each
    // vertex. The constant is context state, not part of the vertex array.
    glDisableVertexAttribArray(3);
    glVertexAttrib3f(3, 0, 0, -1);
    glBindVertexArray(0);
}

// The target is remembered because Clear and the clip rectangles need its viewport offset later.
void Gpu::Bind(const DrawTarget& target) {
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
}

void Gpu::Clear(bool color, Color value, bool depth) {
    if (!color && !depth) return;
    // glClear ignores the viewport but obeys the scissor, so the scissor keeps the clear inside
    // this target's viewport and leaves other cameras' areas alone.
    glEnable(GL_SCISSOR_TEST);
    glScissor(target_.viewport.x, target_.viewport.y, target_.viewport.width, target_.viewport.height);
    GLbitfield mask = 0;
    if (color) {
        // Clears obey the write masks too. ApplyState may have left depth writes off, and without
        // the glDepthMask call below the depth clear would then do nothing.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(value.r, value.g, value.b, value.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepthf(1);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
}

// Sets blending, depth and culling in full on each call, so a pass does not depend on what the
// previous one left behind. `mirrored` says that the model matrix reverses the winding.
void Gpu::ApplyState(const RenderState& state, bool mirrored) {
    if (state.blend == BlendMode::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        switch (state.blend) {
            case BlendMode::Alpha:
                // Alpha has its own factors so that coverage accumulates properly. A source alpha
                // of 0.5 over an opaque target gives 0.5 + 1 * 0.5 = 1; using the source alpha as
                // a factor there too would give 0.25 + 0.5 = 0.75 and make the target translucent.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Premultiplied:
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                // Adds light but keeps the target's alpha, as Multiply does below.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
            case BlendMode::Multiply:
                glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
                break;
            case BlendMode::Off:
                break;
        }
    }
    // Disabling the depth test also stops depth writes in GL. A state that always passes but still
    // writes depth therefore has to keep the test enabled.
    if (state.zTest == CompareFunction::Always && !state.zWrite) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareToGl(state.zTest));
    }
    glDepthMask(state.zWrite ? GL_TRUE : GL_FALSE);
    if (state.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        // Clockwise faces are the front ones; a mirroring transform turns them over.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
}

// Walks the uniforms the program has and fills each by name, falling back to its type. Built-in
// names are tested first, so a material property called u_view or _Time is not consulted. The
// order matters: glUniform calls act on the program in use, so glUseProgram comes first.
void Gpu::ApplyUniforms(const ShaderPass& pass, const Material& material, const Texture& mainTexture,
                        const DrawView& view, const Mat4& model) {
    glUseProgram(pass.program);
    for (const ShaderUniform& u : pass.uniforms) {
        const std::string& name = u.name;
        if (u.type == GL_SAMPLER_2D) {
            // _MainTex comes from the caller because a batch may override the material's texture.
            // Other samplers ask the material, and a missing texture becomes white.
            const Texture* texture = name == "_MainTex" ? &mainTexture : material.GetTexture(name);
            if (!texture) texture = &Texture::White();
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.textureUnit));
            glBindTexture(GL_TEXTURE_2D, texture->Handle());
            continue;
        }
        if (name == "u_model") {
            glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(model));
        } else if (name == "u_view") {
            glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(view.view));
        } else if (name == "u_projection") {
            glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(view.projection));
        } else if (name == "_Time") {
            // Time at several speeds: at time 10 the shader gets (0.5, 10, 20, 30).
            glUniform4f(u.location, time / 20, time, time * 2, time * 3);
        } else if (name == "_ScreenParams") {
            const float w = static_cast<float>(std::max(1, view.targetWidth));
            const float h = static_cast<float>(std::max(1, view.targetHeight));
            // For an 800 by 600 view this is (800, 600, 1.00125, 1.00167). The max above keeps an
            // empty view from dividing by zero.
            glUniform4f(u.location, w, h, 1 + 1 / w, 1 + 1 / h);
        } else if (name == "_MainTex_TexelSize") {
            const float w = static_cast<float>(std::max(1, mainTexture.Width()));
            const float h = static_cast<float>(std::max(1, mainTexture.Height()));
            glUniform4f(u.location, 1 / w, 1 / h, w, h);
        } else if (name == "_MainTex_ST") {
            const Vec2 scale = material.GetTextureScale("_MainTex"),
                       offset = material.GetTextureOffset("_MainTex");
            // Scale goes in xy and offset in zw.
            glUniform4f(u.location, scale.x, scale.y, offset.x, offset.y);
        } else if (u.type == GL_FLOAT || u.type == GL_BOOL) {
            // GL lets a bool uniform be set with glUniform1f: zero is false and anything else
            // true.
            glUniform1f(u.location, material.GetFloat(name));
        } else if (u.type == GL_INT) {
            glUniform1i(u.location, material.GetInt(name));
        } else if (u.type == GL_FLOAT_VEC4 && u.size > 1) {
            std::vector<Color> colors = material.GetColorArray(name);
            // glUniform4fv reads u.size vectors, so the array must have exactly that many. A
            // shorter one is padded with clear colours and a longer one is cut. Passing
            // &colors[0].r relies on Color being four consecutive floats.
            colors.resize(static_cast<size_t>(u.size), Color::Clear());
            glUniform4fv(u.location, u.size, &colors[0].r);
        } else if (u.type == GL_FLOAT_VEC4 || u.type == GL_FLOAT_VEC3 || u.type == GL_FLOAT_VEC2) {
            // Unset vectors read as zero, an unset "_Color" as white.
            SetVectorUniform(
                u, material.HasProperty(name) ? material.GetVector(name) : material.GetColor(name).ToVec4());
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

// Sorts the caller's list, copies it into one stream, uploads it once, then issues one draw per
// run and shader pass. The runs point at batches inside the list, so the list must not change
// before the last draw.
void Gpu::DrawList(engine::DrawList& list) {
    list.Sort();
    const auto& items = list.Items();
    if (items.empty()) return;
    auto& stats = RenderStats::Current();
    stats.items += static_cast<int>(items.size());

    // One stream in draw order, so that each run of mergeable items is one index range.
    vertices_.clear();
    indices_.clear();
    struct Run {
        const engine::DrawBatch* batch;
        const Texture* texture;
        uint32_t firstIndex, indexCount;
    };
    std::vector<Run> runs;
    for (const auto& item : items) {
        const Material& material = item.batch.material ? *item.batch.material : *DefaultMaterials::Sprite();
        const Texture& texture = ResolveTexture(item.batch, material);
        const uint32_t base = static_cast<uint32_t>(vertices_.size());
        uint32_t vertexCount = 0;
        // Indices count from the item's first vertex, so they are shifted to where its vertices
        // land in the new stream. With 8 vertices already there, index 2 becomes 10. The highest
        // index seen also tells how many vertices to copy, as the item stores no vertex count.
        for (uint32_t i = 0; i < item.indexCount; ++i) {
            const uint32_t index = list.Indices()[item.firstIndex + i];
            vertexCount = std::max(vertexCount, index + 1);
            indices_.push_back(base + index);
        }
        vertices_.insert(vertices_.end(), list.Vertices().begin() + item.firstVertex,
                         list.Vertices().begin() + item.firstVertex + vertexCount);
        // The item's indices have just been appended, so its range starts that many entries before
        // the end.
        const uint32_t firstIndex = static_cast<uint32_t>(indices_.size()) - item.indexCount;
        // Only the latest run is a candidate: joining an earlier one would change the draw order.
        // Resolved textures and materials are compared, so a null material merges with an explicit
        // default one. Two quads that match become one run of 12 indices.
        if (!runs.empty()) {
            Run& previous = runs.back();
            const Material* previousMaterial =
                previous.batch->material ? previous.batch->material : DefaultMaterials::Sprite();
            if (previous.texture == &texture && previousMaterial == &material &&
                previous.batch->clip == item.batch.clip) {
                previous.indexCount += item.indexCount;
                continue;
            }
        }
        runs.push_back({&item.batch, &texture, firstIndex, item.indexCount});
    }

    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(DrawVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);

    const DrawView& view = list.View();
    for (const Run& run : runs) {
        const Material& material = run.batch->material ? *run.batch->material : *DefaultMaterials::Sprite();
        const Shader* shader = material.GetShader();
        // The item still counted in stats.items above, but it adds no batch or draw call.
        if (!shader) continue;
        ++stats.batches;
        if (run.batch->clip) {
            const PixelRect& c = *run.batch->clip;
            glEnable(GL_SCISSOR_TEST);
            // Clips are relative to the viewport while glScissor counts from the target's corner:
            // clip x = 10 in a viewport starting at 400 becomes 410.
            glScissor(target_.viewport.x + c.x, target_.viewport.y + c.y, c.width, c.height);
        }
        for (int p = 0; p < shader->PassCount(); ++p) {
            const ShaderPass* pass = shader->Prepare(p);
            if (!pass) continue;
            ApplyState(pass->state, false);
            // The model matrix is identity because the vertices are already in the view's own
            // space, world units or overlay pixels.
            ApplyUniforms(*pass, material, *run.texture, view, Mat4(1));
            glBindVertexArray(streamVao_);
            // With a buffer bound, the last argument is a byte offset: a run starting at index 6
            // begins at byte 24.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<uintptr_t>(run.firstIndex) * sizeof(uint32_t)));
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(run.indexCount / 3);
        }
        // Left on, the scissor would also cut the following runs that have no clip.
        if (run.batch->clip) glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(0);
    gl::CheckError("draw list");
}

// Reorders the caller's vector by ascending distance; equal distances keep their order. Each draw
// must have a mesh and a material, as both are dereferenced unchecked.
void Gpu::DrawMeshes(std::vector<MeshDraw>& draws, const DrawView& view) {
    std::stable_sort(draws.begin(), draws.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
    auto& stats = RenderStats::Current();
    for (const MeshDraw& draw : draws) {
        const Shader* shader = draw.material->GetShader();
        if (!shader) continue;
        // A negative determinant means the transform flips handedness, such as a scale of (-1, 1,
        // 1), so triangles change winding on screen and the front face must swap with them.
        const bool mirrored = glm::determinant(Mat4(draw.model)) < 0;
        const Texture* main = draw.material->MainTexture();
        for (int p = 0; p < shader->PassCount(); ++p) {
            const ShaderPass* pass = shader->Prepare(p);
            if (!pass) continue;
            ApplyState(pass->state, mirrored);
            ApplyUniforms(*pass, *draw.material, main ? *main : Texture::White(), view, draw.model);
            const int count = draw.mesh->Bind();
            // An empty mesh has nothing to draw in the remaining passes either.
            if (count == 0) break;
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
            ++stats.drawCalls;
            stats.triangles += count / 3;
        }
    }
    glBindVertexArray(0);
    gl::CheckError("meshes");
}

// Draws the source over the bound target's whole viewport. A negative `pass` runs the shader's
// passes in order; otherwise just that index runs, and an index past the last draws nothing.
void Gpu::DrawFullScreen(const Texture& source, const Material& material, int pass) {
    const Shader* shader = material.GetShader();
    if (!shader) return;
    // The view, projection and model matrices stay identity here, so the corners are given
    // directly in clip space, from -1 to 1.
    const DrawVertex quad[4] = {{{-1, -1, 0}, {0, 0}, Color::White()},
                                {{1, -1, 0}, {1, 0}, Color::White()},
                                {{1, 1, 0}, {1, 1}, Color::White()},
                                {{-1, 1, 0}, {0, 1}, Color::White()}};
    const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Overwrites the shared stream buffers, which is fine because DrawList uploads its own data
    // before drawing.
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
    DrawView view;
    view.targetWidth = target_.viewport.width;
    view.targetHeight = target_.viewport.height;
    auto& stats = RenderStats::Current();
    for (int p = 0; p < shader->PassCount(); ++p) {
        if (pass >= 0 && p != pass) continue;
        const ShaderPass* prepared = shader->Prepare(p);
        if (!prepared) continue;
        // A copy, so the overrides below do not alter the shader's own state.
        RenderState state = prepared->state;
        state.zTest = CompareFunction::Always;  // a full-screen copy ignores and keeps depth
        state.zWrite = false;
        // The quad runs counter-clockwise, which ApplyState treats as a back face, so back-face
        // culling would remove it.
        state.cull = CullMode::Off;
        ApplyState(state, false);
        ApplyUniforms(*prepared, material, source, view, Mat4(1));
        glBindVertexArray(streamVao_);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += 2;
    }
    glBindVertexArray(0);
    gl::CheckError("full-screen draw");
}

}  // namespace engine
