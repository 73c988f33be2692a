/*
 * Draws lists of textured quads into a picture kept in video memory, repainting only the areas
 * that changed, and copies that picture to the window. Play compares the list with the last one,
 * brings the textures up to date, wipes the changed areas and then draws batch by batch; Show and
 * Capture take the result from the picture. One vertex buffer and one index buffer stay bound
 * throughout, so each UploadQuads replaces the quads of the one before. Pictures are decoded on
 * several threads, but OpenGL is called only from the caller's thread. Depth serves to confine
 * drawing to the wiped areas, not to sort quads.
 */
#include "engine/platform/gl_backend.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

// Link puts a define in front of both shaders to pick a variant. WIPE sets z to 0.5, which is
// stored as depth 0.75, while the other variants have z 0 and depth 0.5; Wipe relies on that
// order.
constexpr const char* kVertexShader = R"(
uniform vec4 view;
uniform sampler2D picture;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shading;
out vec2 pixelUv;
out vec4 pixelColor;
flat out vec4 pixelShading;

// Coordinates come in texels, so that a texture can grow without moving what it holds.
void main() {
#if defined(SHOW)
    pixelUv = uv;
#elif !defined(WIPE)
    pixelUv = uv / vec2(textureSize(picture, 0));
#endif
    pixelColor = color;
    pixelShading = shading;
    gl_Position = vec4((position - view.xy) * view.zw - 1.0, 0.0, 1.0);
#ifdef WIPE
    gl_Position.z = 0.5;
#endif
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
#if defined(SHOW)
    vec4 texel = texelFetch(picture, ivec2(pixelUv), 0);
#elif defined(WIPE)
    vec4 texel = vec4(1.0);
#else
    vec4 texel = texture(picture, pixelUv, -0.4);
#endif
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

// Two triangles that share the diagonal from corner 0 to corner 2, so the four corners must go
// round the quad in order.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// The version has to be the first line of the source and the defines must come before the code
// that tests them, hence three strings in this order. A compile error is not looked at here: it
// makes the link fail, and Link reports that.
void Attach(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array parts{"#version 300 es\n", defines, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

// With a buffer bound, OpenGL takes the pointer argument as an offset in bytes into that buffer.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Ties the attribute to the array buffer bound at this moment, so that one must be bound first.
// Types other than float are normalized: a color byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

// Leaves the new texture bound, which Grow needs for its copy. The storage has a fixed size and
// undefined texels until something is uploaded or copied into it.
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

// Writes to the texture that is bound now. A patch's place halves with each level: x = 64 becomes
// 16 at level 2.
void UploadLevels(const Texture::Patch& patch, const std::vector<Bitmap>& levels) {
    int level = 0;
    for (const Bitmap& pixels : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level, patch.x >> level, patch.y >> level, pixels.Width(), pixels.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, &pixels.At(0, 0));
        ++level;
    }
}

// Fills patches of textures. The first frame of a scene brings a hundred pictures, so every core decodes them, and
// they start before the textures are made, which takes the driver a while too.
class PatchLoader {
public:
    /// `texture` is read only when the patch is uploaded.
    void Add(const GLuint& texture, int levelCount, const Texture::Patch& patch) {
        // A patch whose picture is gone gets no job. Otherwise the task holds the picture itself,
        // so it cannot vanish while a helper decodes it.
        const auto picture = patch.picture.lock();
        if (!picture) return;
        Job& job = m_Jobs.emplace_back(Job{&texture, patch});
        // The task keeps an exception thrown while decoding and hands it over at get() in Upload,
        // so a bad picture does not end a helper thread.
        job.decode = Decoding([picture, patch, levelCount] {
            std::vector<Bitmap> levels;
            levels.push_back(picture->MakePixels());
            if (patch.margin > 0) levels[0] = levels[0].Extended(patch.margin, patch.width, patch.height);
            while (std::ssize(levels) < levelCount) levels.push_back(levels.back().Halved());
            return levels;
        });
    }

    /// No patch may be added after this.
    void StartDecoding() {
        // The calling thread decodes too, in Upload, so one helper fewer is started: 8 cores and 3
        // jobs give 2 helpers. If the number of cores is unknown it counts as 0, no helper starts
        // and Upload decodes everything.
        const std::size_t threadCount = std::min<std::size_t>(std::thread::hardware_concurrency(), m_Jobs.size());
        while (m_Helpers.size() + 1 < threadCount) m_Helpers.emplace_back([this] { Decode(); });
    }

    // A damaged picture is reported and left out.
    void Upload() {
        if (m_Jobs.empty()) return;
        // Takes whatever jobs are left. Clearing the helpers then joins them, so all the tasks
        // have run before the first result is fetched.
        Decode();
        m_Helpers.clear();
        for (Job& job : m_Jobs) {
            glBindTexture(GL_TEXTURE_2D, *job.texture);
            RunIsolated([&] { UploadLevels(job.patch, job.decode.get_future().get()); });
        }
    }

private:
    using Decoding = std::packaged_task<std::vector<Bitmap>()>;
    struct Job {
        // Points at the name inside an entry of m_Textures. Entries of a map do not move when
        // others are added, and the name may still be 0 or about to be replaced when the job is
        // made.
        const GLuint* texture = nullptr;
        Texture::Patch patch;
        Decoding decode;
    };

    void Decode() {
        // The atomic counter gives each index to one thread only. The helpers need no lock because
        // the list of jobs no longer changes once they run.
        for (std::size_t index = m_Next++; index < m_Jobs.size(); index = m_Next++) m_Jobs[index].decode();
    }

    std::vector<Job> m_Jobs;
    std::atomic<std::size_t> m_Next = 0;
    /// Declared last, so that they are joined before the jobs go.
    std::vector<std::jthread> m_Helpers;
};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// With writtenBits set, a batch changes the stencil and no color; otherwise it draws color where
// the tested bits match. For value 3, testedBits 1 and writtenBits 2, pixels with bit 0 set pass
// and get bit 1 as well.
void Apply(Stencil stencil) {
    const GLboolean drawsColor = stencil.writtenBits == 0;
    Switch(GL_STENCIL_TEST, stencil != Stencil{});
    glStencilFunc(GL_EQUAL, stencil.value, stencil.testedBits);
    // glClear obeys the stencil mask, so the state without a stencil opens all bits; otherwise
    // Wipe could not clear them.
    glStencilMask(drawsColor && stencil.testedBits == 0 ? 0xff : stencil.writtenBits);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

// Converts list coordinates to pixels: with a view 320 wide on a screen of 640, x = 10.2 becomes
// 20.4 and rounds to 20. Edges are rounded rather than sizes, so areas that share an edge meet
// without a gap.
void Scissor(const Rect& area, const DrawList& list) {
    const Rect& view = list.View();
    const auto toPixels = [&](Vec2 point) {
        const Vec2 pixel = (point - view.min) / view.Size() * list.ScreenSize();
        return std::pair{static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y))};
    };
    const Rect visible = Overlap(area, view);
    const auto [left, bottom] = toPixels(visible.min);
    const auto [right, top] = toPixels(visible.max);
    // OpenGL rejects a negative size and would keep the former scissor, so an area without extent
    // becomes an empty one.
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

// Counts in quads of the latest upload. Starting at quad 10 skips 60 indices, which is 240 bytes.
void DrawQuads(std::size_t first, std::size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kQuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(kQuadIndices)));
}

// Needed before a clear, which obeys the scissor and the color and stencil masks.
void DropMasks() {
    Apply(Stencil{});
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

GlBackend::GlBackend()
    : m_PlainProgram(Link("")),
      m_ShadingProgram(Link("#define SHADING\n")),
      m_MaskProgram(Link("#define MASK\n")),
      m_WipeProgram(Link("#define WIPE\n")),
      m_ShowProgram(Link("#define SHOW\n")) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    // These two stay bound for good; UploadQuads writes to whatever is bound, and the attributes
    // below refer to the first.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, shading));
    glGenFramebuffers(1, &m_Picture.framebuffer);
    glGenFramebuffers(1, &m_CopySource);
    glGenRenderbuffers(1, &m_Picture.depthAndStencil);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Expects colors already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Depth 0 is the nearest there is, so under GL_LESS nothing passes where only the clear has
    // been.
    glClearDepthf(0);
}

bool GlBackend::Play(const DrawList& list) {
    // Comes before the comparison, because a new size makes the tracker forget the last list.
    BindPicture(list.ScreenSize());
    const std::span<const Rect> changes = m_Damage.Compare(list);
    if (changes.empty()) return false;
    FreeUnusedTextures();
    LoadTextures(list);
    Wipe(changes, list);
    // Has to follow Wipe and LoadTextures, as both may leave other quads in the vertex buffer.
    UploadQuads(list.Quads());
    for (const Batch& batch : list.Batches()) Draw(batch, list);
    return true;
}

// Drawn with the game's own program: the driver may have to compile one of its own for a blit, which costs the start
// more than the whole first frame.
void GlBackend::Show(const Viewport& viewport) {
    DropMasks();
    // Only the draw target moves to the window, and the picture's texture can be read because it
    // is no longer being drawn to.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (viewport.x > 0 || viewport.y > 0) {
        glClearColor(0.16f, 0.1f, 0.07f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Positions and uv are both in texels of the picture, so a pixel centre at 10.5 fetches texel
    // 10 when the viewport has the picture's size.
    const Rect whole{{0, 0}, m_Picture.size};
    const auto corners = CornersOf(whole);
    std::array<Vertex, 4> quad;
    for (std::size_t corner = 0; corner < quad.size(); ++corner)
        quad[corner] = {corners[corner], corners[corner], {255, 255, 255, 255}};
    Use(m_ShowProgram, whole);
    glBindTexture(GL_TEXTURE_2D, m_Picture.colors);
    UploadQuads(std::span(&quad, 1));
    // The texels replace what the window holds instead of being blended over it.
    glDisable(GL_BLEND);
    DrawQuads(0, 1);
    glEnable(GL_BLEND);
    // BindPicture sets the viewport only when the size changes, so it has to be put back here.
    glViewport(0, 0, m_Picture.size.x, m_Picture.size.y);
}

Bitmap GlBackend::Capture(const DrawList& list) {
    Play(list);
    Bitmap picture(m_Picture.size.x, m_Picture.size.y);
    // OpenGL's row 0 is the lowest, so in a picture 600 high it goes to row 599. Play leaves the
    // picture bound for reading even when it has nothing to draw.
    for (int y = 0; y < picture.Height(); ++y)
        glReadPixels(0, y, picture.Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, picture.Height() - 1 - y));
    return picture;
}

void GlBackend::BindPicture(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Picture.framebuffer);
    if (size == m_Picture.size) return;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    ForgetPicture();
    // Stays empty until the new buffers are complete. If that fails, the next call builds them
    // again instead of taking the size as done.
    m_Picture.size = {};
    // A texture, to be drawn into the window; its storage cannot change size, so each size gets a new one.
    glDeleteTextures(1, &m_Picture.colors);
    glGenTextures(1, &m_Picture.colors);
    glBindTexture(GL_TEXTURE_2D, m_Picture.colors);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Picture.colors, 0);
    attach(m_Picture.depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("Cannot draw a picture of {}x{}", size.x, size.y);
    glViewport(0, 0, size.x, size.y);
    m_Picture.size = size;
}

// The areas get the background and the only depth that lies behind the quads, so the depth test keeps all else as it
// is.
void GlBackend::Wipe(std::span<const Rect> areas, const DrawList& list) {
    // An area equal to the view means a whole repaint, for which a plain clear is enough. There
    // must be at least one area.
    const bool isPart = areas.front() != list.View();
    DropMasks();
    Switch(GL_DEPTH_TEST, isPart);
    // A partial wipe leaves depth writes off, and the clear would then skip the depth.
    glDepthMask(GL_TRUE);
    glClearColor(list.Background().r, list.Background().g, list.Background().b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (isPart ? 0 : GL_COLOR_BUFFER_BIT));
    if (!isPart) return;

    // Opaque, so blending replaces the old pixels entirely.
    const Bitmap::Pixel background = Premultiplied(list.Background().WithAlpha(1));
    m_WipeQuads.resize(areas.size());
    std::ranges::transform(areas, m_WipeQuads.begin(), [&](const Rect& area) {
        const auto vertex = [&, corners = CornersOf(area)](int index) {
            return Vertex{corners[index], {}, background};
        };
        return std::array{vertex(0), vertex(1), vertex(2), vertex(3)};
    });
    // The clear left depth 0 everywhere, and 0.75 would not pass GL_LESS against it.
    glDepthFunc(GL_ALWAYS);
    Use(m_WipeProgram, list.View());
    UploadQuads(m_WipeQuads);
    DrawQuads(0, m_WipeQuads.size());
    // Quads at depth 0.5 now pass over the wiped 0.75 and fail over 0 elsewhere. If they wrote
    // their depth, a second quad on the same pixel would fail, as 0.5 is not less than 0.5.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LESS);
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
    // The sampler is left at its initial value, texture unit 0, which is the unit all textures
    // here are bound to.
    return {program, glGetUniformLocation(program, "view")};
}

// The scale maps the view onto -1 to 1: for a view from 0 to 320, x = 80 gives 80 * 2 / 320 - 1 =
// -0.5. Uniforms belong to a program, so they are set whenever one is chosen.
void GlBackend::Use(const Program& program, const Rect& view) {
    glUseProgram(program.name);
    glUniform4f(program.viewUniform, view.min.x, view.min.y, 2 / view.Width(), 2 / view.Height());
}

void GlBackend::UploadQuads(std::span<const std::array<Vertex, 4>> quads) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= m_IndexedQuads) return;

    // Indices depend only on a quad's number, so they are kept and made anew only when too few:
    // 101 quads after room for 100 make room for 202. Quad 3 gets 12, 13, 14, 12, 14, 15.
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
    std::vector<std::pair<const Texture*, LoadedTexture*>> changed;
    for (const Batch& batch : list.Batches()) {
        const Texture& texture = *batch.texture;
        LoadedTexture& loaded = m_Textures[batch.texture];
        const bool isCurrent =
            loaded.name != 0 && loaded.height == texture.height && loaded.patchCount == texture.patches.size();
        // Name and height are updated only after this loop, so a texture used by several batches
        // can still look outdated when met again.
        if (isCurrent || std::ranges::find(changed, &loaded, &decltype(changed)::value_type::second) != changed.end())
            continue;
        changed.emplace_back(&texture, &loaded);
        // Only patches added since the last load are queued: with 5 of 8 loaded, those at 5, 6 and
        // 7. One whose picture is gone counts as loaded too.
        for (; loaded.patchCount < texture.patches.size(); ++loaded.patchCount) {
            loader.Add(loaded.name, texture.levels, texture.patches[loaded.patchCount]);
        }
    }
    if (changed.empty()) return;
    loader.StartDecoding();
    for (const auto& [texture, loaded] : changed) {
        if (loaded->name == 0) {
            loaded->name = CreateTexture(*texture);
        } else if (loaded->height != texture->height) {
            // Needs the old height to know how much to copy, so the height is set afterwards.
            Grow(*loaded, *texture);
        }
        loaded->height = texture->height;
    }
    if (!std::exchange(m_HasRehearsed, true)) Rehearse(list);
    loader.Upload();
}

// The driver compiles what a way of drawing needs the first time that it is used. The first frame lets it do that while
// the pictures decode: it draws once without them, as a partial and a whole frame would, and shows the result.
void GlBackend::Rehearse(const DrawList& list) {
    const Rect& view = list.View();
    // A sixty-fourth of the view each way differs from the view, so Wipe takes its partial path;
    // the second area takes the whole one.
    const Rect corner{view.min, view.min + view.Size() / 64.0f};
    for (const Rect& area : {corner, view}) {
        Wipe({&area, 1}, list);
        UploadQuads(list.Quads());
        for (const Batch& batch : list.Batches()) Draw(batch, list);
    }
    Show({0, 0, m_Picture.size.x, m_Picture.size.y});
    // Show leaves the window as the draw target.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Picture.framebuffer);
}

// A grown texture is a new one with the old one's texels copied to its top.
void GlBackend::Grow(LoadedTexture& loaded, const Texture& texture) {
    const GLuint grown = CreateTexture(texture);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_CopySource);
    for (int level = 0; level < texture.levels; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, loaded.name, level);
        // Copies into the grown texture, which CreateTexture left bound. A level is at least one
        // texel in size, though the shift may give 0, as 4 >> 3 does.
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, std::max(1, texture.width >> level),
                            std::max(1, loaded.height >> level));
    }
    // Lets go of the old texture, which would otherwise stay attached to this framebuffer.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Picture.framebuffer);
    glDeleteTextures(1, &loaded.name);
    loaded.name = grown;
}

void GlBackend::FreeUnusedTextures() {
    // The map orders its keys by owner, which does not change when a texture expires, so dead
    // entries keep their place until they are erased here.
    std::erase_if(m_Textures, [](const auto& entry) {
        const bool isUnused = entry.first.expired();
        if (isUnused) glDeleteTextures(1, &entry.second.name);
        return isUnused;
    });
}

void GlBackend::Draw(const Batch& batch, const DrawList& list) {
    const Program& colorProgram = batch.hasShading ? m_ShadingProgram : m_PlainProgram;
    // A mask writes no color, so shading does not matter for it; its program discards texels with
    // alpha below 0.5 to keep them out of the stencil.
    Use(batch.stencil.writtenBits != 0 ? m_MaskProgram : colorProgram, list.View());
    glBindTexture(GL_TEXTURE_2D, m_Textures.at(batch.texture).name);
    Apply(batch.stencil);
    Switch(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) Scissor(*batch.clip, list);
    DrawQuads(batch.firstQuad, batch.quadCount);
}

} // namespace engine
