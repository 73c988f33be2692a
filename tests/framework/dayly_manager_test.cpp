/*
 * Checks when a new set of dailies is due and how progress on them is tracked. The fixture holds
 * the clock, the stored date and the stored dailies, so they outlive the managers. A manager works
 * from one reading of the clock; a later moment therefore needs a new manager, which finds the
 * date and dailies left by the one before.
 */
#include <gtest/gtest.h>

#include "framework/daily/dayly_manager.hpp"

namespace qb::Daily {
namespace {

DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return DateTime::From({2024, 3, day, hour, minute, second});
}

struct Counter : IDailyInfo {
    Counter(std::string name, int max) : name(std::move(name)), max(max) {}
    std::string Name() const override { return name; }
    int Collect() const override { return collect; }
    void SetCollect(int value) override { collect = value; }
    int Max() const override { return max; }
    DailyTaskDifficulty DayilyDifficulty() const override { return DailyTaskDifficulty::easy; }

    std::string name;
    int collect = 0, max = 1;
};

/// A clock, a stored date, stored dailies and a factory that counts its sets, all in view of the test.
class DaylyManagerTest : public testing::Test {
protected:
    struct Seams : ITimeRequest, IDateSaver, IDaylyFactory {
        explicit Seams(DaylyManagerTest& test) : test(test) {}
        DateTime GetTimeNow() override { return test.now; }
        void Save(DateTime date) override { test.stored = date; }
        DateTime Load() override { return test.stored; }
        DailyInfoList GetNewDaily() override {
            ++test.sets;
            // The number in the first name tells which set it is. The two Twins differ in target
            // and place, so a test can see which one is tracked.
            return test.dailies = {std::make_shared<Counter>("Set" + std::to_string(test.sets), 1),
                                   std::make_shared<Counter>("Twin", 2), std::make_shared<Counter>("Twin", 5)};
        }
        DaylyManagerTest& test;
    };
    struct Store : IDailySaver {
        explicit Store(DaylyManagerTest& test) : test(test) {}
        // Nothing to do, since Load hands out the very objects that the factory put in the
        // fixture.
        void Save(const DailyInfoList&) override {}
        DailyInfoList Load() override { return test.dailies; }
        DaylyManagerTest& test;
    };

    /// A manager with a fresh reading of the clock, as the game makes one for each check.
    DaylyManager Manager(int period = 43200) {
        // One object serves as clock and date store for TimeManager and as factory for the
        // manager.
        const auto seams = std::make_shared<Seams>(*this);
        return DaylyManager(std::make_shared<TimeManager>(seams, seams), 1, period, seams,
                            std::make_shared<Store>(*this));
    }
    bool CheckAt(DateTime moment) {
        now = moment;
        return Manager().CheckNewDaily();
    }

    // The early stored date makes a test's first check due.
    DateTime now, stored = DateTime::From({2021, 8, 1});
    DailyInfoList dailies;
    int sets = 0;
};

TEST_F(DaylyManagerTest, ANewSetComesWithEachHalfDayAndTheCountdownEndsAtTheNext) {
    struct Case {
        DateTime previous, now;
        bool isNew;
        int left;
    };
    // Half days start at 0:00 and 12:00, whatever the hour of the previous check. From 8:30 to
    // 12:00 is 12600 s, and from 2:00 to 12:00 is 36000 s. The moment 12:00 itself already belongs
    // to the new half and has a full 43200 s left.
    for (const auto& [previous, moment, isNew, left] : std::vector<Case>{
             {At(5, 0, 0, 1), At(5, 11, 59, 59), false, 1},
             {At(5, 0, 0, 1), At(5, 12), true, 43200},
             {At(5, 8), At(5, 8, 30), false, 12600},
             {At(5, 23, 59), At(6, 0, 0, 1), true, 43199},
             {At(4, 13), At(5, 2), true, 36000},
         }) {
        stored = previous;
        sets = 0;
        now = moment;
        DaylyManager manager = Manager();
        EXPECT_EQ(manager.CheckNewDaily(), isNew) << previous.ToString() << " then " << moment.ToString();
        EXPECT_EQ(manager.GetLeftSecond(), left) << moment.ToString();
        // The date moves on even when no new set is due.
        EXPECT_EQ(stored, moment);
        EXPECT_FALSE(manager.CheckNewDaily()) << "one reading of the clock makes one set at most";
    }
}

TEST_F(DaylyManagerTest, AClockSetBackOnlyDelaysAndComingBackMakesNoSecondSet) {
    EXPECT_TRUE(CheckAt(At(5, 13)));
    EXPECT_FALSE(CheckAt(At(4, 20)));
    EXPECT_EQ(stored, At(5, 13)) << "the stamp never moves back";
    now = At(4, 20);
    // The next set is due on the 6th at 0:00, the end of the stored half day. From the 4th at
    // 20:00 that is 28 hours, or 100800 s.
    EXPECT_EQ(Manager().GetLeftSecond(), 43200 + 16 * 3600) << "the wait is longer than a period";
    EXPECT_FALSE(CheckAt(At(5, 14)));
    EXPECT_FALSE(CheckAt(At(5, 23, 59, 59)));
    EXPECT_TRUE(CheckAt(At(6, 0)));
    EXPECT_EQ(sets, 2);
}

TEST_F(DaylyManagerTest, TheFirstOfANameIsTrackedUntilItsTargetIsReached) {
    DaylyManager manager = Manager();
    // Set after the manager is made: the clock is read at the check and not in the constructor.
    now = At(5, 9);
    ASSERT_TRUE(manager.CheckNewDaily());
    const auto names = [&] {
        std::vector<std::string> listed;
        for (const auto& daily : manager.GetListDailyes()) listed.push_back(daily->Name());
        return listed;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Set1", "Twin"}));
    EXPECT_TRUE(manager.IncreaseDailyCount("Twin", 1));
    EXPECT_EQ(dailies[1]->Collect(), 1);
    EXPECT_EQ(dailies[2]->Collect(), 0) << "the second of a name is not tracked";
    EXPECT_FALSE(manager.IncreaseDailyCount("Nothing", 1));
    EXPECT_TRUE(manager.IncreaseDailyCount("Twin", 1));
    // Lowering the count again shows that the removal is remembered and not worked out from the
    // count at each listing.
    dailies[1]->SetCollect(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Set1"})) << "a daily that reached its target is gone for good";
    manager.CompleteDaily("Set1");
    EXPECT_TRUE(names().empty());
}

TEST(LocalTimeRequestTest, CountsThePeriodOnTheDevicesClock) {
    struct StoredDate : IDateSaver {
        void Save(DateTime date) override { stored = date; }
        DateTime Load() override { return stored; }
        DateTime stored = At(5, 9);
    };
    Clock::SetVirtual(At(5, 13, 30));
    TimeManager manager(std::make_shared<LocalTimeRequest>(), std::make_shared<StoredDate>());
    EXPECT_EQ(manager.Today(), At(5, 13, 30));
    // 13:30 is 48600 s; counting from the stored 9:00 would give 16200.
    EXPECT_EQ(manager.SecondsPassedCount(), 13 * 3600 + 30 * 60) << "from the stored day's midnight";
}

} // namespace
} // namespace qb::Daily
