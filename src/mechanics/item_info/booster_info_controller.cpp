/*
 * Fills and shows the booster window, choosing the description by the modules in the type's
 * config. The item is optional: a window can be opened for a type alone, and only the Tesla text
 * looks at the item's state.
 */
#include "mechanics/item_info/booster_info_controller.hpp"

#include "board/field/game_item.hpp"
#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mechanics/collect/collect_module.hpp"

namespace qb {

REGISTER(BoosterInfoWindow);
REGISTER(BoosterInfoController, Stage{PhaseM2, 330}, Stage{PhaseC2, 570});

namespace {

std::string DescribeTesla(const GIKey& key, const ModuleConfigs::Tesla& config, const Ref<GameItem>& item) {
    // Without an item the state is null and the first text is used, as for a Tesla not yet
    // activated. An activated one uses the second. An item without Tesla data gets no text.
    const auto state = item ? item->Data()->GetModule<ModuleDatas::Tesla>() : nullptr;
    if (item && !state) return {};
    return LocalizeFormat(fmt::format("item/{}/info{}", key.collection, state && state->activated ? 2 : 1),
                          config.lifeTime / SecondsText::kHour, config.multiplier);
}

} // namespace

BoosterInfoWindow& BoosterInfoWindow::SetIcon(std::shared_ptr<Sprite> sprite) {
    m_Icon->sprite = std::move(sprite);
    return *this;
}

BoosterInfoWindow& BoosterInfoWindow::SetTitle(std::string title) {
    m_Title->text = std::move(title);
    return *this;
}

BoosterInfoWindow& BoosterInfoWindow::SetText(std::string description) {
    m_Description->text = std::move(description);
    return *this;
}

void BoosterInfoWindow::Awake() {
    for (const Ref<Button>& button : m_CloseButtons) button->OnClick.Subscribe(this, &Window::Hide);
}

void BoosterInfoController::ShowWindow(const GIKey& key, const Ref<GameItem>& item) {
    // The setters return the window so that they can be chained; Show comes last, when the
    // contents are in place.
    window->SetIcon(IconProvider::GetGISprite(key))
        .SetTitle(key.LocalizedName())
        .SetText(GetDescription(key, item))
        .Show();
}

// The first matching module decides the text, so the order matters for a type with several.
std::string BoosterInfoController::GetDescription(const GIKey& key, const Ref<GameItem>& item) {
    using enum GIModuleType;
    const GIConfigPtr config = GIConfigProvider::RequireConfig(key);
    const std::string infoKey = fmt::format("item/{}/info", key);
    if (const auto tesla = config->GetModule<ModuleConfigs::Tesla>()) return DescribeTesla(key, *tesla, item);
    if (config->HasModule(Rewind)) return Localize(infoKey);
    // Only a speed-up counts as a booster here; a collectable that gives currency falls through to
    // the later checks. Its text key has no "item/" prefix, unlike infoKey.
    if (const auto collect = config->GetModule<ModuleConfigs::Collect>(); collect && collect->TryGetTimeBoostParams()) {
        return Localize(fmt::format("{}/info", key));
    }
    if (config->HasModule(Joker) || config->HasModule(Splitter) || config->HasModule(Doubler)) return Localize(infoKey);
    if (const auto skip = config->GetModule<ModuleConfigs::WatchSpeedUp>()) {
        // The skipped time is turned into a labelled duration and put into the text.
        return LocalizeFormat(infoKey, Trimmed(SecondsText::ToLabeledString(static_cast<float>(skip->timeSpeedUp))));
    }
    return {};
}

} // namespace qb
