#pragma once

#include "board/model/currency_type.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// One request that could not be paid.
class ShortageInfo {
public:
    ShortageInfo(int notEnough, Vec2 position, std::string requestWindow)
        : m_NotEnoughValue(notEnough), m_PositionCall(position), m_RequestWindow(std::move(requestWindow)) {}
    ShortageInfo(int notEnough, std::string requestWindow) : ShortageInfo(notEnough, {}, std::move(requestWindow)) {}

    /// The price less the amount held.
    int NotEnoughValue() const { return m_NotEnoughValue; }
    /// Where in the world the request came from.
    Vec2 PositionCall() const { return m_PositionCall; }
    /// Which request it was: "RestoreEnergy".
    const std::string& RequestWindow() const { return m_RequestWindow; }

private:
    int m_NotEnoughValue;
    Vec2 m_PositionCall;
    std::string m_RequestWindow;
};

/// Decides what the player sees when a currency falls short.
class IShortageHandler {
public:
    virtual ~IShortageHandler() = default;
    virtual void NotEnough(const ShortageInfo& info) = 0;
};

/// What answers a shortage of coins or crystals with an offer: the shop's packs of that currency, which pick those
/// worth offering and open a shortage window.
class IShortageOffer {
public:
    /// The currency whose shortage it answers.
    virtual CurrencyType OfferedCurrency() const = 0;
    virtual void NotEnoughCurrency(const ShortageInfo& info, CurrencyType currencyType) = 0;

protected:
    ~IShortageOffer() = default;
};

// Coins and crystals turn to their offer.
class SoftShortageHandler : public IShortageHandler {
public:
    void NotEnough(const ShortageInfo& info) override;
};

class HardShortageHandler : public IShortageHandler {
public:
    void NotEnough(const ShortageInfo& info) override;
};

/// Shows a warning where the request came from.
class EventShortageHanlder : public IShortageHandler {
public:
    void NotEnough(const ShortageInfo& info) override;
};

/// Only logs an error: a producer opens the no-energy window itself, and nothing spends experience.
class UnexpectedShortageHandler : public IShortageHandler {
public:
    void NotEnough(const ShortageInfo& info) override;
};
using EnergyShortageHandler = UnexpectedShortageHandler;
using XPShortageHanlder = UnexpectedShortageHandler;

namespace NotEnoughMessenger {
void ShowWarning(const ShortageInfo& info, std::string_view waringKey);
}

} // namespace qb
