/*
 * Loads the sprite for the key and the current language when enabled, and again at each language
 * change until disabled.
 */
#include "content/localization/localized_sprite.hpp"

#include "content/localization/localization_master.hpp"

namespace qb {

REGISTER(LocalizedSprite);

void LocalizedSprite::Localize() {
    if (localizationKey.empty() || !Localization::Inited()) return;
    // In English, the key "title" loads "LocalizedSprites/title/EN".
    image->sprite = Resources().Load<Sprite>(
        fmt::format("LocalizedSprites/{}/{}", localizationKey, LocalizationMaster::CurrentLocalization()));
}

void LocalizedSprite::OnEnable() {
    if (localizationKey.empty()) return;
    LocalizationMaster::OnLocalizationChanged.Subscribe(this, &LocalizedSprite::Localize);
    Localize();
}

void LocalizedSprite::OnDisable() { LocalizationMaster::OnLocalizationChanged.UnsubscribeAll(this); }

} // namespace qb
