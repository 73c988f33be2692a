#pragma once

#include "economy/find_me/find_me_config.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace qb {

/// One of a card's two pictures.
class FindMeStepCardSide : public Component {
public:
    /// An item, with its level.
    void SetSmallIcon(const GIKey& key);
    /// A source that is no item, and so has no level.
    void SetBigIcon(std::shared_ptr<Sprite> sprite);

private:
    void SetLevelActive(bool isItem);

    Ref<Image> smallIcon;
    Ref<Image> bigIcon;
    Ref<Text> levelLabel;
    Ref<Node> levelBlock;

    DESCRIBE(FindMeStepCardSide, (Component), smallIcon, bigIcon, levelLabel, levelBlock)
};

/// One step of a route, in pictures and in words.
class FindMeStepCard : public Component {
public:
    /// `prev` is the item that this step yields.
    void SetItem(const FindMeNode& node, const GIKey& prev, bool isNextArrowActive);

private:
    void Fill(const FindMeNode& node, const GIKey& prev);
    // `source` is the step's own item.
    void SetSpawn(const GIKey& source, const GIKey& prev);
    void SetMerge(const GIKey& source, const GIKey& prev);
    void SetAutospawn(const GIKey& source, const GIKey& prev);
    void SetTransform(const GIKey& source, const GIKey& prev);
    void SetTakeOver(const GIKey& source, const GIKey& prev);
    void SetReward(const GIKey& prev);
    void SetMarket(const GIKey& prev);

    void SetItems(const GIKey& left, const GIKey& right, FindMeAction sign);
    void SetSource(const GIKey& item, std::string_view picture, std::string_view titleKey);

    Ref<Text> titleText;
    Ref<FindMeStepCardSide> leftObj;
    Ref<FindMeStepCardSide> rightObj;
    Ref<Image> actionIcon;
    Ref<Node> nextArrow;
    Ref<Text> actionTitle;
    Ref<Text> desctiption;

    DESCRIBE(FindMeStepCard, (Component), titleText, leftObj, rightObj, actionIcon, nextArrow, actionTitle, desctiption)
};

} // namespace qb
