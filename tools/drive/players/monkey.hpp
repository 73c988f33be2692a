#pragma once

#include "drive/players/bot.hpp"

namespace qb {

/// Does at random all that a hand and a device can do to the game, and gives it no time to settle. It throws at the
/// first error or exception in the game, broken rule of the board, screen that it cannot leave, or lost producer.
class Monkey {
public:
    explicit Monkey(Driver& game) : m_Game(game), m_Bot(game), m_Chance(~game.seed) {}

    void Play(int actions);
    /// Moves the clock and puts it right in about one action in four, in place of one in a hundred and fifty.
    void FavourTheClock() { m_ClockWeight = 350; }

private:
    void Act();
    void TapAnywhere();
    void TapButton();
    void TapItem();
    void DoubleTap();
    void DragItem();
    void DragAnywhere();
    /// Something else happens with the finger still down.
    void InterruptDrag();
    void Back();
    void Wait();
    void ChangeFocus();
    void JumpClock();
    /// The clock as a device moves it: set just before a boundary that the game then crosses in front, ahead and back
    /// again, or ahead past a run's end, back inside, into the run and ahead again; each time put right at the end.
    void MoveClockRight();
    void CrossBoundary();
    void AheadThenBack();
    void ThreeInARow();
    /// Sets the device's clock, keeping `off` as how far it then is from the right date, and plays a moment, often
    /// losing the focus around it or restarting.
    void SetClock(TimeSpan& off, DateTime to);
    /// Midnight, noon, and each start, end and period's end of what renews or runs in time, after the clock.
    std::vector<DateTime> Boundaries() const;
    void Restart();
    void PlaySensibly();

    Vec2 AnyPixel();
    Vec2 AnyButton();
    Vec2 AnyItem();
    /// From a second to a month, each order of size as likely as the others.
    double AnySeconds();
    bool OneIn(int count) { return m_Chance.Range(0, count) == 0; }
    template <class List>
    auto AnyOf(const List& list) {
        return list[m_Chance.Range(0, static_cast<int>(list.size()))];
    }

    void CheckLog() const;

    Driver& m_Game;
    /// It finds the way out of any screen, and its moves carry the story on.
    Bot m_Bot;
    RandomStream m_Chance;
    int m_ClockWeight = 8;
};

} // namespace qb
