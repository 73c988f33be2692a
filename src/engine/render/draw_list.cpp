/*
 * Records a frame as quads grouped into batches. Begin resets everything, SetClip and SetStencil
 * set the state for what follows, and Add drops what cannot be seen and starts a new batch when
 * texture, clip or stencil differ from the last one's. Order is kept, so equal states with another
 * between them stay apart.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

namespace engine {

void DrawList::Begin(const Rect& view, Vec2 screenSize, Color background) {
    m_View = view;
    m_ScreenSize = screenSize;
    m_Background = background;
    m_Quads.clear();
    m_Batches.clear();
    // Has to follow the assignment of `m_View`, from which it works out the visible part.
    SetClip(std::nullopt);
    SetStencil({});
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
    m_Clip = clip;
    m_Visible = clip ? Overlap(*clip, m_View) : m_View;
}

void DrawList::SetStencil(Stencil stencil) { m_Stencil = stencil; }

void DrawList::Add(const Texture& texture, const std::array<Vertex, 4>& quad) {
    const bool isClear =
        std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color == Bitmap::Pixel{}; });
    const Rect bounds = BoundsOf({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
    // An additive colour has alpha 0 as well, which is why a clear one must be zero in all four
    // channels.
    if (isClear || bounds.min.x == bounds.max.x || bounds.min.y == bounds.max.y || !CanShow(bounds)) return;

    const auto continues = [&](const Batch& batch) {
        return batch.texture.get() == &texture && batch.stencil == m_Stencil && batch.clip == m_Clip;
    };
    // The batch shares ownership of the texture. Its first index is read before the quad is pushed
    // below.
    if (m_Batches.empty() || !continues(m_Batches.back()))
        m_Batches.push_back({texture.shared_from_this(), m_Clip, m_Stencil, m_Quads.size()});
    Batch& batch = m_Batches.back();
    ++batch.quadCount;
    batch.hasShading = batch.hasShading || quad[0].shading != Shading{};
    m_Quads.push_back(quad);
}

Rect BoundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
    Quad corners = CornersOf(rect);
    for (Vec2& corner : corners) corner = transform.Point(corner);
    return BoundsOf(corners);
}

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

} // namespace engine
