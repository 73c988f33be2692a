#include "engine/platform/gl_backend.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "engine/core/errors.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec4 view;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shading;
out vec2 pixelUv;
out vec4 pixelColor;
flat out vec4 pixelShading;

void main() {
    pixelUv = uv;
    pixelColor = color;
    pixelShading = shading;
    gl_Position = vec4((position - view.xy) * view.zw - 1.0, 0.0, 1.0);
})";

// Often run by the processor, so it has no branches and reads one mipmap level; the bias leans to the sharper one.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
in vec2 pixelUv;
in vec4 pixelColor;
flat in vec4 pixelShading;
out vec4 result;

void main() {
    vec4 texel = texture(picture, pixelUv, -0.4);
#ifdef MASK
    if (texel.a < 0.5)
        discard;
#endif
#ifdef SHADING
    float brightness = mix(dot(texel.rgb, vec3(0.3, 0.59, 0.11)), texel.a, pixelShading.w);
    texel.rgb = mix(texel.rgb, vec3(brightness), pixelShading.z);
    texel = clamp(texel * pixelShading.x + pixelShading.y, 0.0, 1.0);
#endif
    result = texel * pixelColor;
})";

constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

void Attach(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array parts{"#version 300 es\n", defines, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

GLuint CreateTexture(const Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, texture.levels, GL_RGBA8, texture.width, texture.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : std::array<GLenum, 2>{GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return name;
}

void Upload(const Texture::Patch& patch, const std::vector<Bitmap>& levels) {
    int level = 0;
    for (const Bitmap& pixels : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.x >> level, patch.y >> level, pixels.Width(), pixels.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, &pixels.At(0, 0));
        ++level;
    }
}

// Fills patches of textures. The first frame of a scene brings a hundred pictures, so every core decodes them.
class PatchLoader {
public:
    void Add(GLuint texture, int levelCount, const Texture::Patch& patch) {
        const auto picture = patch.picture.lock();
        if (!picture) return;
        Job& job = m_Jobs.emplace_back(Job{texture, patch});
        job.decode = Decoding([picture, patch, levelCount] {
            std::vector<Bitmap> levels;
            levels.push_back(picture->MakePixels().Extended(patch.margin, patch.width, patch.height));
            while (std::ssize(levels) < levelCount) levels.push_back(levels.back().Halved());
            return levels;
        });
    }

    // A damaged picture is reported and left out.
    void Run() {
        if (m_Jobs.empty()) return;
        DecodeAll();
        for (Job& job : m_Jobs) {
            glBindTexture(GL_TEXTURE_2D, job.texture);
            RunIsolated([&] { Upload(job.patch, job.decode.get_future().get()); });
        }
    }

private:
    using Decoding = std::packaged_task<std::vector<Bitmap>()>;
    struct Job {
        GLuint texture = 0;
        Texture::Patch patch;
        Decoding decode;
    };

    void DecodeAll() {
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            for (std::size_t index = next++; index < m_Jobs.size(); index = next++) m_Jobs[index].decode();
        };
        const std::size_t threadCount = std::min<std::size_t>(std::thread::hardware_concurrency(), m_Jobs.size());
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < threadCount) helpers.emplace_back(work);
        work();
    }

    std::vector<Job> m_Jobs;
};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Apply(Stencil stencil) {
    const GLboolean drawsColor = stencil.writtenBits == 0;
    Switch(GL_STENCIL_TEST, stencil != Stencil{});
    glStencilFunc(GL_EQUAL, stencil.value, stencil.testedBits);
    glStencilMask(drawsColor && stencil.testedBits == 0 ? 0xff : stencil.writtenBits);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

void Scissor(const Rect& area, const Rect& view, const Viewport& viewport) {
    const auto toPixels = [&](Vec2 point) {
        const Vec2 share = (point - view.min) / view.Size();
        return std::pair{viewport.x + static_cast<int>(std::lround(share.x * static_cast<float>(viewport.width))),
                         viewport.y + static_cast<int>(std::lround(share.y * static_cast<float>(viewport.height)))};
    };
    const Rect visible = Overlap(area, view);
    const auto [left, bottom] = toPixels(visible.min);
    const auto [right, top] = toPixels(visible.max);
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

void Clear(Color background, const Viewport& viewport) {
    Apply(Stencil{});
    glDisable(GL_SCISSOR_TEST);
    if (viewport.x > 0 || viewport.y > 0) {
        glClearColor(0.16f, 0.1f, 0.07f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    }
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A framebuffer in memory, which is drawn to for as long as this lives.
class MemoryTarget {
public:
    MemoryTarget(int width, int height) {
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glGenRenderbuffers(2, m_Buffers.data());
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(m_Buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(m_Buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    MemoryTarget(const MemoryTarget&) = delete;
    MemoryTarget& operator=(const MemoryTarget&) = delete;
    ~MemoryTarget() {
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(2, m_Buffers.data());
    }

private:
    GLuint m_Framebuffer = 0;
    std::array<GLuint, 2> m_Buffers{};
};

} // namespace

GlBackend::GlBackend()
    : m_PlainProgram(Link("")), m_ShadingProgram(Link("#define SHADING\n")), m_MaskProgram(Link("#define MASK\n")) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, shading));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void GlBackend::Play(const DrawList& list, const Viewport& viewport) {
    FreeUnusedTextures();
    LoadTextures(list);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(list.Background(), viewport);
    if (std::ranges::any_of(list.Batches(), [](const Batch& batch) { return batch.stencil != Stencil{}; }))
        glClear(GL_STENCIL_BUFFER_BIT);
    UploadQuads(list);
    for (const Batch& batch : list.Batches()) Draw(batch, list, viewport);
}

Bitmap GlBackend::Capture(const DrawList& list) {
    Bitmap picture(static_cast<int>(list.ScreenSize().x), static_cast<int>(list.ScreenSize().y));
    const MemoryTarget target(picture.Width(), picture.Height());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("Cannot draw a picture of {}x{}", picture.Width(), picture.Height());
    Play(list, {0, 0, picture.Width(), picture.Height()});
    for (int y = 0; y < picture.Height(); ++y)
        glReadPixels(0, y, picture.Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, picture.Height() - 1 - y));
    return picture;
}

GlBackend::Program GlBackend::Link(const char* defines) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, defines, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw Error("The graphics driver rejects the game's shader: {}", reason.data());
    }
    return {program, glGetUniformLocation(program, "view")};
}

void GlBackend::UploadQuads(const DrawList& list) {
    const auto quads = list.Quads();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= m_IndexedQuads) return;

    m_IndexedQuads = 2 * quads.size();
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < m_IndexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void GlBackend::LoadTextures(const DrawList& list) {
    PatchLoader loader;
    for (const Batch& batch : list.Batches()) {
        const Texture& texture = *batch.texture;
        LoadedTexture& loaded = m_Textures[batch.texture];
        if (loaded.name == 0) loaded.name = CreateTexture(texture);
        for (; loaded.patchCount < texture.patches.size(); ++loaded.patchCount) {
            loader.Add(loaded.name, texture.levels, texture.patches[loaded.patchCount]);
        }
    }
    loader.Run();
}

void GlBackend::FreeUnusedTextures() {
    std::erase_if(m_Textures, [](const auto& entry) {
        const bool isUnused = entry.first.expired();
        if (isUnused) glDeleteTextures(1, &entry.second.name);
        return isUnused;
    });
}

void GlBackend::Draw(const Batch& batch, const DrawList& list, const Viewport& viewport) {
    const Rect& view = list.View();
    const Program& colorProgram = batch.hasShading ? m_ShadingProgram : m_PlainProgram;
    const Program& program = batch.stencil.writtenBits != 0 ? m_MaskProgram : colorProgram;
    glUseProgram(program.name);
    glUniform4f(program.viewUniform, view.min.x, view.min.y, 2 / view.Width(), 2 / view.Height());
    glBindTexture(GL_TEXTURE_2D, m_Textures.at(batch.texture).name);
    Apply(batch.stencil);
    Switch(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) Scissor(*batch.clip, view, viewport);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kQuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstQuad * sizeof(kQuadIndices)));
}

} // namespace engine
