#pragma once

#include "board/model/play_type.hpp"
#include "content/resources/holidays.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

/// Which picture of the holiday's bundle a part shows in one holiday.
struct CoreHolidayDecorConfig {
    Holidays holiday = Holidays::None;
    std::string art_name;

    Holidays GetHoliday() const { return holiday; }
    const std::string& GetArtName() const { return art_name; }

    DESCRIBE(CoreHolidayDecorConfig, (), holiday, art_name)
};

/// Something in a scene that dresses up for a holiday, and is off otherwise.
class CoreBaseHolidayPart : public Component {
public:
    /// Shows the holiday's picture, or hides the part when it has none for this holiday.
    virtual void Init(Holidays holiday);
    virtual void Disable() { ChangeVisible(false); }
    virtual void ChangeVisible(bool visible) = 0;
    /// A missing picture hides the part rather than show it empty.
    virtual void SetSprite(const std::shared_ptr<Sprite>& sprite) = 0;

protected:
    std::vector<CoreHolidayDecorConfig> m_decorConfigs;

    DESCRIBE(CoreBaseHolidayPart, (Component), m_decorConfigs)
};

/// Sprites in the world, such as the board's frame.
class CoreSpriteRendererHolidayPart : public CoreBaseHolidayPart {
public:
    void ChangeVisible(bool visible) override;
    void SetSprite(const std::shared_ptr<Sprite>& sprite) override;

private:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;

    DESCRIBE(CoreSpriteRendererHolidayPart, (CoreBaseHolidayPart), spriteRenderers)
};

/// Images of the interface, such as a button's skin.
class CoreUIHolidayPart : public CoreBaseHolidayPart {
public:
    void ChangeVisible(bool visible) override;
    void SetSprite(const std::shared_ptr<Sprite>& sprite) override;

private:
    std::vector<Ref<Image>> m_images;

    DESCRIBE(CoreUIHolidayPart, (CoreBaseHolidayPart), m_images)
};

/// Dresses the scene for the current holiday in holiday play, and takes the dress off in any other play. Told the
/// play type once a scene, which every change of it reloads.
class HolidayViewController : public Controller<HolidayViewController>, public IGameTypeListener {
public:
    void SetGameType(PlayType playType) override;

private:
    std::vector<Ref<CoreBaseHolidayPart>> m_CoreUIHolidayParts;
    /// Shown in holiday play only.
    std::vector<Ref<Image>> m_CoreImage;

    DESCRIBE(HolidayViewController, (Component), m_CoreUIHolidayParts, m_CoreImage)
};

namespace Holiday {

/// A room image that takes its holiday decoration on request.
class DecorMetaItem : public Component {
public:
    void LoadSprite();

private:
    Ref<Image> icon;
    std::string path;

    DESCRIBE(DecorMetaItem, (Component), icon, path)
};

} // namespace Holiday
} // namespace qb
