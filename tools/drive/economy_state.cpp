// The balances in the state, and `set soft|hard|energy|xp AMOUNT`.

#include "drive/command.hpp"
#include "drive/driver.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"

namespace qb {
namespace {

// The member to read is a template argument, so each instance is a plain function without
// captures, as StateField requires.
template <class Wallet, auto read = &Wallet::Value>
Value Read() {
    const Ref<Wallet> wallet = Wallet::Instance();
    // Null sets a wallet that is absent or has no data yet apart from a balance of 0.
    return wallet && wallet->HasData() ? Value(std::invoke(read, *wallet)) : Value();
}

const StateField kSoft("soft", Read<SoftCurrencyController>);
const StateField kHard("hard", Read<HardCurrencyController>);
const StateField kEnergy("energy", Read<EnergyCurrencyController>);
const StateField kXp("xp", Read<XpCurrencyController>);
// The level comes from the same wallet as the experience, through another member.
const StateField kLevel("level", Read<XpCurrencyController, &XpCurrencyController::Level>);

// Looks the wallet up at each call, since another scene may have another instance or none.
ICurrencyController& WalletNamed(const std::string& name) {
    constexpr std::string_view kWhere = "a scene with the balances";
    if (name == "soft") return Require(SoftCurrencyController::Instance(), kWhere);
    if (name == "hard") return Require(HardCurrencyController::Instance(), kWhere);
    if (name == "energy") return Require(EnergyCurrencyController::Instance(), kWhere);
    if (name == "xp") return Require(XpCurrencyController::Instance(), kWhere);
    throw Error("no currency {}", name);
}

const Command kSet("set", [](Driver&, Arguments& arguments) {
    // The currency is read before the amount, so an unknown name fails before any balance changes.
    ICurrencyController& wallet = WalletNamed(arguments.Word());
    wallet.SetValue(ToInt(arguments.Number()));
});

} // namespace
} // namespace qb
