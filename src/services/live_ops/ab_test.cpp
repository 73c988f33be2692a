/*
 * Tells each registered A/B test which group the player is in. A live-ops reply enters through
 * UpdateParameters, which checks it and passes it to Apply; Apply stores it in the model and runs
 * SetABCohort for each registered test. RegisterImpl can make the same choice for a single test
 * from what the model already holds, so a test may register before or after the reply arrives.
 */
#include "services/live_ops/ab_test.hpp"

#include "services/live_ops/live_ops_presenter.hpp"

namespace qb {
namespace {

// The position is the wire number, so the order must not change.
constexpr std::array kCohorts{ABCohort::A1, ABCohort::A2, ABCohort::B};

/// For the run; the live-ops presenter holds it only as a handle, which empties with it.
RunState<std::shared_ptr<ABTestPresenter>> g_ABTestPresenter;

} // namespace

std::optional<ABCohort> CohortOf(int number) {
    if (number < 0 || number >= static_cast<int>(kCohorts.size())) return std::nullopt;
    return kCohorts[static_cast<std::size_t>(number)];
}

bool ABTestUserInfo::Validate() const {
    // The last term asks whether a group was found, not which one, so group 0 (A1) passes while 3
    // or -1 fails. The test is required even when participation is 0.
    return (m_Participation == 0 || m_Participation == 1) && m_Test && CohortOf(m_Test->m_Cohort);
}

std::string ABTestUserInfo::ToString() const {
    return fmt::format("qb.ABTestUserInfo\n{}", WriteJson(ToValue(*this), JsonStyle::Indented));
}

ABTestPresenter& ABTestPresenter::Instance() {
    if (!*g_ABTestPresenter) {
        *g_ABTestPresenter = std::make_shared<ABTestPresenter>();
        LiveOpsPresenter::Instance()->RegisterImpl(g_ABTestPresenter->get(), true);
    }
    return **g_ABTestPresenter;
}

void ABTestPresenter::RegisterImpl(const Ref<IABTestImpl>& test, bool updateCohort) {
    if (!test) {
        Log::Warning("[{0}]: Given liveOps impl to register is null!", ToString());
        return;
    }
    if (std::ranges::find(registredImpls, test) != registredImpls.end()) {
        Log::Warning("[{0}]: Can't add liveOps impl {1} with key {2} because it's aleady added!", ToString(),
                     test->ABTestKey(), test->ABTestKey());
    } else {
        registredImpls.push_back(test);
    }
    // Reached for a duplicate too, so registering again can refresh a test's group.
    if (updateCohort) SetABCohort(test);
}

void ABTestPresenter::UnregisterImpl(const Ref<IABTestImpl>& test) {
    if (!test) return;
    if (std::erase(registredImpls, test) == 0) {
        Log::Warning("[{0}]: Can't remove liveOps impl with key {1} because it isn't in added!", ToString(),
                     test->ABTestKey());
    }
}

void ABTestPresenter::SetABCohort(const Ref<IABTestImpl>& test) {
    if (!m_Model) {
        if (!test) {
            Log::Info("ABTestPresenter: Given implementation is null!");
        } else {
            test->SetDefaultStatement();
        }
        Log::Info("ABTestPresenter: Model for {0} is null!", ToString());
        return;
    }
    if (!test) return;
    const auto& info = m_Model->GetABTestInfo();
    // The player's own test goes before the confirmed list: a participant with cohort 1 gets A2
    // even if the list names the same key. With participation 0, a listed key gets B and an
    // unlisted one the default.
    if (info && info->Participation() && info->Test().Key() == test->ABTestKey()) {
        test->SetABTestCohort(info->Test().Cohort());
    } else if (info && std::ranges::find(info->m_ConfirmedTests, test->ABTestKey()) != info->m_ConfirmedTests.end()) {
        test->SetABTestCohort(ABCohort::B);
    } else {
        test->SetDefaultStatement();
    }
}

bool ABTestPresenter::UserIncludedInABTest() const {
    return m_Model && m_Model->GetABTestInfo() && m_Model->GetABTestInfo()->Participation();
}

void ABTestPresenter::UpdateParameters(const std::shared_ptr<ILiveOpsParams>& parameters) {
    if (!parameters) {
        Log::Info("LiveOps: liveOpsParameter for {0} is null!", ToString());
        return;
    }
    if (!parameters->Validate()) {
        Log::Info("LiveOps: liveOpsParameter for {0} isn't valid!", ToString());
        return;
    }
    const auto info = std::dynamic_pointer_cast<ABTestUserInfo>(parameters);
    if (!info) {
        Log::Info("LiveOps: liveOpsParameter for {0} isn't of type IABTestUserInfo!", ToString());
        return;
    }
    Apply(*info);
}

// Goes straight to Apply because the default record has no test and would fail Validate.
void ABTestPresenter::SetDefaultParameters() { Apply(ABTestModel::CreateDefault()); }

void ABTestPresenter::Apply(ABTestUserInfo info) {
    if (m_Model) m_Model->SetResponseInfoJson(std::move(info));
    // Walks a copy, so a test may register or unregister from its callback without upsetting the
    // loop. Without a model the walk still happens and puts the tests on their defaults.
    for (const Ref<IABTestImpl>& test : std::vector(registredImpls)) SetABCohort(test);
}

} // namespace qb
