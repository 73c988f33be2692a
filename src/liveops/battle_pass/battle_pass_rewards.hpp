#pragma once

#include "board/model/currency_type.hpp"
#include "board/model/module_configs.hpp"
#include "board/model/play_type.hpp"
#include "liveops/battle_pass/battle_pass_core.hpp"

namespace qb {
class ICurrencyResolver;
}

/// The two kinds of reward that a level of the game's battle pass gives, and who hands them to the player.
namespace qb::BattlePassModule {

class CurrencyReward : public BattlePassCore::IReward {
public:
    CurrencyReward(CurrencyType type, int value) : m_CurrencyType(type), m_Value(value) {}
    /// The currency, not the reward's class.
    CurrencyType GetType() const { return m_CurrencyType; }
    int GetValue() const { return m_Value; }

private:
    CurrencyType m_CurrencyType;
    int m_Value;
};

/// One item, for the pocket of one play type. A level that gives three copies holds three of these.
class GameItemReward : public BattlePassCore::IReward {
public:
    GameItemReward(ItemPattern data, PlayType playType) : m_Data(std::move(data)), m_PlayType(playType) {}
    const ItemPattern& GetGiData() const { return m_Data; }
    PlayType GetPlayType() const { return m_PlayType; }

private:
    ItemPattern m_Data;
    PlayType m_PlayType;
};

/// Adds to the wallet of the reward's currency, which saves the game.
class CurrencyRewardHandler : public BattlePassCore::IBattlePassHandler {
public:
    explicit CurrencyRewardHandler(Ref<ICurrencyResolver> currencyResolver)
        : m_CurrencyResolver(std::move(currencyResolver)) {}
    static std::type_index GetRewardType() { return typeid(CurrencyReward); }
    void Handle(const std::shared_ptr<BattlePassCore::IReward>& reward) override;

private:
    Ref<ICurrencyResolver> m_CurrencyResolver;
};

/// Queues the item in the running scene's pocket.
class GameItemsRewardHandler : public BattlePassCore::IBattlePassHandler {
public:
    static std::type_index GetRewardType() { return typeid(GameItemReward); }
    void Handle(const std::shared_ptr<BattlePassCore::IReward>& reward) override;
};

} // namespace qb::BattlePassModule
