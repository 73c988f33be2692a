// The letters from support in the state.

#include "contact/support_mail_button.hpp"
#include "contact/support_mail_controller.hpp"
#include "contact/support_mail_window.hpp"
#include "drive/command.hpp"

namespace qb {
namespace {

/// `unread` letters of the last reply, whether the `button` shows and the `letter` on screen (its id), in the room.
const StateField kMail("mail", []() -> Value {
    const auto controller = SupportMailController::Instance();
    if (!controller) return {};
    const auto window = World::Find<SupportMailWindow>();
    const PlayerRemoteDataMessage* letter = window && window->GetNode().IsActive() ? window->ActiveLetter() : nullptr;
    const auto button = World::Find<SupportMailButton>();
    return Value::Members{{"unread", controller->UnreadCount()},
                          {"button", button && button->GetNode().IsActive()},
                          {"letter", letter ? Value(letter->m_id) : Value()}};
});

} // namespace
} // namespace qb
