/*
 * Queues a renderer under a new sorting group, using nothing from the state passed in.
 */
#include "engine/render/visual.hpp"

#include "engine/render/draw_queue.hpp"

namespace engine {

void Renderer::Enqueue(const DrawState&, DrawQueue& queue) {
    queue.Add(*this, {.sorting = queue.NewGroup(sortingLayer, sortingOrder)});
}

} // namespace engine
