/*
 * Builds items that can be edited freely: CopyAt clones each module state through its own Copy, so
 * changes never reach the source, even a const pattern.
 */
#include "board/model/gi_data.hpp"

namespace qb {

std::shared_ptr<GIData> GIData::Create(GIKey key, Point coordinates) {
    auto data = std::make_shared<GIData>();
    data->key = std::move(key);
    data->coordinates = coordinates;
    return data;
}

std::shared_ptr<GIData> GIData::CopyAt(Point point) const {
    auto copy = Create(key, point);
    for (const auto& module : modules) copy->modules.push_back(module->Copy());
    return copy;
}

} // namespace qb
