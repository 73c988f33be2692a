/*
 * Fills a card for one route step with two pictures, an action icon and texts. SetItem calls Fill,
 * which picks a setter by action; steps between items go on to SetItems, Reward and market to
 * SetSource. The setter writes the description itself, while SetItem adds the action title and the
 * arrow.
 */
#include "economy/find_me/find_me_step_card.hpp"

#include "board/field/icon_provider.hpp"
#include "content/localization/localization.hpp"

namespace qb {

REGISTER(FindMeStepCardSide);
REGISTER(FindMeStepCard);

namespace {

// Wraps the name in a colour tag, so the text that shows it must read rich text.
std::string GetItemText(const GIKey& key) { return fmt::format("<color=#C37857>{}</color>", key.LocalizedName()); }

} // namespace

void FindMeStepCardSide::SetSmallIcon(const GIKey& key) {
    smallIcon->sprite = IconProvider::GetGISprite(key);
    levelLabel->text = std::to_string(key.id);
    SetLevelActive(true);
}

void FindMeStepCardSide::SetBigIcon(std::shared_ptr<Sprite> sprite) {
    bigIcon->sprite = std::move(sprite);
    SetLevelActive(false);
}

// Switches both icons and the level together, so a side can change from item to source and back
// with nothing left over.
void FindMeStepCardSide::SetLevelActive(bool isItem) {
    levelBlock->SetActive(isItem);
    smallIcon->SetActive(isItem);
    bigIcon->SetActive(!isItem);
}

void FindMeStepCard::SetItem(const FindMeNode& node, const GIKey& prev, bool isNextArrowActive) {
    Fill(node, prev);
    // The key contains the enumerator's name: merge reads collection/merge. Renaming an enumerator
    // changes the key.
    actionTitle->text = Localize(fmt::format("collection/{}", EnumName(node.action)));
    nextArrow->SetActive(isNextArrowActive);
}

void FindMeStepCard::Fill(const FindMeNode& node, const GIKey& prev) {
    switch (node.action) {
        // Leaves the pictures, title and description as they were.
        case FindMeAction::None: return Log::Error("Не выствлен FindMeAction");
        case FindMeAction::spawn: return SetSpawn(node.key, prev);
        case FindMeAction::merge: return SetMerge(node.key, prev);
        case FindMeAction::autospawn: return SetAutospawn(node.key, prev);
        case FindMeAction::transform: return SetTransform(node.key, prev);
        case FindMeAction::takeover: return SetTakeOver(node.key, prev);
        case FindMeAction::Reward: return SetReward(prev);
        case FindMeAction::market: return SetMarket(prev);
    }
}

void FindMeStepCard::SetSpawn(const GIKey& source, const GIKey& prev) {
    SetItems(prev, source, FindMeAction::spawn);
    // The yielded item comes first here, but the source does in the merge, autospawn and transform
    // texts; the localized formats depend on this order.
    desctiption->text = LocalizeFormat("collection/spawn/info", GetItemText(prev), GetItemText(source));
}

void FindMeStepCard::SetMerge(const GIKey& source, const GIKey& prev) {
    // Both sides show the source, as it merges with its like into `prev`: for a level 4 item made
    // from level 3, both show 3.
    SetItems(source, source, FindMeAction::merge);
    desctiption->text = LocalizeFormat("collection/merge/info", GetItemText(source), GetItemText(prev));
}

void FindMeStepCard::SetAutospawn(const GIKey& source, const GIKey& prev) {
    SetItems(prev, source, FindMeAction::autospawn);
    desctiption->text = LocalizeFormat("collection/autospawn/info", GetItemText(source), GetItemText(prev));
}

void FindMeStepCard::SetTransform(const GIKey& source, const GIKey& prev) {
    // Shares the autospawn icon; the action title still names transform.
    SetItems(prev, source, FindMeAction::autospawn);
    desctiption->text = LocalizeFormat("collection/transform/info", GetItemText(source), GetItemText(prev));
}

void FindMeStepCard::SetTakeOver(const GIKey& source, const GIKey& prev) {
    SetItems(prev, source, FindMeAction::spawn);
    desctiption->text = Localize("collection/takeover/info");
}

void FindMeStepCard::SetReward(const GIKey& prev) {
    SetSource(prev, "ActionIcons/Reward", "collection/reward/title");
    desctiption->text = LocalizeFormat("collection/reward/info", GetItemText(prev));
}

void FindMeStepCard::SetMarket(const GIKey& prev) {
    SetSource(prev, "ActionIcons/Market", "collection/market");
    desctiption->text = LocalizeFormat("collection/market/info", GetItemText(prev));
}

void FindMeStepCard::SetItems(const GIKey& left, const GIKey& right, FindMeAction sign) {
    leftObj->SetSmallIcon(left);
    rightObj->SetSmallIcon(right);
    actionIcon->sprite = IconProvider::GetFindMeActionSprite(sign);
    // The title names the right side, which is the step's own item, not the one it yields.
    titleText->text = right.LocalizedName();
}

void FindMeStepCard::SetSource(const GIKey& item, std::string_view picture, std::string_view titleKey) {
    leftObj->SetSmallIcon(item);
    rightObj->SetBigIcon(IconProvider::GetSprite(picture));
    actionIcon->sprite = IconProvider::GetFindMeActionSprite(FindMeAction::spawn);
    titleText->text = Localize(titleKey);
}

} // namespace qb
