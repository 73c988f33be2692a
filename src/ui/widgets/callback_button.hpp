#pragma once

#include "engine/ui/button.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A button with one callback, which each new one replaces.
class CallbackButton : public Component {
public:
    void SetCallback(Callback<> callback);

private:
    Ref<Button> m_Button;

    DESCRIBE(CallbackButton, (Component), m_Button)
};

} // namespace qb
