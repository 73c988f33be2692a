/*
 * Shows letters from a shared list and pays their rewards. `SetValues` picks the first unread
 * letter and fills the view; a tap on the get button runs `AtGetRewards`, which grants, marks the
 * letter, raises `OnMessageReaded` and then either swaps to the next unread letter or hides.
 * `m_Active` is an index into a list whose owner can refill it, so the letter is looked up through
 * `ActiveLetter` first. The buttons are off during a swap and from the start of hiding until the
 * window is fully shown again.
 */
#include "contact/support_mail_window.hpp"

#include "board/field/icon_provider.hpp"
#include "board/model/gi_config_provider.hpp"
#include "board/model/gi_data.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/core/unicode.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "ui/windows/interface_hider.hpp"
#include "ui/windows/ui_master.hpp"

namespace qb {
namespace {

using namespace TweenHelper;

constexpr float kLetterSwapTime = 0.2f;
constexpr float kLetterSwapScale = 0.6f;
constexpr float kLetterSwapAlpha = 0.4f;
/// More of one item than this in a letter is a mistake on the server's side.
constexpr int kMaxItemAmount = 100;
/// The most of a letter's title and text that is shown, in characters. The title's line holds some 35 and the letter's
/// box some 250; support writes a line and a few sentences.
constexpr std::size_t kLongestTitle = 200;
constexpr std::size_t kLongestBody = 2000;

/// The items of a letter that the game knows and that come in a sensible number.
std::vector<PlayerRemoteDataMessage::Item> GrantableItems(const PlayerRemoteDataMessage& letter) {
    // `FillView` and `GrantRewards` both take their items from here, so the rows on show match
    // what is paid. An amount of 100 passes; 0 and 101 are skipped with a warning.
    std::vector<PlayerRemoteDataMessage::Item> items;
    for (const auto& item : letter.m_Items) {
        if (!GIConfigProvider::GetConfig(item.Key())) continue;
        if (item.amount <= 0 || item.amount > kMaxItemAmount) {
            Log::Warning("A letter gives {} of {}, which is skipped", item.amount, item.Key().ToString());
            continue;
        }
        items.push_back(item);
    }
    return items;
}

std::string CountLabel(int count) { return fmt::format("x{0}", count); }

} // namespace

REGISTER(SupportMailWindowItem);
REGISTER(SupportMailWindow);

void SupportMailWindowItem::Set(std::shared_ptr<Sprite> sprite, int count) {
    icon->sprite = std::move(sprite);
    countText->text = CountLabel(count);
}

void SupportMailWindow::Prepare() {
    m_Rows = SmartPool<SupportMailWindowItem>(rowTemplate, rewardsParent).ActivateDefaultTransformValidation();
    getButton->OnClick.Subscribe(this, &SupportMailWindow::AtGetRewards);
    closeButton->OnClick.Subscribe(this, &Window::Hide);
}

void SupportMailWindow::SetValues(std::shared_ptr<MailLetters> letters) {
    m_Letters = std::move(letters);
    m_Active = FirstUnread();
    if (m_Active) FillView();
}

const PlayerRemoteDataMessage* SupportMailWindow::ActiveLetter() const {
    // The index is checked against the present size, since the list can be replaced by a shorter
    // one: index 2 in a list of two letters gives null.
    return m_Active && *m_Active < m_Letters->size() ? &(*m_Letters)[*m_Active] : nullptr;
}

std::optional<std::size_t> SupportMailWindow::FirstUnread() const {
    for (std::size_t index = 0; index < m_Letters->size(); ++index) {
        if (!(*m_Letters)[index].IsWatched()) return index;
    }
    return std::nullopt;
}

void SupportMailWindow::FillView() {
    const PlayerRemoteDataMessage& letter = Require(ActiveLetter(), "a letter on show");
    titleText->text = Utf8Prefix(letter.m_Title, kLongestTitle);
    bodyText->text = Utf8Prefix(letter.m_Body, kLongestBody);
    // Rows of the previous letter go back to the pool first, or they would stand beside the new
    // ones.
    m_Rows.ReturnAllItems();
    if (letter.GetCoins() > 0) m_Rows.Pop(rewardsParent)->Set(coinIcon, letter.GetCoins());
    if (letter.GetGems() > 0) m_Rows.Pop(rewardsParent)->Set(crystalIcon, letter.GetGems());
    for (const auto& item : GrantableItems(letter)) {
        m_Rows.Pop(rewardsParent)->Set(IconProvider::GetGISprite(item.Key()), item.amount);
    }
}

void SupportMailWindow::AtBecomeShow() {
    // A swap cut short can leave the window as small as 0.6 and as faint as 0.4, so scale and
    // alpha are reset for the new showing.
    m_Swap.Kill();
    GetNode().SetLocalScale(1.0f);
    canvasGroup->alpha = 1;
    UIMaster::InterfaceHider()->SetInterfacesVisible(false);
}

void SupportMailWindow::AtEndShow() {
    PopupWindow::AtEndShow();
    SetButtonsEnabled(true);
}

void SupportMailWindow::AtBecomeHide() {
    PopupWindow::AtBecomeHide();
    SetButtonsEnabled(false);
    UIMaster::InterfaceHider()->SetInterfacesVisible(true);
}

void SupportMailWindow::SetButtonsEnabled(bool enabled) {
    getButton->interactable = enabled;
    closeButton->interactable = enabled;
}

void SupportMailWindow::AtGetRewards() {
    // `SwapTo` moves `m_Active` on before the new text appears, so a tap during the swap would pay
    // a letter the player has not seen yet.
    if (!FullVisible() || m_Swap.IsActive() || !ActiveLetter()) return;
    PlayerRemoteDataMessage& letter = (*m_Letters)[*m_Active];
    GrantRewards(letter);
    // Marked before the search below, which would otherwise return the same letter; granted before
    // the event, whose subscriber saves the rewards and the paid id together.
    letter.SetWatched(true);
    OnMessageReaded(letter);
    if (const auto next = FirstUnread()) return SwapTo(*next);
    Hide();
}

void SupportMailWindow::GrantRewards(const PlayerRemoteDataMessage& letter) const {
    if (const int coins = letter.GetCoins(); coins > 0) {
        Log::Info("Add coins: {0}", coins);
        Log::Error("ADDDDDDDD COINS");
        const auto soft = SoftCurrencyController::Instance();
        soft->SetValue(SaturatingAdd(soft->Value(), coins));
    }
    if (const int crystals = letter.GetGems(); crystals > 0) {
        Log::Error("ADDD GEMS");
        const auto hard = HardCurrencyController::Instance();
        hard->SetValue(SaturatingAdd(hard->Value(), crystals));
    }
    for (const auto& item : GrantableItems(letter)) {
        Log::Info("Add item: {0} ({1})", item.Key().ToString(), item.amount);
        // An amount of 3 queues three separate pieces.
        for (int i = 0; i < item.amount; ++i) Pocket::AddItemToQueue(GIData::Create(item.Key()), PlayType::story);
    }
}

void SupportMailWindow::SwapTo(std::size_t letter) {
    SetButtonsEnabled(false);
    m_Active = letter;
    m_Swap.Kill();
    // Each `Join` runs alongside the `Append` before it. The text changes at 0.2 s, when the
    // letter is smallest and faintest, and the buttons come back at 0.4 s.
    m_Swap = Tweens::NewSequence()
                 .Append(TweenDoScale(GetNode(), kLetterSwapScale, kLetterSwapTime))
                 .Join(TweenDOFade(canvasGroup, kLetterSwapAlpha, kLetterSwapTime))
                 .AppendCallback({this, &SupportMailWindow::FillView})
                 .Append(TweenDoScale(GetNode(), 1.0f, kLetterSwapTime))
                 .Join(TweenDOFade(canvasGroup, 1.0f, kLetterSwapTime))
                 .AppendCallback({this, [this] { SetButtonsEnabled(true); }})
                 .SetLink(this);
}

} // namespace qb
