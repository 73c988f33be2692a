#pragma once

#include <span>

#include "framework/prelude.hpp"

namespace qb {

/// Anything with a relative chance, which is never negative.
template <class T>
concept IHasWeight = requires(const T& item) {
    { item.Weight() } -> std::convertible_to<float>;
};

/// Gives a weight to any value.
template <class T>
struct WeightNode {
    T value{};
    float weight = 0;

    float Weight() const { return weight; }
};

/// Choice in proportion to weight. When all weights are 0 every element is as likely; an empty list throws.
namespace Weights {

std::size_t PickIndex(std::span<const float> weights);

/// Takes a list of weighted objects, or of pointers to them.
template <class T>
const T& BaseSerch(const std::vector<T>& list) {
    std::vector<float> weights;
    for (const T& item : list) {
        if constexpr (IHasWeight<T>) {
            weights.push_back(item.Weight());
        } else {
            weights.push_back(item->Weight());
        }
    }
    return list[PickIndex(weights)];
}

template <class T>
T GetWeightObject(const std::vector<T>& list) {
    return BaseSerch(list);
}
template <class T>
T GetWeightObject(const std::vector<WeightNode<T>>& nodes) {
    return BaseSerch(nodes).value;
}
template <class T>
WeightNode<T> GetWeightNode(const std::vector<WeightNode<T>>& nodes) {
    return BaseSerch(nodes);
}

/// For whole weights: -1 for none, and the last index when all are 0.
int GetRandomWeightedIndex(const std::vector<int>& weights);

} // namespace Weights
} // namespace qb
