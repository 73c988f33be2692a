#pragma once

#include "engine/render/picture.hpp"

namespace engine {

/// Gives pictures their places on textures as they are first drawn. Sprites and glyphs share large pages, so that most
/// of a frame is one draw call; a big picture gets a texture of its own, which goes when the picture does.
//
/// Cells are never freed one by one. When the pages overflow, the next frame starts them afresh with only what it
/// draws.
class Atlas {
public:
    Atlas();
    static Atlas& Shared();

    /// Regions handed out before this call are no longer good.
    void BeginFrame();

    const TextureRegion& Place(const Picture& picture) {
        if (picture.m_AtlasEdition != m_Edition) Assign(picture);
        return picture.m_Region;
    }
    /// A region whose coordinates may run past 0..1 to tile the picture.
    static TextureRegion PlaceRepeating(const Picture& picture);
    /// Plain white, for shapes without a picture.
    const TextureRegion& White() { return Place(*m_White); }

    std::size_t PageCount() const { return m_Pages.size(); }

private:
    /// A row of cells of about one height, filled from the left.
    struct Shelf {
        Texture* page = nullptr;
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    void Assign(const Picture& picture);
    TextureRegion Pack(const Picture& picture);
    Shelf& ShelfFor(int width, int height);

    std::shared_ptr<const Picture> m_White;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::vector<Shelf> m_Shelves;
    /// Changes with every fresh start, which tells pictures that their notes are stale.
    int m_Edition;
    int m_FramesSinceFreshStart = 0;
    /// What the first frame after the last fresh start needed: starting afresh cannot do better.
    std::size_t m_PagesNeeded = 1;
};

} // namespace engine
