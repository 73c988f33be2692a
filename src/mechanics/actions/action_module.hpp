#pragma once

#include "board/field/gi_box.hpp"
#include "board/input/selection_controller.hpp"

namespace qb {

/// A box that offers an action on the info panel.
class IActionModule {
public:
    virtual bool IsActionEnable() const = 0;
    /// Higher comes first.
    virtual int ActionPriority() const = 0;

protected:
    ~IActionModule() = default;
};

/// The controller that carries out the action of one kind of module.
class IActionModuleController : public virtual IModuleController {
public:
    /// The box is of this controller's kind, and its item is on the board.
    virtual void ExecuteAction(const std::shared_ptr<GIBox::Base>& box) = 0;

protected:
    ~IActionModuleController() = default;
};

/// The box as its own class; any other is an error.
template <class Box>
std::shared_ptr<Box> BoxAs(const std::shared_ptr<GIBox::Base>& box) {
    auto match = std::dynamic_pointer_cast<Box>(box);
    Require(match, "a box of the expected kind");
    return match;
}

/// Whether the item is still in play. Ask it of any item that was picked before a wait.
bool IsOnBoard(const Ref<GameItem>& item);
/// Whether no web, crate or bubble holds the item.
bool IsFree(const GameItem& item);

/// Takes the crystals, or tells the player how many are missing. `request` names the purchase for the shortage handler.
bool TryPayCrystals(int price, const std::string& request);

} // namespace qb
