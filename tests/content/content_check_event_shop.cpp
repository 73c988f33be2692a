/*
 * Checks one festival's shop sheet in passes over the same text: the raw tables for their Periods,
 * the listed items against those that exist, and then the parsed sections row by row. The drawn
 * sections are driven by kDrawn, which gives the table to look for and the stock it needs. The
 * Special bundles come last, since their check ends early if the table is missing.
 */
#include "content/content_check.hpp"
#include "content/csv/csv_master.hpp"
#include "liveops/event_shop/event_shop_configs.hpp"

namespace qb {
namespace {

/// How many listings of each kind a drawn section needs: one draw on show and one more to replace it, since the
/// first draw of an event is thrown away.
struct DrawnSection {
    ShopModuleType type;
    std::string_view table;
    int perKind;
};
// perKind counts for coins and again for crystals, so EventBoosters needs at least 8 listings in
// all and FlashEvent 12.
constexpr DrawnSection kDrawn[] = {{ShopModuleType::EventBoosters, "EventBoosters", 4},
                                   {ShopModuleType::EventFlash, "FlashEvent", 6}};

} // namespace

void ContentCheck::CheckEventShop(EventNumber event) {
    const std::string bundle(EnumName(event));
    Open(bundle, std::string(ShopEventConfigParser::kSheet), [&](const File& sheet) {
        for (const CSVTable& table : CSVMaster::ParseMultiCSV(sheet.text)) {
            const auto& title = table.Title();
            if (!title || !title->HasKey("Period")) continue;
            Expect(title->GetValue<TimeSpan>("Period").TotalSeconds() > 0, sheet.At(table.Name()),
                   "a Period needs its units: 12h, 1d");
        }
        // The sheet is parsed anew inside the callback, so leaving items out there does not touch
        // the configs checked below.
        CheckListedItems(sheet, [&](const ListingItems::Exists& exists) {
            ShopEventConfigs all = ShopEventConfigParser::ParseConfig(sheet.text);
            return ShopEventConfigParser::LeaveOutUnknownItems(all, exists);
        });
        const ShopEventConfigs configs = ShopEventConfigParser::ParseConfig(sheet.text);
        for (const auto& [type, name, perKind] : kDrawn) {
            const auto found = configs.find(type);
            // Expect hands back its condition, so a missing table is reported once and the
            // iterator is not read; the other section is still checked.
            if (!Expect(found != configs.end(), sheet.name, fmt::format("no table {}", name))) continue;
            const auto& lots = dynamic_cast<const EventLotsConfig&>(*found->second).GetLots();
            std::set<std::string> ids;
            int soft = 0, hard = 0;
            for (const auto& [lot, weight] : lots) {
                // The line break and the comma tie the search to a whole first cell, so ID 1 does
                // not land on the row of 11.
                const Place place = sheet.At('\n' + lot.m_ID + ',');
                // The set is made anew for each table, so two tables may share an ID.
                Expect(ids.insert(lot.m_ID).second, place, "an ID appears twice in its table");
                Expect(weight > 0 && lot.m_Amount >= 1 && lot.m_Price > 0, place,
                       "a listing needs a Weight, an Amount and a Price above 0");
                Expect(lot.m_Currency == PurchaseCurrency::Soft || lot.m_Currency == PurchaseCurrency::Hard, place,
                       "PriceType is Soft or Hard");
                (lot.m_Currency == PurchaseCurrency::Soft ? soft : hard)++;
            }
            // Each currency is held to the minimum by itself: 3 coin and 9 crystal listings still
            // fail EventBoosters.
            Expect(soft >= perKind && hard >= perKind, sheet.At(name),
                   fmt::format("{} needs at least {} listings for coins and {} for crystals", name, perKind, perKind));
        }
        const auto special = configs.find(ShopModuleType::EventSpecial);
        if (!Expect(special != configs.end(), sheet.name, "no table Special")) return;
        const auto& bundles = dynamic_cast<const SpecialEventConfig&>(*special->second).GetAllLotConfigs();
        Expect(!bundles.empty(), sheet.At("Special"), "Special has no bundle");
        for (const SpecialEventLotConfig& offer : bundles) {
            const Place place = sheet.At(fmt::format("\n{},{},", offer.m_Type, offer.m_ID));
            // Each key names one price across the festivals: their ids lie apart.
            Expect(offer.m_Type == "EventSpecial", place, "a bundle's Type is EventSpecial");
            // Event number 2 allows the ids 21 to 29; 20 and 30 both fail.
            Expect(offer.m_ID > 10 * static_cast<int>(event) && offer.m_ID <= 10 * static_cast<int>(event) + 9, place,
                   fmt::format("the bundles of {} have the ids {}1 to {}9", bundle, static_cast<int>(event),
                               static_cast<int>(event)));
            Expect(offer.m_Price > 0 && offer.m_Sale >= 0 && offer.m_Sale < 100, place,
                   "a bundle needs a Price, and a Sale (%) below 100");
            Expect(!offer.m_Rewards.empty(), place, "a bundle gives something");
            for (const OfferItem& reward : offer.m_Rewards)
                Expect(reward.Amount >= 1, place, "each thing of a bundle needs an Amount");
            ExpectAsset(Resources(), fmt::format("Events/{}/Offer_{}", bundle, offer.m_ID), place);
        }
    });
}

} // namespace qb
