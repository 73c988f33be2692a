#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/render/damage_tracker.hpp"

namespace engine {

/// A rectangle of the framebuffer in pixels, from its lower left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Plays draw lists with OpenGL ES 3. It belongs to the context that was current when it was made, which must be
/// current for every call and which takes the backend's objects with it when it is deleted.
class GlBackend {
public:
    GlBackend();

    /// Brings its picture, which is kept in memory at the list's screen size, up to date. Only what differs from the
    /// list before is drawn; false when that is nothing.
    bool Play(const DrawList& list);
    /// The next list is drawn whole.
    void ForgetPicture() { m_Damage.Forget(); }

    /// Copies the picture into the window; what lies outside the viewport becomes a dark border.
    void Show(const Viewport& viewport);
    /// Plays the list and reads the picture.
    Bitmap Capture(const DrawList& list);

private:
    struct Program {
        unsigned name = 0;
        int viewUniform = 0;
    };
    struct LoadedTexture {
        unsigned name = 0;
        int height = 0;
        std::size_t patchCount = 0;
    };
    struct KeptPicture {
        unsigned framebuffer = 0, colors = 0, depthAndStencil = 0;
        glm::ivec2 size{};
    };

    static Program Link(const char* defines);
    static void Use(const Program& program, const Rect& view);
    void BindPicture(glm::ivec2 size);
    void Wipe(std::span<const Rect> areas, const DrawList& list);
    void UploadQuads(std::span<const std::array<Vertex, 4>> quads);
    void LoadTextures(const DrawList& list);
    void Rehearse(const DrawList& list);
    void Grow(LoadedTexture& loaded, const Texture& texture);
    void FreeUnusedTextures();
    void Draw(const Batch& batch, const DrawList& list);

    Program m_PlainProgram;
    Program m_ShadingProgram;
    Program m_MaskProgram;
    Program m_WipeProgram;
    /// Copies the picture into the window, one texel a pixel.
    Program m_ShowProgram;
    KeptPicture m_Picture;
    unsigned m_CopySource = 0;
    DamageTracker m_Damage;
    std::vector<std::array<Vertex, 4>> m_WipeQuads;
    std::size_t m_IndexedQuads = 0;
    bool m_HasRehearsed = false;
    std::map<std::weak_ptr<const Texture>, LoadedTexture, std::owner_less<>> m_Textures;
};

} // namespace engine
