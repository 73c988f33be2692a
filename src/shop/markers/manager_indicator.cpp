/*
 * Decides whether a listing wears a badge and passes its purchase on to the features that asked
 * for one. The creator gathers the sources of the scene, builds a marker over them and enters it
 * with the controller, which can later have the living markers ask again. A marker needs Init for
 * the view and InitInappKey for the listing; until the key is given, ShowIndicator does nothing.
 * Each refresh asks the sources anew, so no answer is kept between calls.
 */
#include "shop/markers/manager_indicator.hpp"

#include "content/localization/localization.hpp"
#include "ui/windows/ui_warning.hpp"

namespace qb {

REGISTER(Indicator);
REGISTER(ManagersIndicatorsController, Stage{PhaseM2, 520}, Stage{PhaseC2, 670});

Indicator& Indicator::SetCallback(Callback<> action) {
    m_ButtonIndicator->OnClick.Clear();
    if (action) m_ButtonIndicator->OnClick.Subscribe(std::move(action));
    return *this;
}

Indicator& Indicator::SetIndicatorSprite(std::shared_ptr<Sprite> sprite) {
    m_ImageIndicator->sprite = std::move(sprite);
    return *this;
}

Indicator& Indicator::SetActive() {
    GetNode().SetActive(true);
    return *this;
}

Indicator& Indicator::SetDiactive() {
    GetNode().SetActive(false);
    return *this;
}

ManagerIndicator::ManagerIndicator(std::vector<Ref<ISourceIndicator>> sources) : m_Sources(std::move(sources)) {
    // Orders 5, null, 1 become null, 1, 5, since a null source counts as 0. The stable sort keeps
    // sources of equal order as they were found.
    std::ranges::stable_sort(
        m_Sources, {}, [](const Ref<ISourceIndicator>& source) { return source ? source->GetIndicatorsOrder() : 0; });
}

void ManagerIndicator::Init(const Ref<Indicator>& indicator, std::string_view description) {
    // A null view returns before anything changes, so an earlier view and description stay in
    // force.
    if (!indicator) {
        Log::Warning("Пришедший параметр Indicator в IndicatorManager оказался пуст");
        return;
    }
    m_Indicator = indicator;
    m_Indicator->SetCallback({this, &ManagerIndicator::AtClickIndicator});
    m_DescriptionKey = description;
}

void ManagerIndicator::InitInappKey(const InappKey& key) {
    m_InappKey = key;
    m_WasInitedInappKey = true;
    ShowIndicator();
}

void ManagerIndicator::AtPurchase() {
    if (m_Sources.empty()) {
        Log::Warning("Список IIndicatorSource пуст при попытке отправить состояни успешной покупки");
        return;
    }
    for (const Ref<ISourceIndicator>& source : m_Sources) {
        if (!source) continue;
        source->PurchaseSuccess(m_InappKey);
        // The purchase may change what a source answers, so the badge is asked for again; after
        // the last source it reflects the news given to all of them.
        ShowIndicator();
    }
}

void ManagerIndicator::ShowIndicator() {
    if (!m_WasInitedInappKey) return;
    if (m_InappKey.IsEmpty()) {
        Log::Warning("некоррекнтый InappKey");
        return;
    }
    if (m_Sources.empty()) Log::Warning("Список IIndicatorSource пуст при попытке получить состояния индикаторов");
    // The first source with a sprite wins and later ones are not asked: if orders 1 and 5 both
    // mark the listing, the sprite of order 1 shows. When none does, the badge is hidden below.
    for (const Ref<ISourceIndicator>& source : m_Sources) {
        if (!source) continue;
        if (const auto sprite = source->TryShowIndicator(m_InappKey)) {
            if (m_Indicator) {
                m_Indicator->SetIndicatorSprite(sprite).SetActive();
            } else {
                Log::Warning("Не установлен ImageIndicator в IndicatorManager'е. Используется ключ [{}]",
                             m_InappKey.ToString());
            }
            return;
        }
    }
    if (m_Indicator) {
        m_Indicator->SetDiactive();
    } else {
        Log::Warning("Не установлен ImageIndicator в IndicatorManager'е. ImageIndicator пуст");
    }
}

void ManagerIndicator::AtClickIndicator() {
    // Localized at the tap rather than in Init, so the text follows the language in use at that
    // moment.
    if (m_Indicator) UIWarning::Show(Localize(m_DescriptionKey), m_Indicator->GetNode().Position());
}

std::shared_ptr<IManagerIndicator> ManagerIndicatorCreator::Create() {
    const auto sources = World::FindAll<ISourceIndicator>();
    std::shared_ptr<IManagerIndicator> manager;
    if (!sources.empty()) manager = std::make_shared<ManagerIndicator>(sources);
    // Without sources the manager is null here; AddHandler logs that and the caller receives null.
    // The controller keeps only a weak pointer, so the caller must hold the result to keep the
    // marker alive.
    if (const auto controller = ManagersIndicatorsController::Instance()) controller->AddHandler(manager);
    return manager;
}

void ManagersIndicatorsController::AddHandler(const std::shared_ptr<IManagerIndicator>& manager) {
    if (!manager) {
        Log::Warning("В PurchaseHandlersController пришел пустой handler");
        return;
    }
    // Drops markers whose listings are gone, so that the list does not grow as listings are
    // rebuilt.
    std::erase_if(m_PurchaseHandlers, [](const auto& handler) { return handler.expired(); });
    m_PurchaseHandlers.push_back(manager);
}

void ManagersIndicatorsController::ReinitAllHandlers() {
    for (const auto& handler : m_PurchaseHandlers)
        if (const auto manager = handler.lock()) manager->ReinitInappKey();
}

} // namespace qb
