#include "content/localization/localization.hpp"
#include "content/localization/time_text.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/chest/chest_controller.hpp"

namespace qb {

/// The chest's button: first it starts the wait, then it ends it for crystals.
class ChestActionOperator : public BoxOperator<GIBox::Chest, GIModuleType::Chest> {
public:
    std::string GetKeyLabel() const override { return "info_action/open"; }
    void Deactivate() override {
        BoxOperator::Deactivate();
        m_ShownTime.clear();
    }

private:
    void Init() override {
        // Another chest's end frees this one's button.
        ChestController::Instance()->OnChestOpened.Subscribe(this, [this] {
            if (GetBox()) RequestValidation();
        });
    }

    void Refresh() override {
        const GIBox::Chest& chest = Box();
        if (chest.IsOpening()) {
            ShowTimeLeft(SecondsText::ToLabeledString(std::max(chest.TimeLeft(), 1.0f)));
            SetPrice(chest.SpeedUpPrice());
        } else {
            block->SetCurrencyIcon(clockSprt).SetButtonLabelText(
                SecondsText::ToLabeledString(chest.Config().TimeToOpen()));
            SetInteractable(!ChestController::HasOpeningChest());
        }
    }

    void ShowTimeLeft(const std::string& time) {
        if (std::exchange(m_ShownTime, time) == time) return;
        block->SetCurrencyIcon(gemSprt).SetMainLabelText(fmt::format("{} ({})", Localize(GetKeyLabel()), time));
    }

    std::shared_ptr<Sprite> clockSprt;
    std::shared_ptr<Sprite> gemSprt;
    /// The countdown ticks in every frame, but its text changes once a second.
    std::string m_ShownTime;

    DESCRIBE(ChestActionOperator, (ModuleActionOperatorSimple), clockSprt, gemSprt)
};

REGISTER(ChestActionOperator);

} // namespace qb
