#pragma once

#include "board/field/game_item.hpp"

namespace qb {

class ILessonProgress;
class PulsationTweenBuilder;

/// Makes a pair that could be merged pulse, until one of the two is dragged, goes, or starts opening. It looks for a
/// pair a little while after each change, and prefers one that frees a locked item.
class PulsationManager : public Object {
public:
    explicit PulsationManager(Ref<PulsationTweenBuilder> tweener);

    /// Two, or none.
    std::vector<Ref<GameItem>> HintedItems() const;

    /// An item has come onto the field, or has been unlocked.
    void AtItemCreated();
    void AtBecomeOpening(const Ref<GameItem>& chest);

private:
    struct PulsationNode {
        Ref<GameItem> gameItem;
        Tween tween;
    };

    void AtBecomesDrag(Ref<GameItem> item);
    void AtItemPlaced(Ref<GameItem> item);
    bool IsHinted(const Ref<GameItem>& item) const;

    /// Ignored while a search is already waiting.
    void SerchPairRequest(float delay);
    void Search();
    void CreateTweenForMergePair(const std::vector<Ref<GameItem>>& pair);
    void StopPulsation();
    void ClearPulsation();

    Ref<PulsationTweenBuilder> m_Tweener;
    Ref<ILessonProgress> m_Lessons;
    std::vector<PulsationNode> m_RecomendatedForMerge;
    Tween m_SerchRequest;
};

} // namespace qb
