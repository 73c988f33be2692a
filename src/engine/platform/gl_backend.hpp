#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "engine/render/bitmap.hpp"

namespace engine {

class DrawList;
struct Batch;
struct Texture;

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

    /// Draws into the window; what lies outside the viewport becomes a dark border.
    void Play(const DrawList& list, const Viewport& viewport);
    /// Draws into memory, at the list's screen size.
    Bitmap Capture(const DrawList& list);

private:
    struct Program {
        unsigned name = 0;
        int viewUniform = 0;
    };
    struct LoadedTexture {
        unsigned name = 0;
        std::size_t patchCount = 0;
    };

    static Program Link(const char* defines);
    void UploadQuads(const DrawList& list);
    void LoadTextures(const DrawList& list);
    void FreeUnusedTextures();
    void Draw(const Batch& batch, const DrawList& list, const Viewport& viewport);

    Program m_PlainProgram;
    Program m_ShadingProgram;
    Program m_MaskProgram;
    std::size_t m_IndexedQuads = 0;
    std::map<std::weak_ptr<const Texture>, LoadedTexture, std::owner_less<>> m_Textures;
};

} // namespace engine
