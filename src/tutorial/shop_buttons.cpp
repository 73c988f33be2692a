/*
 * Sets every listed button on or off when its startup step runs; a lesson finished later changes
 * nothing here until that step runs again.
 */
#include "tutorial/shop_buttons.hpp"

#include "services/testing/testing_flags.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace qb {

REGISTER(EnableShopButtonController, Stage{PhaseM3, 10}, Stage{PhaseC3, 10});

OperationStatus EnableShopButtonController::Initing() {
    const bool open = TutorialController::SecondTaskComplite() || TestingFlags::GetValue("SkipTutor");
    for (const Ref<Node>& button : shopButtons)
        if (button) button->SetActive(open);
    return {};
}

} // namespace qb
