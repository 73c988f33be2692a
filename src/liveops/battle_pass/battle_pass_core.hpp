#pragma once

#include <typeindex>

#include "framework/prelude.hpp"

/// The battle pass as a plain track of levels: points, the level reached, the level whose rewards have been handed
/// out, and one container of rewards per level. It knows nothing of events, sheets or windows.
namespace qb::BattlePassCore {

/// Anything that a level can give. A handler is found by the reward's run-time type.
class IReward {
public:
    virtual ~IReward() = default;
};

using Rewards = std::vector<std::shared_ptr<IReward>>;

/// The rewards of one level, in the order in which they are handed out.
class BattlePassReward {
public:
    explicit BattlePassReward(Rewards rewards) : m_Rewards(std::move(rewards)) {}
    const Rewards& GetRewards() const { return m_Rewards; }

private:
    Rewards m_Rewards;
};

/// One level. Its threshold is a total of points, not an increment over the level before.
class IBattlePassContainer {
public:
    virtual ~IBattlePassContainer() = default;
    virtual bool IsComplete(int points) const = 0;
    virtual int GetPointsToLevelup() const = 0;
    /// Null when the level was built without rewards.
    virtual std::shared_ptr<const BattlePassReward> GetReward() const = 0;
};

class BattlePassContainer : public IBattlePassContainer {
public:
    /// A negative threshold is kept all the same, and logged.
    BattlePassContainer(int maxPoints, std::shared_ptr<const BattlePassReward> reward);

    bool IsComplete(int points) const override { return points >= m_MaxPoints; }
    int GetPointsToLevelup() const override { return m_MaxPoints; }
    std::shared_ptr<const BattlePassReward> GetReward() const override { return m_BattlePassReward; }

private:
    int m_MaxPoints;
    std::shared_ptr<const BattlePassReward> m_BattlePassReward;
};

using Containers = std::vector<std::shared_ptr<IBattlePassContainer>>;

/// Gives one kind of reward to the player.
class IBattlePassHandler {
public:
    virtual ~IBattlePassHandler() = default;
    virtual void Handle(const std::shared_ptr<IReward>& reward) = 0;
};

/// One handler for each run-time type of reward.
class BattlePassMapRewards {
public:
    /// A second handler for a type is refused, with a log, and gives false.
    bool Register(std::type_index rewardType, std::shared_ptr<IBattlePassHandler> handler);
    /// Null, with a log, for a type without one.
    std::shared_ptr<IBattlePassHandler> Resolve(std::type_index rewardType) const;

private:
    std::map<std::type_index, std::shared_ptr<IBattlePassHandler>> m_Resolver;
};

class IBattlePass {
public:
    virtual ~IBattlePass() = default;
    virtual void AddPoints(int points) = 0;
    virtual int GetPoints() const = 0;
    /// How many levels are reached.
    virtual int GetLevel() const = 0;
    /// Gives whether at least one level was gained.
    virtual bool AddPointsWithAutoLevelUp(int points) = 0;
    virtual bool Register(std::type_index rewardType, std::shared_ptr<IBattlePassHandler> handler) = 0;
    /// Hands out the rewards of every level reached and not yet paid, lowest first.
    virtual void CollectRewards() = 0;
    /// Raises the level as far as the points reach.
    virtual void LevelUp() = 0;
    /// How many levels have had their rewards handed out.
    virtual int GetRewardsTakenLevel() const = 0;
};

/// Keeps rewards taken <= level <= containers.
class BattlePass : public IBattlePass {
public:
    BattlePass(int points, int level, int rewardsTakenLevel, Containers containers);

    void AddPoints(int points) override;
    int GetPoints() const override { return m_Points; }
    int GetLevel() const override { return m_Level; }
    bool AddPointsWithAutoLevelUp(int points) override;
    bool Register(std::type_index rewardType, std::shared_ptr<IBattlePassHandler> handler) override {
        return m_MapRewards.Register(rewardType, std::move(handler));
    }
    void CollectRewards() override;
    void LevelUp() override { IsLevelUp(m_Points); }
    int GetRewardsTakenLevel() const override { return m_RewardsTakenLevel; }

private:
    bool IsLevelUp(int points);
    void Collect(const IBattlePassContainer& container) const;

    int m_Points;
    int m_Level;
    int m_RewardsTakenLevel;
    Containers m_BattlePassContainers;
    BattlePassMapRewards m_MapRewards;
};

} // namespace qb::BattlePassCore
