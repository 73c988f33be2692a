/*
 * Replays the queue's entries into one draw list while keeping the stencil in step with the mask
 * that each entry asks for. Masks form a tree through their parents, so a change of mask erases
 * shapes up to the nearest shared ancestor and then writes shapes down to the target.
 */
#include "engine/render/scene_painter.hpp"

#include "engine/core/errors.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace engine {

const DrawList& ScenePainter::Paint() {
    Atlas::Shared().BeginFrame();
    const Ref<Camera> camera = Camera::Main();
    m_List.Begin(Screen::WorldRect(), Screen::Size(), camera ? camera->backgroundColor : Color{0, 0, 0});
    m_Queue.Collect();
    m_Mask = DrawState::kNoMask;
    for (const DrawQueue::Entry& entry : m_Queue.Entries()) {
        if (entry.state.alpha <= 0) continue;
        RunIsolated([&] {
            if (entry.state.mask != m_Mask) SwitchToMask(entry.state.mask);
            entry.visual->Draw(m_List, entry.state.alpha);
        });
    }
    return m_List;
}

void ScenePainter::SwitchToMask(int mask) {
    // Going from B to C, both inside A, erases B and leaves A in place, so that Enter writes only
    // C.
    for (; !IsWithin(mask, m_Mask); m_Mask = m_Queue.MaskAt(m_Mask).parent) WriteShape(m_Queue.MaskAt(m_Mask), false);
    Enter(mask);
    // WriteShape leaves its own clip and stencil settings behind, so those for the content come
    // last.
    m_List.SetClip(m_Queue.MaskAt(mask).clip);
    m_List.SetStencil(m_Queue.MaskAt(mask).stencil);
}

void ScenePainter::Enter(int mask) {
    if (mask == m_Mask) return;
    Enter(m_Queue.MaskAt(mask).parent);
    WriteShape(m_Queue.MaskAt(mask), true);
    m_Mask = mask;
}

bool ScenePainter::IsWithin(int mask, int outer) const {
    while (mask != outer && mask != DrawState::kNoMask) mask = m_Queue.MaskAt(mask).parent;
    return mask == outer;
}

void ScenePainter::WriteShape(const DrawQueue::MaskEntry& mask, bool set) {
    if (mask.bit == 0) return;
    m_List.SetClip(mask.clip);
    m_List.SetStencil({.writtenBits = mask.bit, .value = set ? mask.bit : std::uint8_t{0}});
    mask.visual->Draw(m_List, 1);
}

} // namespace engine
