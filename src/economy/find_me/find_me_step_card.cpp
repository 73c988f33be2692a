#include "economy/find_me/find_me_step_card.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"

namespace qb {

REGISTER(FindMeStepCardSide);
REGISTER(FindMeStepCard);

namespace {

std::string GetItemText(const GIKey& key) { return fmt::format("<color=#C37857>{}</color>", key.LocalizedName()); }

std::string DescriptionOf(const FindMeNode& node, const GIKey& prev) {
    const std::string key = fmt::format("collection/{}/info", EnumName(node.action));
    switch (node.action) {
    case FindMeAction::spawn: return LocalizeFormat(key, GetItemText(prev), GetItemText(node.key));
    case FindMeAction::Reward:
    case FindMeAction::market: return LocalizeFormat(key, GetItemText(prev));
    case FindMeAction::takeover: return Localize(key);
    default: return LocalizeFormat(key, GetItemText(node.key), GetItemText(prev));
    }
}

} // namespace

void FindMeStepCardSide::SetItem(const GIKey& key) {
    smallIcon->sprite = IconProvider::GetGISprite(key);
    levelLabel->text = std::to_string(key.id);
    SetLevelActive(true);
}

void FindMeStepCardSide::SetBigIcon(std::shared_ptr<Sprite> sprite) {
    bigIcon->sprite = std::move(sprite);
    SetLevelActive(false);
}

void FindMeStepCardSide::SetLevelActive(bool isItem) {
    levelBlock->SetActive(isItem);
    smallIcon->SetActive(isItem);
    bigIcon->SetActive(!isItem);
}

void FindMeStepCard::SetItem(const FindMeNode& node, const GIKey& prev, bool isNextArrowActive) {
    Fill(node, prev);
    actionTitle->text = Localize(fmt::format("collection/{}", EnumName(node.action)));
    nextArrow->SetActive(isNextArrowActive);
}

void FindMeStepCard::Fill(const FindMeNode& node, const GIKey& prev) {
    using enum FindMeAction;
    switch (node.action) {
    case None: return Log::Error("Не выствлен FindMeAction");
    case spawn:
    case takeover: SetItems(prev, node.key, spawn); break;
    case autospawn:
    case transform: SetItems(prev, node.key, autospawn); break;
    case merge: SetItems(node.key, node.key, merge); break;
    case Reward: SetSource(prev, "ActionIcons/Reward", "collection/reward/title"); break;
    case market: SetSource(prev, "ActionIcons/Market", "collection/market"); break;
    }
    desctiption->text = DescriptionOf(node, prev);
}

void FindMeStepCard::SetItems(const GIKey& left, const GIKey& right, FindMeAction sign) {
    leftObj->SetItem(left);
    rightObj->SetItem(right);
    actionIcon->sprite = IconProvider::GetFindMeActionSprite(sign);
    titleText->text = right.LocalizedName();
}

void FindMeStepCard::SetSource(const GIKey& item, std::string_view picture, std::string_view titleKey) {
    leftObj->SetItem(item);
    rightObj->SetBigIcon(IconProvider::GetSprite(picture));
    actionIcon->sprite = IconProvider::GetFindMeActionSprite(FindMeAction::spawn);
    titleText->text = Localize(titleKey);
}

} // namespace qb
