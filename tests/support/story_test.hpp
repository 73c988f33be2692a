#pragma once

#include "meta/orders/order_sheet.hpp"
#include "support/board_test.hpp"

namespace qb {

/// A BoardTest with orders of the test's own, and the taps that deliver them.
class StoryTest : public BoardTest {
protected:
    static constexpr std::string_view kDeclineReminders = "NotificationWindow/Body/No";
    static constexpr std::string_view kCloseGift = "DailyBonusWindow/Frame/Close";

    void SetOrders(std::string_view rows, const std::string& bundle = "story0") {
        content.Replace(bundle, "TasksCSV", OrderSheet(rows));
    }

    /// Waits, in long frames, for a button to come and stay.
    void TapWhenOffered(std::string_view name) {
        for (int second = 0, offered = 0; second < kPatienceSeconds && offered < 2; ++second) {
            Skip(1);
            if (CanTap(kDeclineReminders)) Tap(kDeclineReminders);
            offered = CanTap(name) ? offered + 1 : 0;
        }
        Tap(name);
    }
    void ChooseOrder() {
        TapWhenOffered("OrdersButton");
        TapWhenOffered("Deliver");
        Wait("LookChooser");
    }
    void AcceptLook() { TapWhenOffered("Accept"); }
    void CollectRewards() { TapWhenOffered("Collect"); }

    /// The end of the first room's third dialog brings the day's gift, which the player closes.
    void SkipDialog() {
        TapWhenOffered("SkipDialog");
        for (int second = 0; second < 3 && !CanTap(kCloseGift); ++second) Skip(1);
        if (CanTap(kCloseGift)) {
            Tap(kCloseGift);
            Skip(1);
        }
    }
    void Deliver() {
        ChooseOrder();
        AcceptLook();
        CollectRewards();
        SkipDialog();
    }
    void CloseRoom() {
        SkipDialog();
        TapWhenOffered("CompliteRoom/Continue");
        WaitGone("CompliteRoom");
    }

    void OpenNextRoom() {
        TapWhenOffered("OrdersButton");
        TapWhenOffered("NextRoom");
        SkipDialog();
    }
};

} // namespace qb
