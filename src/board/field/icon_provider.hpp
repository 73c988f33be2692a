#pragma once

#include "board/model/gi_key.hpp"
#include "engine/render/sprite.hpp"

/// The pictures of items. They come only from the packaged resources, whatever a saved or downloaded key says.
namespace qb::IconProvider {

inline constexpr std::string_view GI_ROOT = "GIIcons";
inline constexpr std::string_view Action_ROOT = "ActionIcons";

/// A missing picture is logged, and the first tree stands in for it.
std::shared_ptr<Sprite> GetSprite(std::string_view path);
std::shared_ptr<Sprite> GetGISprite(const GIKey& key);

/// The picture of a way to get an item.
template <DescribedEnum FindMeAction>
std::shared_ptr<Sprite> GetFindMeActionSprite(FindMeAction action) {
    return GetSprite(fmt::format("{}/{}", Action_ROOT, EnumName(action)));
}

} // namespace qb::IconProvider
