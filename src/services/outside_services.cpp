/*
 * Builds the local set of services and holds the set that the run uses. Outside() returns a
 * reference into that state, so an assignment through it changes what later calls receive.
 */
#include "services/outside_services.hpp"

#include "services/ads/local_ad_provider.hpp"
#include "services/analytics/local_analytics.hpp"
#include "services/notifications/notification_service.hpp"
#include "services/store/local_store.hpp"

namespace qb {
namespace {

struct Chosen {
    OutsideServices services = OutsideServices::Local(std::nullopt);
};
RunState<Chosen> g_Chosen;

} // namespace

OutsideServices OutsideServices::Local(const std::optional<Folder>& folder) {
    // The four analytics services share this one journal object, while the notifications and the
    // store get the folder itself.
    const auto journal = std::make_shared<AnalyticsJournal>(folder);
    return {.ads = std::make_shared<LocalAdProvider>(),
            .amplitude = MakeLocalAmplitude(journal),
            .firebase = MakeLocalFirebase(journal),
            .appsFlyer = MakeLocalAppsFlyer(journal),
            .facebook = MakeLocalFacebook(journal),
            .notifications = std::make_shared<LocalNotificationService>(folder),
            .store = std::make_shared<LocalStore>(folder)};
}

OutsideServices& Outside() { return g_Chosen->services; }

} // namespace qb
