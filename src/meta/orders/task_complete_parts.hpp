#pragma once

#include "board/model/gi_key.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "meta/orders/task_complete_tween_config.hpp"
#include "ui/widgets/text_on_circle.hpp"

namespace qb {

/// The copy of a reward's picture that stays when the task-complete window fades, and flies off.
class TaskCompleteGhost : public Component {
public:
    /// Degrees a second.
    float GlowRotateSpeed = 0;

    void SetSprite(std::shared_ptr<Sprite> sprite) const { icon->sprite = std::move(sprite); }
    /// Whether its slot holds a reward.
    bool InTweenFlag() const { return icon->sprite != nullptr; }
    /// Invisible, at full size.
    void Prepare() const;

    Tween DoShow(float time);
    Tween DoHideGlow(const TaskCompleteTweenConfig& config) const;
    Tween DoJump(const TaskCompleteTweenConfig& config) const;
    /// Into the target, which swells as it arrives.
    Tween DoFly(const Ref<Node>& target, const TaskCompleteTweenConfig& config) const;

private:
    void Update() override;

    Ref<Image> glow, icon;

    DESCRIBE(TaskCompleteGhost, (Component), glow, icon)
};

/// One reward of the task-complete window.
class TaskCompleteWindowItem : public Component {
public:
    void SetItem(const GIKey& key) const;
    void SetEmpty() const;

    const Ref<TaskCompleteGhost>& Ghost() const { return ghost; }
    void PlaceGhost() const { ghost->GetNode().SetPosition(ghostAnchor->Position()); }

private:
    Ref<Text> nameLabel, levelLabel;
    Ref<Image> iconImage;
    Ref<Node> ghostAnchor;
    Ref<TaskCompleteGhost> ghost;

    DESCRIBE(TaskCompleteWindowItem, (Component), nameLabel, levelLabel, iconImage, ghostAnchor, ghost)
};

struct StarPosition {
    WordType m_WordType = WordType::Short;
    Vec2 m_Position{};
    float m_Rotation = 0;

    DESCRIBE(StarPosition, (), m_WordType, m_Position, m_Rotation)
};

/// A star that makes room for a long title.
class StarPositionAdapter : public Component {
public:
    void Adaptate(WordType wordType) const;

private:
    std::vector<StarPosition> m_StarPositions{{WordType::Short}, {WordType::Long}};

    DESCRIBE(StarPositionAdapter, (Component), m_StarPositions)
};

/// The arched title, with its stars.
class TaskCompleteTitle : public Component {
public:
    /// Lays it out for the current language.
    void Set() const;

private:
    Ref<TextOnCircle> m_ArcText;
    Ref<Text> m_Text;
    std::vector<Ref<StarPositionAdapter>> m_StarPositionAdapters;
    Ref<TitleAdapter> m_LogoAdapter;
    std::string m_LocalizationKey = "tasks/rewards";

    DESCRIBE(TaskCompleteTitle, (Component), m_ArcText, m_Text, m_StarPositionAdapters, m_LogoAdapter,
             m_LocalizationKey)
};

} // namespace qb
