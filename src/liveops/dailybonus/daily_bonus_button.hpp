#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

class RefTimer;
class TweenTimer;

/// The gift in the room's heads-up display, with the time until the next day beneath it. The scene has it hidden.
class DailyBonusButton : public Component {
public:
    void Init(Callback<> action);
    /// Follows this countdown from now on.
    void SetTimer(const std::shared_ptr<TweenTimer>& timer);
    virtual void Enable() { SetActive(true); }
    virtual void Disable() { SetActive(false); }

private:
    void AtTick();

    Ref<Button> m_Button;
    Ref<Text> m_TimerText;
    std::shared_ptr<TweenTimer> m_TweenTimer;
    Callback<> m_Action;
    std::string m_Shown;

    DESCRIBE(DailyBonusButton, (Component), m_Button, m_TimerText)
};

} // namespace qb
