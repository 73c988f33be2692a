#pragma once

#include <queue>
#include <string>

namespace qb {

/// A request to download one bundle.
struct BundleLoadingInfo {
    /// Under the server's base address.
    std::string Url;
    std::string Name;
};

/// The downloads that the start-up has yet to make, oldest first.
class QueueHolder {
public:
    /// A request without a name is logged and dropped.
    void Enqueue(BundleLoadingInfo info);
    /// Throws when none is waiting.
    BundleLoadingInfo Dequeue();
    std::size_t Count() const { return m_LoadingQueue.size(); }

private:
    std::queue<BundleLoadingInfo> m_LoadingQueue;
};

} // namespace qb
