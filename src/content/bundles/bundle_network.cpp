/*
 * Keeps one pointer to the network in use, without owning it; Get throws until Use has set it.
 */
#include "content/bundles/bundle_network.hpp"

namespace qb {
namespace {

IBundleNetwork*& NetworkInUse() {
    static IBundleNetwork* network = nullptr;
    return network;
}

} // namespace

IBundleNetwork& IBundleNetwork::Get() {
    if (!NetworkInUse()) throw Error("The bundles have no network");
    return *NetworkInUse();
}

void IBundleNetwork::Use(IBundleNetwork& network) { NetworkInUse() = &network; }

} // namespace qb
