/*
 * Shows one look in the chooser and passes a tap on its button to OnItemClick. SetSprite switches
 * the price part off, so for a holiday SetCost has to be called after it.
 */
#include "meta/decoration/select_room_object_item.hpp"

namespace qb {

REGISTER(SelectRoomObjectItem);

void SelectRoomObjectItem::Awake() {
    btn->OnClick.Subscribe(this, [this] { OnItemClick(this); });
}

void SelectRoomObjectItem::SetSprite(std::shared_ptr<Sprite> sprite) {
    icon->sprite = std::move(sprite);
    holidayPart->SetActive(false);
}

void SelectRoomObjectItem::SetCost(int cost, const std::shared_ptr<Sprite>& adsSprite,
                                   const std::shared_ptr<Sprite>& hardSprite) {
    if (state == RoomObjectSkin::Default) return Log::Error("Произошла ошибка, напишите о своих шагах программситу");
    const bool costsCrystals = state == RoomObjectSkin::State3;
    holidayPart->SetActive(state != RoomObjectSkin::State1);
    iconCost->sprite = costsCrystals ? hardSprite : adsSprite;
    costText->SetActive(costsCrystals);
    // The number is written for the second look as well, where the text stays hidden.
    costText->text = std::to_string(cost);
}

} // namespace qb
