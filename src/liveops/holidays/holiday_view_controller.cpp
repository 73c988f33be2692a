/*
 * Swaps holiday pictures into a scene according to the play type. The controller passes the
 * current holiday to its parts in holiday play and disables them otherwise; a part looks up its
 * picture's name for that holiday, loads the sprite and hands it to its renderers or images. Room
 * decorations stand apart and load their sprite when asked.
 */
#include "liveops/holidays/holiday_view_controller.hpp"

#include "board/field/play_type_master.hpp"
#include "content/resources/kestrune_resource_manager.hpp"

namespace qb {

REGISTER(CoreSpriteRendererHolidayPart);
REGISTER(CoreUIHolidayPart);
REGISTER(HolidayViewController, Stage{PhaseM2, 460}, Stage{PhaseC2, 625});
REGISTER(Holiday::DecorMetaItem);

void CoreBaseHolidayPart::Init(Holidays holiday) {
    if (m_decorConfigs.empty()) return ChangeVisible(false);
    // The first entry for the holiday wins if it is listed twice.
    const auto config = std::ranges::find(m_decorConfigs, holiday, &CoreHolidayDecorConfig::holiday);
    if (config == m_decorConfigs.end()) {
        Log::Error("{0}  {1}  Config type {2} not found", ClassName(*this), GetNode().Name(), EnumName(holiday));
        return ChangeVisible(false);
    }
    // Must come before `SetSprite`, which hides the part again when the picture is missing; the
    // other way round, an empty part would show.
    ChangeVisible(true);
    SetSprite(KestruneResourceManager::GetHolidaySprite(holiday, config->art_name));
}

void CoreSpriteRendererHolidayPart::ChangeVisible(bool visible) {
    for (const auto& renderer : spriteRenderers) renderer->SetEnabled(visible);
}

void CoreSpriteRendererHolidayPart::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    // The sprites set before stay in place, merely hidden.
    if (!sprite) return ChangeVisible(false);
    for (const auto& renderer : spriteRenderers) renderer->sprite = sprite;
}

void CoreUIHolidayPart::ChangeVisible(bool visible) {
    for (const auto& image : m_images) image->GetNode().SetActive(visible);
}

void CoreUIHolidayPart::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return ChangeVisible(false);
    for (const auto& image : m_images) image->sprite = sprite;
}

void HolidayViewController::SetGameType(PlayType playType) {
    const bool holiday = playType == PlayType::holiday;
    for (const auto& part : m_CoreUIHolidayParts) {
        if (holiday) {
            part->Init(PlayTypeMaster::CurrentHoliday());
        } else {
            part->Disable();
        }
    }
    for (const auto& image : m_CoreImage) image->GetNode().SetActive(holiday);
}

void Holiday::DecorMetaItem::LoadSprite() {
    icon->sprite = KestruneResourceManager::GetHolidaySprite(PlayTypeMaster::CurrentHoliday(), path);
}

} // namespace qb
