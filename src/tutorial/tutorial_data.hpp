#pragma once

#include "framework/save/migrations.hpp"

namespace qb {

/// The saved progress of one lesson. The block that it belongs to edits it in place.
struct TutorialBlockData : Object {
    std::string Block;
    /// It began at its first step when the scene started.
    bool IsStarted = false;
    bool IsCompleted = false;
    /// The step that it reached last, possibly one past its end.
    int ActiveState = 0;
    /// Where it resumes.
    int Checkpoint = 0;
    bool isBlocked = false;

    DESCRIBE(TutorialBlockData, (), Block, IsStarted, IsCompleted, ActiveState, Checkpoint, isBlocked)
};

/// A step of a lesson: its index and the lesson's name.
struct TutorialKey {
    int id = 0;
    std::string block;

    int ID() const { return id; }
    const std::string& Block() const { return block; }
    TutorialKey Next() const { return {id + 1, block}; }
    bool operator==(const TutorialKey&) const = default;
};

/// Every lesson that the player has met, in both scenes.
struct TutorData : BaseData {
    std::vector<std::shared_ptr<TutorialBlockData>> Nodes;

    /// Also when there are no nodes at all.
    bool IsCompleted() const;
    /// Null when there is none.
    std::shared_ptr<TutorialBlockData> GetBlock(std::string_view name) const;
    /// The node of that name, appended when there is none.
    std::shared_ptr<TutorialBlockData> Bind(std::string_view name);

    DESCRIBE(TutorData, (BaseData), Nodes)
};

inline TutorialKey ActiveKey(const TutorialBlockData& node) { return {node.ActiveState, node.Block}; }
inline TutorialKey CheckpointKey(const TutorialBlockData& node) { return {node.Checkpoint, node.Block}; }

/// Gives a player who played before the lessons existed all of them as done, so that none shows up mid-story. A player
/// is such a one when the record has no node and some story order has been delivered.
class TutorialBrige : public BinaryBrigeConfig {
public:
    /// Every lesson of both scenes.
    std::vector<std::string> blocks;

    std::shared_ptr<BaseData> Brige(std::shared_ptr<BaseData> data) override;

    DESCRIBE(TutorialBrige, (BinaryBrigeConfig), blocks)
};

} // namespace qb

template <>
struct std::hash<qb::TutorialKey> {
    std::size_t operator()(const qb::TutorialKey& key) const noexcept {
        return std::hash<std::string>()(key.block) * 31 + std::hash<int>()(key.id);
    }
};
