#pragma once

#include "services/live_ops/live_ops_data.hpp"

namespace qb {

/// The groups of an A/B test. On the wire they are the numbers 0, 1 and 2.
enum class ABCohort { A1 = 0, A2 = 1, B = 2 };
DESCRIBE_ENUM(ABCohort, A1, A2, B)

/// The group of a wire number, or nothing for one outside the table.
std::optional<ABCohort> CohortOf(int number);

/// An A/B test of the game that wants to know the player's group. It must be an Object.
class IABTestImpl {
public:
    virtual ~IABTestImpl() = default;
    virtual std::string ABTestKey() const = 0;
    virtual void SetABTestCohort(ABCohort cohort) = 0;
    /// For a player outside the test.
    virtual void SetDefaultStatement() = 0;
};

/// The test that the player takes part in.
struct ABTest {
    int m_ABTestID = 0;
    std::string m_TestKey = "unknown";
    int m_Cohort = 0;

    int Index() const { return m_ABTestID; }
    const std::string& Key() const { return m_TestKey; }
    /// A1 for a number outside the table, which `ABTestUserInfo::Validate` refuses.
    ABCohort Cohort() const { return CohortOf(m_Cohort).value_or(ABCohort::A1); }

    DESCRIBE(ABTest, (), m_ABTestID, m_TestKey, m_Cohort)
};

/// The player's part in the A/B tests, under the key "aab_test" of a live-ops reply.
struct ABTestUserInfo : ILiveOpsParams {
    int m_Participation = 0;
    std::optional<ABTest> m_Test;
    /// Tests that put every player in group B.
    std::vector<std::string> m_ConfirmedTests;

    bool Participation() const { return m_Participation == 1; }
    ABTest Test() const { return m_Test.value_or(ABTest{}); }
    /// Participation is 0 or 1, and the test is there with a known group.
    bool Validate() const override;
    /// The type's name, then the record as indented JSON.
    std::string ToString() const;

    DESCRIBE(ABTestUserInfo, (), m_Participation, m_Test, m_ConfirmedTests)
};

/// A request body of the A/B form, with the properties as key and value texts.
struct ABTestParameter {
    std::string key, value;

    DESCRIBE(ABTestParameter, (), key, value)
};

struct ABTestRequestJson {
    std::string m_PlayerId, m_ApsFlyerId;
    std::vector<ABTestParameter> m_Parameters;

    DESCRIBE(ABTestRequestJson, (), m_PlayerId, m_ApsFlyerId, m_Parameters)
};

/// The last participation received.
class ABTestModel {
public:
    void SetResponseInfoJson(ABTestUserInfo info) { userABTestInfo = std::move(info); }
    const std::optional<ABTestUserInfo>& GetABTestInfo() const { return userABTestInfo; }
    /// Outside every test.
    static ABTestUserInfo CreateDefault() { return {}; }

private:
    std::optional<ABTestUserInfo> userABTestInfo;
};

/// Gives each registered A/B test the player's group, from the live-ops reply. Made on first use, when it registers
/// itself with the live-ops presenter and takes its parameters; it lasts for the run.
class ABTestPresenter : public Object, public ILiveOpsImpl {
public:
    static constexpr std::string_view ABTestPresenterKey = "aab_test";

    static ABTestPresenter& Instance();

    /// A test registered twice keeps its first place. With `updateCohort` it gets its group at once.
    void RegisterImpl(const Ref<IABTestImpl>& test, bool updateCohort);
    void UnregisterImpl(const Ref<IABTestImpl>& test);
    void SetABCohort(const Ref<IABTestImpl>& test);
    bool UserIncludedInABTest() const;
    /// Null runs every test on its default statement.
    void SetModel(std::shared_ptr<ABTestModel> model) { m_Model = std::move(model); }

    std::string ImplKey() const override { return std::string(ABTestPresenterKey); }
    void UpdateParameters(const std::shared_ptr<ILiveOpsParams>& parameters) override;
    void SetDefaultParameters() override;
    std::string ParametersType() const override { return "ABTestUserInfo"; }
    std::shared_ptr<ILiveOpsParams> ReadParameters(const Value& value) const override {
        return ReadLiveOpsParams<ABTestUserInfo>(value);
    }

    std::string ToString() const { return "ABTestPresenter"; }

private:
    void Apply(ABTestUserInfo info);

    std::shared_ptr<ABTestModel> m_Model = std::make_shared<ABTestModel>();
    std::vector<Ref<IABTestImpl>> registredImpls;
};

} // namespace qb
