#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {

/// Turns the scene into a draw list, without touching the graphics driver. Keep one from frame to frame: it reuses
/// its buffers, and allocates nothing while the scene stays as it is.
class ScenePainter {
public:
    /// The list is good until the next call.
    const DrawList& Paint();

private:
    void SwitchToMask(int mask);
    void Enter(int mask);
    bool IsWithin(int mask, int outer) const;
    void WriteShape(const DrawQueue::MaskEntry& mask, bool set);

    DrawQueue m_Queue;
    DrawList m_List;
    /// The mask whose shape, with those around it, is in the stencil buffer.
    int m_Mask = DrawState::kNoMask;
};

} // namespace engine
