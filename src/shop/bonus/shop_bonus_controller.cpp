/*
 * Keeps one saved flag, WasPurchase, and turns it into the bonus state of every linked user.
 * LinkControllers gathers the sellers and users and has to run before Init, which reads the
 * sellers' past purchases and subscribes to new ones. The flag is only ever set here, so the bonus
 * does not come back.
 */
#include "shop/bonus/shop_bonus_controller.hpp"

namespace qb {

REGISTER(BuyBonus::BonusData);
REGISTER(BonusHeader);
REGISTER(ShopBonusController, Stage{PhaseM2, 515}, Stage{PhaseC2, 515});

std::shared_ptr<BaseData> ShopBonusController::CreateNewData() {
    auto record = std::make_shared<BuyBonus::BonusData>();
    record->MarkData();
    return record;
}

void ShopBonusController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_BuyHandlers = WithRole<IBuyHandler>(controllers);
    m_UseBonuses = WithRole<IUseBonus>(controllers);
    if (m_BonusHeader) {
        m_UseBonuses.push_back(m_BonusHeader.As<IUseBonus>());
    } else {
        Log::Error("Forgot to throw a link on BonusHeader");
    }
}

void ShopBonusController::Init() { CheckPurchases(); }

void ShopBonusController::CheckPurchases() {
    for (const auto& handler : m_BuyHandlers) {
        if (handler->WasAnyPurchase()) Data().WasPurchase = true;
        handler->AddPurchaseCallback({this, &ShopBonusController::PurchaseCallback});
    }
    // Stays after the loop: the last seller may be the one that sets the flag, and users should
    // hear only the final state.
    UpdateUseBonus();
}

void ShopBonusController::UpdateUseBonus() {
    for (const auto& user : m_UseBonuses) user->SetUseBonus(!Data().WasPurchase);
}

void ShopBonusController::PurchaseCallback() {
    Data().WasPurchase = true;
    UpdateUseBonus();
}

} // namespace qb
