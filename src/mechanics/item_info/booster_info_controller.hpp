#pragma once

#include "board/model/item_info.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "framework/startup/controller.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// A booster's picture and name, and what it does.
class BoosterInfoWindow : public Window {
public:
    BoosterInfoWindow& SetIcon(std::shared_ptr<Sprite> sprite);
    BoosterInfoWindow& SetTitle(std::string title);
    BoosterInfoWindow& SetText(std::string description);

private:
    void Awake() override;

    Ref<Image> m_Icon;
    Ref<Text> m_Title;
    Ref<Text> m_Description;
    std::vector<Ref<Button>> m_CloseButtons;

    DESCRIBE(BoosterInfoWindow, (Window), m_Icon, m_Title, m_Description, m_CloseButtons)
};

/// Explains boosters, in place of the collection window.
class BoosterInfoController : public Controller<BoosterInfoController>, public IGameItemInfoController {
public:
    InfoWindowType InfoType() const override { return InfoWindowType::Booster; }
    void ShowWindow(const GIKey& key, const Ref<GameItem>& item) override;

    /// Empty for a type that is no booster.
    static std::string GetDescription(const GIKey& key, const Ref<GameItem>& item);

private:
    Ref<BoosterInfoWindow> window;

    DESCRIBE(BoosterInfoController, (), window)
};

} // namespace qb
