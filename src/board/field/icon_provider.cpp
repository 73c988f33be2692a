/*
 * Loads item pictures by a path built as root, collection and key, and falls back to one fixed
 * picture when nothing is found.
 */
#include "board/field/icon_provider.hpp"

namespace qb::IconProvider {

std::shared_ptr<Sprite> GetSprite(std::string_view path) {
    if (auto sprite = Resources().Load<Sprite>(path)) return sprite;
    Log::Info("Не вставлен Арт для {}", path);
    return Resources().Load<Sprite>("GIIcons/Tree/Tree1");
}

std::shared_ptr<Sprite> GetGISprite(const GIKey& key) {
    return GetSprite(fmt::format("{}/{}/{}", GI_ROOT, key.collection, key));
}

} // namespace qb::IconProvider
