#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

enum class ShopBlockType { Purchase };

/// The way into the shop. No scene has a shop yet, so there is no instance and nothing leads here.
class ShopController : public Controller<ShopController> {
public:
    /// Names the window that purchases are reported to come from.
    static void SetWindowSource(std::string_view /*source*/) {}
    void ShowShopWindowAt(ShopBlockType /*block*/, std::string_view /*source*/) {}
    /// At the event's own block; there is none yet.
    void ShowWindowAtEvent(std::string_view /*source*/) {}
};

} // namespace qb
