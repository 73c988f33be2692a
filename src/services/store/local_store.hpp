#pragma once

#include "engine/storage/folder.hpp"
#include "services/store/store.hpp"

namespace qb {

/// A store that charges nothing: it asks the player to confirm over the game and keeps the pending purchases in a
/// file of the data folder, or in memory without one.
class LocalStore : public Object, public IStore {
public:
    /// The answers of a real store, for tests to choose.
    struct Script {
        enum class Answer { Ask, Confirm, Fail, Never };
        /// Ask shows the confirmation; the others answer without it, or never.
        Answer answer = Answer::Ask;
    } script;

    explicit LocalStore(std::optional<Folder> folder);

    std::string PriceText(const InappKey& key, float sheetPrice) const override;
    void Buy(const InappKey& key, const InappLotView& view, Callback<std::optional<StorePurchase>> done) override;
    std::vector<StorePurchase> PendingPurchases() const override { return m_Pending; }
    void Acknowledge(const std::vector<std::string>& purchaseIds) override;

private:
    void Answer(const InappKey& key, bool confirmed, const Callback<std::optional<StorePurchase>>& done);
    void ReadPending();
    void WritePending();
    Ref<Component> Host();

    std::optional<Folder> m_Folder;
    std::vector<StorePurchase> m_Pending;
    /// A file that could not be read nor set aside, which no write may replace.
    bool m_IsInTheWay = false;
    /// Runs the delays and holds the confirmation, in every scene.
    Ref<Component> m_Host;
};

} // namespace qb
