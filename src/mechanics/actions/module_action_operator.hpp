#pragma once

#include "mechanics/actions/action_module.hpp"
#include "mechanics/actions/module_action_block.hpp"

namespace qb {

/// Something with a caption on the info panel.
class IModuleActionLabel {
public:
    /// The key of the caption's text.
    virtual std::string GetKeyLabel() const = 0;

protected:
    ~IModuleActionLabel() = default;
};

namespace ModuleActionChecker {
/// Whether all have the same caption, and so can share one.
bool IsMatch(const std::vector<Ref<IModuleActionLabel>>& labels);
} // namespace ModuleActionChecker

/// Drives the info panel's button for one kind of module. A feature adds its own to the board scene:
///
///     <Node name="Canvas/Hud/InfoPanel/Normal/Actions/Sell" from="InfoPanel/Action" icon="Images/Currency/SOFT">
///       <SellActionOperator block="@"/>
///     </Node>
class ModuleActionOperator : public Component, public IModuleActionLabel {
public:
    virtual GIModuleType Type() const = 0;

    /// Called once the panel has shown it. It hides itself again if the action is not on offer after all.
    virtual void SetBox(const std::shared_ptr<GIBox::Base>& box) = 0;
    virtual std::shared_ptr<GIBox::Base> GetBox() const = 0;
    /// Lets go of the box.
    virtual void Deactivate() = 0;
    virtual void SetIsGeneralField(bool isGeneral) = 0;

    Event<Ref<ModuleActionOperator>> OnAction;
    /// Its box has changed: the panel chooses its actions anew before the frame is drawn.
    Event<Ref<ModuleActionOperator>> OnValidateRequest;
};

/// An operator with one block.
class ModuleActionOperatorSimple : public ModuleActionOperator {
public:
    void SetIsGeneralField(bool isGeneral) override;

protected:
    /// Runs when it is first shown.
    virtual void Init() {}
    /// Raises OnAction, after which the operator may hold another box or none.
    virtual void AtButtonClick() { OnAction(this); }

    /// The caption of its key over a button that can be pressed.
    void ResetBlock();
    void SetPrice(int price) { block->SetButtonLabelText(std::to_string(price)); }
    void SetInteractable(bool interactable) { block->GetButton()->interactable = interactable; }

    Ref<ModuleActionBlock> block;

private:
    void Awake() override;

    DESCRIBE(ModuleActionOperatorSimple, (), block)
};

/// The usual base, for one class of box: `DESCRIBE(SellActionOperator, (ModuleActionOperatorSimple))`. It follows the
/// countdown of a box that has one.
template <class BoxClass, GIModuleType Kind>
class BoxOperator : public ModuleActionOperatorSimple {
public:
    GIModuleType Type() const final { return Kind; }
    std::shared_ptr<GIBox::Base> GetBox() const final { return m_Box; }

    void SetBox(const std::shared_ptr<GIBox::Base>& box) final {
        Deactivate();
        m_Box = BoxAs<BoxClass>(box);
        if constexpr (std::derived_from<BoxClass, IControlClocks>) {
            m_Box->OnTimerTick.Subscribe(this, &BoxOperator::AtTimerTick);
            m_Box->OnTimerActiveChange.Subscribe(this, &BoxOperator::RequestValidation);
            m_Box->OnTimerComplete.Subscribe(this, &BoxOperator::RequestValidation);
        }
        ResetBlock();
        Refresh();
    }

    void Deactivate() override {
        const auto box = std::exchange(m_Box, nullptr);
        if constexpr (std::derived_from<BoxClass, IControlClocks>) {
            if (!box) return;
            box->OnTimerTick.UnsubscribeAll(this);
            box->OnTimerActiveChange.UnsubscribeAll(this);
            box->OnTimerComplete.UnsubscribeAll(this);
        }
    }

protected:
    BoxClass& Box() const { return Require(m_Box, "the operator's box"); }
    /// Fills the block from the box: when it is given, and at every tick of its countdown.
    virtual void Refresh() = 0;
    void RequestValidation() { OnValidateRequest(this); }

private:
    void AtTimerTick() {
        if (m_Box) Refresh();
    }

    std::shared_ptr<BoxClass> m_Box;
};

} // namespace qb
