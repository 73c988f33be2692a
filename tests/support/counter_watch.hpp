#pragma once

#include <charconv>
#include <map>

#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/indicators/currency_indicators.hpp"
#include "engine/ui/text.hpp"
#include "framework/startup/start_managers.hpp"
#include "liveops/battle_pass/views/special_reward.hpp"
#include "liveops/dailybonus/daily_bonus_window.hpp"

namespace qb {

/// Watches, frame by frame, every counter of coins, crystals and energy on the screen: the heads-up ones and those of
/// the windows that rewards fly to. A counter moves one way while a reward arrives: one whose number goes down while
/// its wallet did not is a fault, named with the two numbers.
class CounterWatch {
public:
    /// Call it after each frame.
    void Look() {
        if (const std::string scene = World::SceneName(); scene != m_Scene) {
            m_Scene = scene;
            m_Seen.clear();
        }
        // The counters know their wallets once the scene has started.
        const auto start = World::Find<SceneStartManager>();
        if (!start || !start->IsStarted()) return;
        Watch<CurrencyIndicator>([](const CurrencyIndicator& counter) { return counter.Type(); });
        Watch<DailyBonus::DailyBonusCurrencyIndicator>(
            [](const DailyBonus::DailyBonusCurrencyIndicator& counter) { return counter.GetCurrencyType(); });
        Watch<PseudoCurrencyIndicator>(
            [](const PseudoCurrencyIndicator& counter) { return counter.GetCurrencyType(); });
    }

    const std::vector<std::string>& Drops() const { return m_Drops; }

private:
    struct Seen {
        int shown = 0, wallet = 0;
    };

    static std::optional<int> Wallet(CurrencyType type) {
        const auto value = [](const auto& wallet) -> std::optional<int> {
            if (!wallet) return std::nullopt;
            return wallet->Value();
        };
        switch (type) {
            case CurrencyType::Soft: return value(SoftCurrencyController::Instance());
            case CurrencyType::Hard: return value(HardCurrencyController::Instance());
            case CurrencyType::Energy: return value(EnergyCurrencyController::Instance());
            default: return std::nullopt;
        }
    }

    /// The number that the counter shows: its first text that is one.
    static std::optional<int> Shown(const Node& counter) {
        for (const Ref<Text>& label : counter.GetComponentsInChildren<Text>()) {
            const std::string& text = label->text;
            int number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
        }
        return std::nullopt;
    }

    template <class Counter>
    void Watch(const std::function<CurrencyType(const Counter&)>& typeOf) {
        for (const Ref<Counter>& counter : World::FindAll<Counter>()) {
            const auto wallet = Wallet(typeOf(*counter));
            const auto shown = Shown(counter->GetNode());
            if (!wallet || !shown) continue;
            const std::string path = counter->GetNode().Path();
            const auto last = m_Seen.find(path);
            if (last != m_Seen.end() && *shown < last->second.shown && *wallet >= last->second.wallet) {
                m_Drops.push_back(
                    fmt::format("{}: {} -> {} with {} in the wallet", path, last->second.shown, *shown, *wallet));
            }
            m_Seen[path] = {*shown, *wallet};
        }
    }

    std::string m_Scene;
    std::map<std::string, Seen> m_Seen;
    std::vector<std::string> m_Drops;
};

} // namespace qb
