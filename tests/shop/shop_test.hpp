#pragma once

#include "economy/currency/hard_currency_controller.hpp"
#include "services/outside_services.hpp"
#include "services/store/local_store.hpp"
#include "shop/hub/shop_controller.hpp"
#include "support/game_test.hpp"

namespace qb {

/// The shop of a new player, with a store that confirms at once unless told otherwise.
class ShopTest : public GameTest {
protected:
    static constexpr std::string_view kSheet = "QB Balance - Shop";

    /// A table of packs, with one row for each line of "id,price,value,bonus,useBonus,isBestSeller".
    static std::string PackTable(std::string_view title, const std::vector<std::string>& rows) {
        std::string table = fmt::format(
            "\"##Header{{Title:2|Mapping:[3,3]|Columns:4|Start:5}}!##\",,,,,,\n{},,,,,,\n"
            "id,currency,price,value,bonus,useBonus,isBestSeller\nID,Currency,Price,Value,Bonus,Use bonus,Best "
            "seller\n",
            title);
        for (const auto& row : rows) {
            const auto comma = row.find(',');
            table += row.substr(0, comma) + ",Real" + row.substr(comma) + "\n";
        }
        return table;
    }
    /// A table of chests, with one row for each line of "id,startPrice,priceDelta,currency,item".
    static std::string BoxTable(const std::vector<std::string>& rows) {
        std::string table =
            "\"##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##\",,,,\nBoxes,,,,\n"
            "id,startPrice,priceDelta,currency,item\nID,Start price,Price step,Currency,Item\n";
        for (const auto& row : rows) table += row + "\n";
        return table;
    }
    /// A sheet of the test's own, whose other tables are missing.
    void SetSheet(const std::string& text) {
        AllowError("configs type");
        AllowError("please report steps to developers");
        content.Replace("balance", std::string(kSheet), text);
    }

    static LocalStore& Store() { return *std::dynamic_pointer_cast<LocalStore>(Outside().store); }
    static void StoreAnswers(LocalStore::Script::Answer answer) { Store().script.answer = answer; }

    /// The room with the shop open at the packs.
    void OpenPacks() {
        EnterRoom();
        StoreAnswers(LocalStore::Script::Answer::Confirm);
        Tap("Counters/Hard/Plus");
        Play(1);
    }
    void BuyPack(int view) {
        Tap(fmt::format("Hard/Lots/Lot{}/Buy", view));
        Play(0.2);
    }
    static int Crystals() { return HardCurrencyController::Instance()->Value(); }
};

} // namespace qb
