/*
 * Swaps a button's click callback by removing this component's earlier subscription before adding
 * the new one.
 */
#include "ui/widgets/callback_button.hpp"

namespace qb {

REGISTER(CallbackButton);

void CallbackButton::SetCallback(Callback<> callback) {
    if (!m_Button) return;
    m_Button->OnClick.UnsubscribeAll(this);
    m_Button->OnClick.Subscribe(this, [callback = std::move(callback)] { callback(); });
}

} // namespace qb
