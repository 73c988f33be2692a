#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"
#include "meta/decoration/room_object_skin.hpp"

namespace qb {

/// One of the look chooser's three buttons.
class SelectRoomObjectItem : public Component {
public:
    RoomObjectSkin State() const { return state; }

    /// Also hides the price.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// A holiday's prices: nothing for the first look, an advertisement for the second, crystals for the third.
    void SetCost(int cost, const std::shared_ptr<Sprite>& adsSprite, const std::shared_ptr<Sprite>& hardSprite);
    void SetBackgroundSprite(std::shared_ptr<Sprite> sprite) { back->sprite = std::move(sprite); }

    Event<Ref<SelectRoomObjectItem>> OnItemClick;

private:
    void Awake() override;

    RoomObjectSkin state = RoomObjectSkin::State1;
    Ref<Image> back;
    Ref<Image> icon;
    Ref<Button> btn;
    Ref<Node> holidayPart;
    Ref<Text> costText;
    Ref<Image> iconCost;

    DESCRIBE(SelectRoomObjectItem, (Component), state, back, icon, btn, holidayPart, costText, iconCost)
};

} // namespace qb
