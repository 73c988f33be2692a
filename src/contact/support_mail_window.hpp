#pragma once

#include "contact/support_mail_records.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/smart_pool.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// One reward of a letter: its picture and how many.
class SupportMailWindowItem : public Component {
public:
    void Set(std::shared_ptr<Sprite> sprite, int count);

private:
    Ref<Image> icon;
    Ref<Text> countText;

    DESCRIBE(SupportMailWindowItem, (Component), icon, countText)
};

/// Shows the unread letters from support one at a time. "Get" pays the letter's rewards, marks it read and moves on to
/// the next; after the last it closes.
class SupportMailWindow : public PopupWindow {
public:
    /// The letter that has just been paid and marked read.
    Event<std::reference_wrapper<const PlayerRemoteDataMessage>> OnMessageReaded;

    /// Makes the pool of reward rows and binds the buttons; once, before the first SetValues.
    void Prepare();
    /// Shares the caller's list, in which it marks the letters read. Shows the first unread letter.
    void SetValues(std::shared_ptr<MailLetters> letters);
    /// The letter on show, or null.
    const PlayerRemoteDataMessage* ActiveLetter() const;

private:
    void AtBecomeShow() override;
    void AtEndShow() override;
    void AtBecomeHide() override;
    void FillView();
    void AtGetRewards();
    void GrantRewards(const PlayerRemoteDataMessage& letter) const;
    void SwapTo(std::size_t letter);
    void SetButtonsEnabled(bool enabled);
    std::optional<std::size_t> FirstUnread() const;

    Ref<Text> titleText;
    Ref<Text> bodyText;
    Ref<Node> rewardsParent;
    Ref<SupportMailWindowItem> rowTemplate;
    std::shared_ptr<Sprite> coinIcon;
    std::shared_ptr<Sprite> crystalIcon;
    Ref<Button> getButton;
    Ref<Button> closeButton;
    /// Fades the letter while one gives way to the next.
    Ref<CanvasGroup> canvasGroup;

    std::shared_ptr<MailLetters> m_Letters = std::make_shared<MailLetters>();
    std::optional<std::size_t> m_Active;
    SmartPool<SupportMailWindowItem> m_Rows;
    Tween m_Swap;

    DESCRIBE(SupportMailWindow, (PopupWindow), titleText, bodyText, rewardsParent, rowTemplate, coinIcon, crystalIcon,
             getButton, closeButton, canvasGroup)
};

} // namespace qb
