#pragma once
// Shaders: GLSL ES 3.00 programs found by name under <content>/shaders/.
//
// "Sprites/Default" is the file shaders/Sprites/Default.glsl. A file holds one or more passes; lines that
// start with '@' divide it:
//
//   @common               code put before every stage of every pass (uniforms, helpers)
//   @state blend=alpha    render state: blend=off|alpha|premultiplied|additive|multiply, zwrite=on|off,
//                         ztest=lequal|less|equal|gequal|greater|notequal|always|never, cull=off|back|front,
//                         queue=opaque|transparent; before the first pass it sets every pass's default
//   @pass NAME            starts a pass (a stage before any @pass starts the first one)
//   @vertex / @fragment   the stages of the current pass; a pass without @vertex gets the standard one
//
// The engine puts "#version 300 es", precision statements and these declarations before each stage:
//   uniform mat4 u_model, u_view, u_projection;  // object to world, world to camera, camera to clip
//   uniform vec4 _Time;               // (t / 20, t, 2t, 3t), t = game time in seconds
//   uniform vec4 _ScreenParams;       // (target width, target height, 1 + 1 / width, 1 + 1 / height)
//   uniform vec4 _MainTex_ST;         // texture scale (xy) and offset (zw) of _MainTex
//   uniform vec4 _MainTex_TexelSize;  // (1 / width, 1 / height, width, height) of _MainTex
//   vertex:   in vec3 a_position; in vec2 a_uv; in vec4 a_color; in vec3 a_normal;
//             out vec2 v_uv; out vec4 v_color;
//   fragment: in vec2 v_uv; in vec4 v_color; out vec4 fragColor;
// The standard vertex stage transforms a_position by the three matrices and passes the colour and the
// uv (scaled and offset by _MainTex_ST) on. Material properties reach the uniforms of the same name.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class CullMode { Off, Back, Front };  // Back culls faces seen counter-clockwise on screen

struct RenderState {
    BlendMode blend = BlendMode::Off;
    bool zWrite = true;
    CompareFunction zTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Off;
    bool operator==(const RenderState&) const = default;
};

struct ShaderUniform {
    std::string name;  // without "[0]" for arrays
    int location = -1;
    unsigned type = 0;  // the GL type
    int size = 1;       // array length
    int textureUnit = -1;
};

struct ShaderPass {
    std::string name;
    RenderState state;
    std::string vertexSource;  // complete stage sources, prelude included
    std::string fragmentSource;
    // GL objects of the compiled program (0 until compiled on the current context).
    unsigned program = 0;
    unsigned generation = 0;
    bool failed = false;
    std::vector<ShaderUniform> uniforms;

    const ShaderUniform* Uniform(std::string_view uniformName) const;
};

class Shader : public Tracked {
public:
    // Parses a shader file's text; a malformed one gives a shader that is not supported (and a logged error).
    Shader(std::string name, std::string_view source);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader() override;

    const std::string& Name() const { return name_; }
    int PassCount() const { return static_cast<int>(passes_.size()); }
    const RenderState& State(int pass) const { return passes_.at(static_cast<size_t>(pass)).state; }
    // Drawn with the opaque meshes (front to back, before anything transparent) rather than sorted.
    bool IsOpaque() const { return opaque_; }

    // Parsed, and, when a graphics device exists, every pass compiles and links on it.
    bool IsSupported() const;

    // Compiles the pass on the current device if needed; nullptr when it cannot run.
    const ShaderPass* Prepare(int pass) const;

private:
    bool Compile(ShaderPass& pass) const;
    void Release() const;

    std::string name_;
    mutable std::vector<ShaderPass> passes_;
    bool parsed_ = false;
    bool opaque_ = true;
};

// The cache of shaders by name: each file is read and compiled once.
class Shaders {
public:
    // The shader of that name, or nullptr after a logged error naming it (logged once per name).
    static Shader* Find(std::string_view name);
    // Finds and compiles each; true when every one is supported.
    static bool Preload(std::span<const std::string> names);
    static bool Preload(std::initializer_list<std::string_view> names);
    // A shader given as text rather than a file (generated shaders, tests); replaces one of that name.
    static Shader& Add(std::string_view name, std::string_view source);
    // Forgets every shader (objects holding one see it as gone).
    static void Clear();
    // <content root>/shaders
    static std::string Folder();
    // Shader passes compiled so far in this run (a compile stalls its frame: benchmarks count them).
    static int CompileCount();
};

}  // namespace engine
