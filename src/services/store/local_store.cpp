/*
 * Answers purchase requests without a real shop, either from the script or from a confirmation on
 * the screen, and both ways reach Answer a frame later. A confirmed purchase joins the pending
 * list, which is written out before the caller hears of it, and leaves the list when it is
 * acknowledged. The constructor reads back what an earlier run left pending. Without a folder the
 * list lives in memory alone.
 */
#include "services/store/local_store.hpp"

#include <unordered_set>

#include "content/localization/localization.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/value.hpp"
#include "services/store/store_confirmation.hpp"

namespace qb {
namespace {

constexpr std::string_view kPendingFile = "purchases.json";

// Keeps the promise of IStore that the answer comes in a later frame, so a caller of Buy is never
// called back before Buy has returned.
Routine CallInNextFrame(Callback<> step) {
    co_await NextFrame{};
    step();
}

/// Unique across runs: the time of the purchase and a count within the run.
std::string NewPurchaseId() {
    static RunState<int> g_Count;
    return fmt::format("local-{}-{}", Clock::UtcNow().Ticks(), ++*g_Count);
}

} // namespace

LocalStore::LocalStore(std::optional<Folder> folder) : m_Folder(std::move(folder)) { ReadPending(); }

std::string LocalStore::PriceText(const InappKey&, float sheetPrice) const {
    // A price of 4.5 is first written as "4.50"; the decimals are then localized, and the sign
    // follows after a blank.
    return fmt::format("{} {}", LocalizeDecimals(fmt::format("{:.2f}", sheetPrice)), Localize("store/price_sign"));
}

void LocalStore::Buy(const InappKey& key, const InappLotView& view, Callback<std::optional<StorePurchase>> done) {
    const Ref<Component> host = Host();
    switch (script.answer) {
        // The callback is dropped here without being called, as by a store that never replies.
        case Script::Answer::Never: return;
        case Script::Answer::Confirm:
        case Script::Answer::Fail: {
            const bool confirmed = script.answer == Script::Answer::Confirm;
            // The lambda holds copies of key and done, because the caller's key may be gone by the
            // next frame.
            host->StartRoutine(CallInNextFrame({this, [=, this] { Answer(key, confirmed, done); }}));
            return;
        }
        case Script::Answer::Ask: break;
    }
    const auto confirmation = Instantiate<StoreConfirmation>("Misc/StoreConfirmation", host->GetNode());
    confirmation->Set(view.icon, view.amount, view.price);
    confirmation->OnAnswered.Subscribe(this, [=, this](bool bought) {
        host->StartRoutine(CallInNextFrame({this, [=, this] { Answer(key, bought, done); }}));
    });
}

void LocalStore::Answer(const InappKey& key, bool confirmed, const Callback<std::optional<StorePurchase>>& done) {
    if (!confirmed) return done(std::nullopt);
    // The purchase is listed and written before done is called. If the run ends while the caller
    // is granting it, the file still holds it as pending.
    StorePurchase purchase{NewPurchaseId(), key};
    m_Pending.push_back(purchase);
    WritePending();
    done(purchase);
}

void LocalStore::Acknowledge(const std::vector<std::string>& purchaseIds) {
    const std::unordered_set<std::string> done(purchaseIds.begin(), purchaseIds.end());
    // Ids that are not pending are ignored, and the file is written only when something was
    // removed.
    if (std::erase_if(m_Pending, [&](const StorePurchase& purchase) { return done.contains(purchase.id); }) > 0)
        WritePending();
}

void LocalStore::ReadPending() {
    if (!m_Folder) return;
    try {
        if (const auto text = m_Folder->Read(kPendingFile))
            m_Pending = FromValue<std::vector<StorePurchase>>(ParseJson(*text));
    } catch (const std::exception& failure) {
        // Kept for whoever can mend it, since it may hold purchases that were paid for.
        m_Pending.clear();
        Log::Error("The pending purchases cannot be read: {}", failure.what());
        // If the unreadable file cannot be moved away, the flag keeps WritePending from replacing
        // it.
        m_IsInTheWay = !m_Folder->SetAside(kPendingFile);
    }
}

void LocalStore::WritePending() {
    if (!m_Folder) return;
    // Written over, the file that could not be read would be lost.
    if (m_IsInTheWay) {
        // The move is tried again at each write. Until it succeeds the list is kept in memory
        // only, and the old file stays untouched.
        if (!m_Folder->SetAside(kPendingFile)) return;
        m_IsInTheWay = false;
    }
    try {
        m_Folder->Write(kPendingFile, WriteJson(ToValue(m_Pending), JsonStyle::Indented));
    } catch (const std::exception& failure) {
        // A failed write is only logged: the purchase stays in m_Pending, and the next write
        // includes it.
        Log::Warning("The pending purchases could not be written: {}", failure.what());
    }
}

Ref<Component> LocalStore::Host() {
    // Made at the first purchase and then reused. It hangs from the kept root, so a change of
    // scene does not cut off a waiting answer.
    if (!m_Host) m_Host = World::KeptRoot().AddChild("LocalStore")->AddComponent<Component>();
    return m_Host;
}

} // namespace qb
