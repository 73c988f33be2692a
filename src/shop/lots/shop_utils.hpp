#pragma once

#include "board/model/currency_type.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

namespace ShopUtils {

/// The price before a sale of `discount` percent, written so that it reads back as a number. A sale of 100 or more
/// has no such price: the price itself is shown.
std::string GetRevertDiscount(float price, float discount);

/// Writes the time left, in its short form, only when the label shows, on the page of the shop that shows and within
/// its scrolled view, and the text has changed: countdowns tick every frame.
void ShowTimeLeft(const Ref<Text>& label, float seconds);

/// Reports an item bought in the shop window: which, for which currency and how much, and what opened the window.
void ReportItemBuy(const std::string& itemId, PurchaseCurrency currency, int price);
void ReportItemBuy(const std::string& itemId, PurchaseCurrency currency, float price);

} // namespace ShopUtils

} // namespace qb
