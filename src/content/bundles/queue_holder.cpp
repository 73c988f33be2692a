/*
 * Hands download requests out in the order they came; check Count before Dequeue, which throws on
 * an empty queue.
 */
#include "content/bundles/queue_holder.hpp"

#include "framework/prelude.hpp"

namespace qb {

void QueueHolder::Enqueue(BundleLoadingInfo info) {
    if (info.Name.empty()) return Log::Error("Bundle Loading Info Name is null!");
    m_LoadingQueue.push(std::move(info));
}

BundleLoadingInfo QueueHolder::Dequeue() {
    if (m_LoadingQueue.empty()) throw Error("no download is waiting");
    // Moved out before the pop, which destroys the front element and returns nothing.
    BundleLoadingInfo oldest = std::move(m_LoadingQueue.front());
    m_LoadingQueue.pop();
    return oldest;
}

} // namespace qb
