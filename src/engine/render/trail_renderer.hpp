#pragma once

#include <vector>

#include "engine/render/visual.hpp"

namespace engine {

/// A soft-edged ribbon along the path that its node has lately taken. Disabling it wipes the ribbon.
class TrailRenderer : public Renderer {
public:
    /// How long a point of the path stays, in seconds.
    float time = 0.4f;
    /// While off, the ribbon only fades; it starts anew where the node then is.
    bool emitting = true;

    // At the node and at the tail. Widths are in world units.
    float startWidth = 1;
    float endWidth = 0;
    Color startColor;
    Color endColor{1, 1, 1, 0};

    void Clear() { m_Points.clear(); }

    void Draw(DrawList& list, float alpha) override;

    DESCRIBE(TrailRenderer, (Renderer), time, emitting, startWidth, endWidth, startColor, endColor)

protected:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
        bool joinsPrevious = false;
    };

    /// From the point to the ribbon's left edge.
    Vec2 HalfWidthAt(std::size_t index) const;
    Color ColorAt(std::size_t index) const;

    /// Oldest first.
    std::vector<Point> m_Points;
    bool m_WasEmitting = false;
};

} // namespace engine
