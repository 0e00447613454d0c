/*
 * Turns a text format of @ directives into GLSL passes, compiles them on demand and caches shaders
 * by name. The Shader constructor only parses, building full stage sources without touching GL.
 * Prepare compiles a pass when its stored generation differs from the current GL generation, so a
 * new generation gets new programs and a failed pass stays failed until then. Shaders::Find loads
 * a file and Add parses it into one process-wide cache, which owns the shaders; what they return
 * lasts until that name is added again or Clear runs.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/content_root.h"
#include "engine/render/gl.h"

namespace engine {

namespace {

constexpr std::string_view kPrelude =
    "precision highp float;\n"
    "precision highp int;\n"
    "uniform mat4 u_model;\n"
    "uniform mat4 u_view;\n"
    "uniform mat4 u_projection;\n"
    "uniform vec4 _Time;\n"
    "uniform vec4 _ScreenParams;\n"
    "uniform vec4 _MainTex_ST;\n"
    "uniform vec4 _MainTex_TexelSize;\n";

constexpr std::string_view kVertexPrelude =
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 1) in vec2 a_uv;\n"
    "layout(location = 2) in vec4 a_color;\n"
    "layout(location = 3) in vec3 a_normal;\n"
    "out vec2 v_uv;\n"
    "out vec4 v_color;\n";

constexpr std::string_view kFragmentPrelude =
    "in vec2 v_uv;\n"
    "in vec4 v_color;\n"
    "layout(location = 0) out vec4 fragColor;\n";

// Used for a pass without a vertex stage. _MainTex_ST scales by xy and offsets by zw: (2, 2, 0.5,
// 0) maps uv (0.25, 0.25) to (1, 0.5).
constexpr std::string_view kStandardVertex =
    "void main() {\n"
    "    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;\n"
    "    v_color = a_color;\n"
    "    gl_Position = u_projection * u_view * u_model * vec4(a_position, 1.0);\n"
    "}\n";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Applies "key=value" words of an @state line; false with a message on an unknown word.
bool ApplyState(std::string_view words, RenderState& state, std::optional<bool>& opaque, std::string& error) {
    static const std::map<std::string_view, BlendMode, std::less<>> blends{
        {"off", BlendMode::Off},
        {"alpha", BlendMode::Alpha},
        {"premultiplied", BlendMode::Premultiplied},
        {"additive", BlendMode::Additive},
        {"multiply", BlendMode::Multiply}};
    static const std::map<std::string_view, CompareFunction, std::less<>> tests{
        {"never", CompareFunction::Never},         {"less", CompareFunction::Less},
        {"equal", CompareFunction::Equal},         {"lequal", CompareFunction::LessEqual},
        {"greater", CompareFunction::Greater},     {"notequal", CompareFunction::NotEqual},
        {"gequal", CompareFunction::GreaterEqual}, {"always", CompareFunction::Always}};
    static const std::map<std::string_view, CullMode, std::less<>> culls{
        {"off", CullMode::Off}, {"back", CullMode::Back}, {"front", CullMode::Front}};
    // Words split at white space, so a pair must be written without blanks: "blend = alpha" yields
    // the word "blend" with an empty value, which is refused.
    std::istringstream in{std::string(words)};
    std::string word;
    while (in >> word) {
        const auto eq = word.find('=');
        const std::string_view key = std::string_view(word).substr(0, eq);
        const std::string_view value = eq == std::string::npos ? "" : std::string_view(word).substr(eq + 1);
        bool ok = false;
        if (key == "blend") {
            if (auto it = blends.find(value); it != blends.end()) state.blend = it->second, ok = true;
        } else if (key == "zwrite") {
            if (value == "on" || value == "off") state.zWrite = value == "on", ok = true;
        } else if (key == "ztest") {
            if (auto it = tests.find(value); it != tests.end()) state.zTest = it->second, ok = true;
        } else if (key == "cull") {
            if (auto it = culls.find(value); it != culls.end()) state.cull = it->second, ok = true;
        } else if (key == "queue") {
            // Unlike the other keys, this one holds for the whole shader, and the last one read
            // wins.
            if (value == "opaque" || value == "transparent") opaque = value == "opaque", ok = true;
        }
        if (!ok) {
            error = "unknown state '" + word + "'";
            return false;
        }
    }
    return true;
}

// One pass as collected from the text. The line numbers say where each stage's code starts in the
// source; 0 means the stage was not given.
struct ParsedPass {
    std::string name;
    RenderState state;
    bool stateSet = false;
    std::string vertex, fragment;
    int vertexLine = 0, fragmentLine = 0;
};

std::string Stage(std::string_view stagePrelude, const std::string& common, int commonLine,
                  const std::string& body, int bodyLine) {
    std::string out = "#version 300 es\n";
    out += kPrelude;
    out += stagePrelude;
    if (!common.empty()) out += "#line " + std::to_string(commonLine) + "\n" + common;
    if (bodyLine > 0) out += "#line " + std::to_string(bodyLine) + "\n";
    out += body;
    return out;
}

// Returns 0 on failure, with the shader object already deleted and the trimmed compiler message in
// log. On success the caller must delete the object.
unsigned CompileStage(GLenum kind, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = Trim(buffer);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

const ShaderUniform* ShaderPass::Uniform(std::string_view uniformName) const {
    for (const auto& u : uniforms)
        if (u.name == uniformName) return &u;
    return nullptr;
}

// Reads the source line by line: a directive switches the section or changes state, and other
// lines join the current section. The first error ends the reading, is logged, and leaves the
// shader without passes and parsed_ not set, the flag that Prepare and IsSupported test first.
Shader::Shader(std::string name, std::string_view source) : name_(std::move(name)) {
    RenderState defaults;
    std::optional<bool> opaque;
    std::string common;
    int commonLine = 0;
    std::vector<ParsedPass> passes;
    enum class Section { None, Common, Vertex, Fragment } section = Section::None;
    std::string error;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= source.size() && error.empty()) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        const std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string_view trimmed = Trim(line);
        if (trimmed.starts_with('@')) {
            const size_t space = trimmed.find_first_of(" \t");
            // For "@pass Blur" space is 5, so this takes 4 characters from index 1, "pass", and
            // rest becomes "Blur".
            const std::string_view word =
                trimmed.substr(1, space == std::string_view::npos ? space : space - 1);
            const std::string_view rest = space == std::string_view::npos ? "" : Trim(trimmed.substr(space));
            if (word == "common") {
                section = Section::Common;
                commonLine = lineNumber + 1;
            } else if (word == "pass") {
                // The pass starts from a copy of the defaults, so @state lines before the first
                // pass apply to every pass, and later ones to the last pass opened.
                passes.push_back({std::string(rest), defaults});
                section = Section::None;
            } else if (word == "vertex" || word == "fragment") {
                if (passes.empty()) passes.push_back({"", defaults});
                section = word == "vertex" ? Section::Vertex : Section::Fragment;
                (word == "vertex" ? passes.back().vertexLine : passes.back().fragmentLine) = lineNumber + 1;
            } else if (word == "state") {
                RenderState& target = passes.empty() ? defaults : passes.back().state;
                if (ApplyState(rest, target, opaque, error) && !passes.empty()) passes.back().stateSet = true;
            } else {
                error = "unknown directive '@" + std::string(word) + "'";
            }
            if (!error.empty()) error = "line " + std::to_string(lineNumber) + ": " + error;
            continue;
        }
        // Blank lines and comments are kept too, since the compiler counts them for its line
        // numbers.
        std::string text = std::string(line) + "\n";
        switch (section) {
            case Section::Common:
                common += text;
                break;
            case Section::Vertex:
                passes.back().vertex += text;
                break;
            case Section::Fragment:
                passes.back().fragment += text;
                break;
            case Section::None:
                if (!trimmed.empty() && !trimmed.starts_with("//"))
                    error = "line " + std::to_string(lineNumber) + ": code outside a section";
                break;
        }
    }
    if (error.empty() && passes.empty()) error = "no pass";
    for (size_t i = 0; error.empty() && i < passes.size(); ++i)
        if (Trim(passes[i].fragment).empty()) error = "pass " + std::to_string(i) + " has no fragment stage";
    if (!error.empty()) {
        Log::Error("Shader {}: {}", name_, error);
        return;
    }
    for (auto& p : passes) {
        ShaderPass pass;
        pass.name = p.name;
        pass.state = p.state;
        const bool standardVertex = Trim(p.vertex).empty();
        pass.vertexSource = Stage(kVertexPrelude, common, commonLine,
                                  standardVertex ? std::string(kStandardVertex) : p.vertex,
                                  standardVertex ? 0 : p.vertexLine);
        pass.fragmentSource = Stage(kFragmentPrelude, common, commonLine, p.fragment, p.fragmentLine);
        passes_.push_back(std::move(pass));
    }
    // An explicit queue setting wins; without one the first pass decides, and is opaque when it
    // does not blend.
    opaque_ = opaque.value_or(passes_.front().state.blend == BlendMode::Off);
    parsed_ = true;
}

Shader::~Shader() {
    Release();
}

void Shader::Release() const {
    for (auto& pass : passes_) {
        // A program name from another generation could match an unrelated program in the present
        // one, so it is dropped without a GL call.
        if (pass.program && gl::Available() && pass.generation == gl::Generation())
            glDeleteProgram(pass.program);
        pass.program = 0;
    }
}

namespace {
int compileCount = 0;
}  // namespace

int Shaders::CompileCount() {
    return compileCount;
}

bool Shader::Compile(ShaderPass& pass) const {
    ++compileCount;
    pass.generation = gl::Generation();
    pass.program = 0;
    // Failure is assumed and the generation stored first, so each early return leaves a pass that
    // Prepare refuses without compiling it again in this generation.
    pass.failed = true;
    pass.uniforms.clear();
    std::string log;
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, pass.vertexSource, log);
    if (!vertex) {
        Log::Error("Shader {} (pass {}): vertex stage does not compile: {}", name_, pass.name, log);
        return false;
    }
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, pass.fragmentSource, log);
    if (!fragment) {
        glDeleteShader(vertex);
        Log::Error("Shader {} (pass {}): fragment stage does not compile: {}", name_, pass.name, log);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
        Log::Error("Shader {} (pass {}) does not link: {}", name_, pass.name, Trim(buffer));
        glDeleteProgram(program);
        return false;
    }
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so this must come before the samplers get their
    // units. The program stays bound afterwards.
    glUseProgram(program);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char nameBuffer[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof nameBuffer, nullptr, &size, &type,
                           nameBuffer);
        ShaderUniform u;
        u.name = nameBuffer;
        // GL reports an array as "name[0]". The stored name is cut to "name" so that Uniform finds
        // it, while the location is asked for with the full name.
        if (auto bracket = u.name.find('['); bracket != std::string::npos) u.name.resize(bracket);
        u.location = glGetUniformLocation(program, nameBuffer);
        u.type = type;
        u.size = size;
        // Units go to 2D samplers in the order GL lists them: the first gets 0, the next 1,
        // whatever other uniforms lie between. Setting them once is enough, since uniform values
        // stay with the program.
        if (type == GL_SAMPLER_2D) {
            u.textureUnit = unit++;
            glUniform1i(u.location, u.textureUnit);
        }
        pass.uniforms.push_back(std::move(u));
    }
    pass.program = program;
    pass.failed = false;
    gl::CheckError("shader compile");
    return true;
}

// Returns nullptr after a failed parse or compile, for an index out of range, or without GL. The
// index is checked before the cast to size_t, which would turn -1 into a huge number.
const ShaderPass* Shader::Prepare(int index) const {
    if (!parsed_ || index < 0 || index >= PassCount() || !gl::Available()) return nullptr;
    ShaderPass& pass = passes_[static_cast<size_t>(index)];
    if (pass.generation != gl::Generation()) Compile(pass);
    return pass.failed ? nullptr : &pass;
}

// Can be costly: with GL available it compiles passes not yet built for this generation, stopping
// at the first failure. Without GL a successful parse is enough.
bool Shader::IsSupported() const {
    if (!parsed_) return false;
    if (!gl::Available()) return true;
    for (int i = 0; i < PassCount(); ++i)
        if (!Prepare(i)) return false;
    return true;
}

namespace {
// missing remembers names whose file was not found, so later lookups neither touch the disk nor
// log the error again.
struct Cache {
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::map<std::string, bool, std::less<>> missing;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}
}  // namespace

std::string Shaders::Folder() {
    return (RenderContentRoot() / "shaders").string();
}

Shader* Shaders::Find(std::string_view name) {
    Cache& cache = TheCache();
    if (auto it = cache.shaders.find(name); it != cache.shaders.end()) return it->second.get();
    if (cache.missing.contains(name)) return nullptr;
    const auto path = std::filesystem::path(Folder()) / (std::string(name) + ".glsl");
    std::ifstream file(path);
    if (name.empty() || !file) {
        Log::Error("Shader {} not found ({})", name, path.string());
        cache.missing.emplace(std::string(name), true);
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // A source that fails to parse is still cached and returned, so a non-null result does not
    // mean a usable shader; IsSupported tells.
    return &Add(name, text.str());
}

Shader& Shaders::Add(std::string_view name, std::string_view source) {
    Cache& cache = TheCache();
    cache.missing.erase(std::string(name));
    auto& slot = cache.shaders[std::string(name)];
    // Replacing an entry destroys its old Shader, which ends the pointers and references handed
    // out for that name.
    slot = std::make_unique<Shader>(std::string(name), source);
    return *slot;
}

bool Shaders::Preload(std::span<const std::string> names) {
    bool all = true;
    for (const auto& name : names) {
        Shader* shader = Find(name);
        // all comes last so that each shader is still looked up and compiled after one has failed;
        // placed first, it would cut the rest short.
        all = shader && shader->IsSupported() && all;
    }
    return all;
}

bool Shaders::Preload(std::initializer_list<std::string_view> names) {
    std::vector<std::string> list(names.begin(), names.end());
    return Preload(list);
}

// Destroys the cached shaders, so nothing obtained from Find or Add may be used afterwards.
// Missing names are forgotten as well, and the next Find looks on disk again.
void Shaders::Clear() {
    TheCache().shaders.clear();
    TheCache().missing.clear();
}

}  // namespace engine
