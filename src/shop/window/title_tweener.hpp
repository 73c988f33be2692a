#pragma once

#include "engine/ui/text.hpp"
#include "shop/hub/shop_types.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

class ContainerShopBlocks;
class ShopWindow;

/// How the title looks on a page: its text and its style.
class ShopTitleConfig {
public:
    const std::string& LocalizationKey() const { return m_LocalizationKey; }
    bool HasGradient() const { return m_HasGradient; }
    Color TopColor() const { return m_TopColor; }
    Color BottomColor() const { return m_BottomColor; }
    Color OutlineColor() const { return m_OutlineColor; }
    bool Bold() const { return m_Bold; }

private:
    std::string m_LocalizationKey;
    bool m_HasGradient = false;
    Color m_TopColor{1, 1, 1};
    Color m_BottomColor{1, 1, 1};
    Color m_OutlineColor{0.357f, 0.227f, 0.161f};
    bool m_Bold = false;

    DESCRIBE(ShopTitleConfig, (), m_LocalizationKey, m_HasGradient, m_TopColor, m_BottomColor, m_OutlineColor, m_Bold)
};

/// Which title a page has. Only the event page has a title of its own.
class ITitleTextSelector {
public:
    virtual ~ITitleTextSelector() = default;
    virtual bool IsNeedChangeTitle(ShopBlockType next, ShopBlockType previous) const = 0;
    virtual std::string GetTitleByShopBlockType(ShopBlockType type) const = 0;
    virtual void SetTitleColorByShopBlockType(Text& text, ShopBlockType type) const = 0;
};

class TitleTextSelector : public ITitleTextSelector {
public:
    TitleTextSelector(const ShopTitleConfig& standart, const ShopTitleConfig& event);

    bool IsNeedChangeTitle(ShopBlockType next, ShopBlockType previous) const override;
    std::string GetTitleByShopBlockType(ShopBlockType type) const override;
    void SetTitleColorByShopBlockType(Text& text, ShopBlockType type) const override;

private:
    const ShopTitleConfig& ConfigOf(ShopBlockType type) const;

    ShopTitleConfig m_StandartConfig;
    ShopTitleConfig m_EventConfig;
    std::map<ShopBlockType, std::string> m_LocalizationKeys;
};

/// Names the page on show; it slips up and comes down again when a page with a title of its own comes or goes.
class TitleTweener : public Component {
public:
    static constexpr float m_TimeMove = 0.2f;

    void Init(const Ref<ShopWindow>& window, const Ref<ContainerShopBlocks>& container);

private:
    void OnEnable() override;
    void AtStartedMoveToBlock(ShopBlockType type);
    void AtWindowBecomeHide();
    void SetTitle(ShopBlockType type);

    Ref<Text> m_ShopTitle;
    Ref<Node> m_TopAnchor;
    Ref<Node> m_BottomAnchor;
    ShopTitleConfig m_EventShopTitleConfig;
    ShopTitleConfig m_ShopTitleConfig;
    Ref<ShopWindow> m_ShopWindow;
    Ref<ContainerShopBlocks> m_ContainerBlocks;
    Tween m_Sequence;
    std::unique_ptr<ITitleTextSelector> m_TextSelector;
    ShopBlockType m_CurrentBlockType = ShopBlockType::Main;

    DESCRIBE(TitleTweener, (Component), m_ShopTitle, m_TopAnchor, m_BottomAnchor, m_EventShopTitleConfig,
             m_ShopTitleConfig)
};

} // namespace qb
