#pragma once

#include <optional>

#include "board/field/gi_box.hpp"
#include "board/model/gi_config.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace qb {

class ItemClock;
class ParentTaskMask;
class TileFrame;

/// One item standing on the board: its type, its saved data, and the boxes that the mechanics have attached to it.
/// Whether it may move or be used is asked of the item, which asks its boxes. The field makes and removes items; a
/// removed one stays readable until the end of the frame.
class GameItem : public Component, public IHasCoordinates {
public:
    /// How much higher its sprites are sorted while it is in the air.
    static constexpr int FlyOrderBonus = 100;

    Event<Ref<GameItem>> OnRemoving;
    Event<> OnBecomeDrag;
    Event<> OnEndDrag;
    Event<GIModuleType> OnModuleRemoved;
    Event<Ref<GameItem>> OnBlockActionChange;
    Event<Ref<GameItem>> OnBlockInteractionChange;

    // What it is.
    const GIKey& Key() const { return m_Config->key; }
    const GIConfigPtr& Config() const { return m_Config; }
    /// The very object in the saved board.
    const std::shared_ptr<GIData>& Data() const { return m_Data; }
    bool IsLocked() const { return m_Data->HasModule(GIModuleType::Locked); }
    /// Hidden in a crate.
    bool IsHardLocked() const;
    bool IsBubbled() const { return m_Data->HasModule(GIModuleType::Bubble); }
    bool IsJoker() const { return m_Data->HasModule(GIModuleType::Joker); }
    bool IsRemovingNow() const { return m_IsRemovingNow; }

    // Where it is. Its cell changes at once; its picture may still be on the way.
    Point Coordinates() const override { return m_Data->coordinates; }
    void SetCoordinates(Point point) { m_Data->coordinates = point; }
    Vec2 Position() const { return GetNode().Position(); }
    void SetPosition(Vec2 position) { GetNode().SetPosition(position); }

    // Boxes, in the order attached. The lists are snapshots; a look-up is by class or by role, and may give null.
    std::vector<std::shared_ptr<GIBox::Base>> Boxes() const { return m_Boxes; }
    template <class T>
    std::vector<std::shared_ptr<T>> GetBoxes() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& box : m_Boxes) {
            if (auto match = std::dynamic_pointer_cast<T>(box)) found.push_back(std::move(match));
        }
        return found;
    }
    template <class T>
    std::shared_ptr<T> GetBox() const {
        const auto found = GetBoxes<T>();
        return found.empty() ? nullptr : found.front();
    }
    std::shared_ptr<GIBox::Base> GetBox(GIModuleType type) const;
    bool HasBox(GIModuleType type) const { return GetBox(type) != nullptr; }
    void AddBox(std::shared_ptr<GIBox::Base> box);
    /// Drops the module's box and its saved state.
    void RemoveModule(GIModuleType type);

    // What its boxes allow.
    bool AllowMotion() const;
    bool AllowInteraction(GIModuleType type) const;
    /// The key of a text, if a box that can explain itself blocks this interaction.
    std::optional<std::string> BlockReason(GIModuleType type) const;

    // Its look.
    const Ref<SpriteRenderer>& IconRenderer() const { return icon; }
    const std::shared_ptr<Sprite>& Icon() const { return icon->sprite; }
    void SetIcon(std::shared_ptr<Sprite> sprite) { icon->sprite = std::move(sprite); }
    void SetOverrideMaterial(std::shared_ptr<Material> material) { icon->material = std::move(material); }
    void SetDefaultMaterial() { icon->material = m_DefaultMaterial; }
    /// The scale of the icon and of the added children.
    float SizeMul() const { return sizeFitter->LocalScale().x; }
    void AddChild(const Ref<Node>& node, bool atCentre = true, bool validateScale = true);
    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }

    // Its clock, marks and frame.
    Ref<ItemClock> CreateClockCopy() const;
    void SetClocksAlpha(float alpha);
    void SetTasksMark(bool active, TypeTask type);
    bool HasTaskMark() const;
    /// These two also count a mark that was once shown.
    bool HasTaskMarkByType(TypeTask type) const;
    bool HasAnyTaskMarksByTypes(std::initializer_list<TypeTask> types) const;
    const Ref<TileFrame>& Frame() const { return m_Frame; }
    bool HasFrame() const;

    // Motion.
    bool IsDraging() const { return m_IsDraging; }
    void SetDragged(bool isDragged);
    /// One frame's step towards the pointer.
    void LerpTo(Vec2 position);
    bool IsAnimatingMotion() const { return m_MoveTween.IsPlaying(); }
    /// Still popping in, or on its way from whatever made it.
    bool IsAppearing() const { return m_CreateTween.IsPlaying(); }
    void DoFlyTo(Vec2 target, Callback<> onComplete = {});
    /// Pops in where it stands.
    Tween DoCreate();
    /// Jumps to where it stands from another place.
    void DoCreateFrom(Vec2 start);
    /// Ties someone else's tween to this item, whose removal kills it.
    void AppendOuterTween(const Tween& tween);

    // For the field.
    void Init(std::shared_ptr<GIData> data, GIConfigPtr config);
    void Save();
    void BeginRemoved();

private:
    void OnDestroy() override;

    void ListenTo(GIBox::Base& box);
    void StopListeningTo(GIBox::Base& box);
    void OfferClock(IControlClocks& box);
    void ReleaseClock(IControlClocks& box);
    void AtTimerActiveChange(bool isActive);
    /// Sorts all of its sprites above the other items, and with a layer above the interface too, until Lower.
    void Raise(std::optional<SortingLayer> layer = {});
    void Lower();

    Ref<SpriteRenderer> icon;
    Ref<ItemClock> clock;
    Ref<Node> sizeFitter;
    /// The share of the way to the pointer that a dragged item would cover in a second.
    float lerpForce = 3;
    Ref<ParentTaskMask> taskParent;
    Ref<TileFrame> m_Frame;

    std::shared_ptr<GIData> m_Data;
    GIConfigPtr m_Config;
    std::vector<std::shared_ptr<GIBox::Base>> m_Boxes;
    std::shared_ptr<Material> m_DefaultMaterial;
    Tween m_MoveTween;
    Tween m_CreateTween;
    /// The item grows as the finger lifts it, and settles as it is let go.
    Tween m_LiftTween;
    std::vector<Tween> m_OuterTweens;
    /// What puts each raised sprite back.
    Event<> m_Lowering;
    bool m_IsDraging = false;
    bool m_IsRemovingNow = false;

    DESCRIBE(GameItem, (Component), icon, clock, sizeFitter, lerpForce, taskParent, m_Frame)
};

} // namespace qb
