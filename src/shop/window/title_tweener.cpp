/*
 * Gives the shop window its title and animates the change between pages. When the container starts
 * to move to another block, the tweener stores the new type, asks the selector whether the title
 * differs, and if so slides the label up, swaps its text and slides it down. The selector maps a
 * block type to a text and a style. Init has to run first, since it builds the selector and
 * subscribes to both sources.
 */
#include "shop/window/title_tweener.hpp"

#include "content/localization/localization.hpp"
#include "shop/window/container_shop_blocks.hpp"
#include "shop/window/shop_window.hpp"

namespace qb {

REGISTER(TitleTweener);

// The key map doubles as the test for an own title: a type found in it gets the event style, any
// other type the standard one.
TitleTextSelector::TitleTextSelector(const ShopTitleConfig& standart, const ShopTitleConfig& event)
    : m_StandartConfig(standart),
      m_EventConfig(event),
      m_LocalizationKeys{{ShopBlockType::Event, event.LocalizationKey()}} {}

bool TitleTextSelector::IsNeedChangeTitle(ShopBlockType next, ShopBlockType previous) const {
    if (next == previous) return false;
    // Two pages without an own title share the standard text, so Main to another such page changes
    // nothing, while Event to Main does.
    return m_LocalizationKeys.contains(next) || m_LocalizationKeys.contains(previous);
}

std::string TitleTextSelector::GetTitleByShopBlockType(ShopBlockType type) const {
    const auto own = m_LocalizationKeys.find(type);
    return Localize(own != m_LocalizationKeys.end() ? own->second : m_StandartConfig.LocalizationKey());
}

const ShopTitleConfig& TitleTextSelector::ConfigOf(ShopBlockType type) const {
    return m_LocalizationKeys.contains(type) ? m_EventConfig : m_StandartConfig;
}

void TitleTextSelector::SetTitleColorByShopBlockType(Text& text, ShopBlockType type) const {
    const ShopTitleConfig& config = ConfigOf(type);
    const Color white{1, 1, 1};
    text.topColor = config.HasGradient() ? config.TopColor() : white;
    text.bottomColor = config.HasGradient() ? config.BottomColor() : white;
    text.outlineColor = config.OutlineColor();
    text.bold = config.Bold();
}

void TitleTweener::Init(const Ref<ShopWindow>& window, const Ref<ContainerShopBlocks>& container) {
    if (!window) return Log::Warning("ShopWindow is null at TitleTweener.Init");
    if (!container) return Log::Warning("ContainerShopBlocks is null at TitleTweener.Init");
    m_ShopWindow = window;
    m_ContainerBlocks = container;
    m_TextSelector = std::make_unique<TitleTextSelector>(m_ShopTitleConfig, m_EventShopTitleConfig);
    // Unsubscribing first lets Init run again without a handler being called twice.
    window->OnBeckomeHide.UnsubscribeAll(this);
    window->OnBeckomeHide.Subscribe(this, [this] { AtWindowBecomeHide(); });
    container->StartedMoveToBlock.UnsubscribeAll(this);
    container->StartedMoveToBlock.Subscribe(this, &TitleTweener::AtStartedMoveToBlock);
    SetTitle(m_CurrentBlockType);
}

void TitleTweener::OnEnable() {
    // A slide killed before its swap leaves the old text, so enabling sets it again from the
    // stored type.
    if (m_TextSelector) SetTitle(m_CurrentBlockType);
}

void TitleTweener::SetTitle(ShopBlockType type) {
    if (!m_ShopTitle || !m_TextSelector) return;
    m_ShopTitle->text = m_TextSelector->GetTitleByShopBlockType(type);
    m_TextSelector->SetTitleColorByShopBlockType(*m_ShopTitle, type);
}

void TitleTweener::AtStartedMoveToBlock(ShopBlockType type) {
    const bool change = m_TextSelector && m_TextSelector->IsNeedChangeTitle(type, m_CurrentBlockType);
    // Stored before the early returns, because the next comparison and OnEnable both start from
    // it.
    m_CurrentBlockType = type;
    if (!change) return;
    if (!m_ShopWindow->IsOpen() || !m_TopAnchor || !m_BottomAnchor) return SetTitle(type);
    // Otherwise the older slide would go on moving the same node and could still set its own
    // title.
    m_Sequence.Kill();
    const Ref<Node> title = Ref<Node>(&m_ShopTitle->GetNode());
    // The swap happens at the top anchor, after 0.2 s; the whole trip takes 0.4 s.
    m_Sequence = Tweens::NewSequence()
                     .Append(TweenHelper::TweenDOMoveY(title, m_TopAnchor->Position().y, m_TimeMove))
                     .AppendCallback({this, [this, type] { SetTitle(type); }})
                     .Append(TweenHelper::TweenDOMoveY(title, m_BottomAnchor->Position().y, m_TimeMove))
                     .SetLink(this);
}

void TitleTweener::AtWindowBecomeHide() {
    m_Sequence.Kill();
    if (m_ShopTitle && m_BottomAnchor) {
        Node& title = m_ShopTitle->GetNode();
        title.SetPosition({title.Position().x, m_BottomAnchor->Position().y});
    }
}

} // namespace qb
