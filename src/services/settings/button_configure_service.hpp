#pragma once

#include "engine/ui/button.hpp"
#include "framework/injection/markers.hpp"

namespace qb {

class SoundController;

/// Gives a button its click sound, its vibration and its action in one call.
class IButtonConfigureService {
public:
    virtual ~IButtonConfigureService() = default;

    /// The listeners that the button already has stay.
    virtual void ConfigureButton(const Ref<Button>& button, Callback<> action, bool isVibrationAllowed) = 0;
    virtual void RemoveAllListeners(const Ref<Button>& button) = 0;
};

class ButtonConfigureService : public Object, public IButtonConfigureService {
public:
    void ConfigureButton(const Ref<Button>& button, Callback<> action, bool isVibrationAllowed) override;
    void RemoveAllListeners(const Ref<Button>& button) override { button->OnClick.Clear(); }

private:
    Inject<SoundController> m_SoundController;

    DESCRIBE(ButtonConfigureService, (), m_SoundController)
};

} // namespace qb
