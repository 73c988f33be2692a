#pragma once

#include "engine/render/sprite.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// One gift of a showcase: its picture, name and amount, with a shine behind it.
struct ShowcaseLot {
    std::shared_ptr<Sprite> icon;
    std::string name;
    /// -1 shows none.
    int level = -1;
    int amount = 0;
    std::shared_ptr<Sprite> shine;
    /// Before the amount: "+" or "x".
    std::string amountSymbol;
};

/// A window that presents gifts just received, under a title and a line of text. Its close tap runs `close` first and
/// then hides it.
class IRewardShowcase {
public:
    virtual void SetWindowSettings(std::string title, std::string description) = 0;
    virtual void AnimatePurchase(std::vector<ShowcaseLot> lots, Callback<> close) = 0;

protected:
    ~IRewardShowcase() = default;
};

} // namespace qb
