/*
 * Runs a scene's start-up as a coroutine: a PreInit pass over the stages, then the stages
 * themselves in turn, then a PostInit pass. CRT_Stages keeps the position and Attempt tries the
 * stage found there. They share two flags: m_Stopped, raised when a step asks to be restarted,
 * suspends further attempts, and RestartPreviousStage lowers it and asks the loop to step back.
 */
#include "framework/startup/master_machine.hpp"

namespace qb {
namespace {
constexpr std::size_t kStepsPerFrame = 3;
constexpr int kLoggedWaits = 3;
} // namespace

MasterStage::MasterStage(std::string showName, std::string_view name, std::vector<Predicate> predicates,
                         Callback<> action)
    : m_ShowName(std::move(showName)), m_Name(name), m_Predicates(std::move(predicates)), m_Action(std::move(action)) {}

void MasterStage::AddControlEntity(Ref<IControlEntity> entity, int order, std::shared_ptr<Object> proxy) {
    if (!entity) return;
    const auto asProxy = entity.As<IProxyEntity>();
    // A proxy goes by the name of its controller, so the same controller is refused a second time
    // whether it comes directly or through a proxy.
    const std::string key = asProxy ? asProxy->GetEntityName() : ClassName(*entity.GetObject());
    if (std::ranges::count(m_Members, key, &Member::key) > 0) {
        Log::Error("ControlEntity with name: {} already exists in stage", key);
        return;
    }
    m_Members.insert(std::ranges::upper_bound(m_Members, order, {}, &Member::order),
                     {order, key, std::move(entity), std::move(proxy)});
}

bool MasterStage::IsPredicatesComplete() const {
    return std::ranges::all_of(m_Predicates, [](const Predicate& holds) { return holds(); });
}

MasterMachine& MasterMachine::AddStage(MasterStage stage) {
    m_Stages.push_back(std::move(stage));
    return *this;
}

MasterStage* MasterMachine::GetStage(std::string_view name) {
    const auto found = std::ranges::find(m_Stages, name, &MasterStage::GetName);
    return found == m_Stages.end() ? nullptr : &*found;
}

Routine MasterMachine::Init() {
    co_await CRT_Pass("preload stage: ", &IControlEntity::PreInit);
    OnPreInitComplete();
    co_await CRT_Stages();
    co_await CRT_Pass("postInit stage: ", &IControlEntity::PostInit);
}

void MasterMachine::RestartPreviousStage() {
    Log::Error("restarted");
    m_Stopped = false;
    m_NeedReturnToPreviousStage = true;
}

// Spread over frames, so that the curtain keeps moving.
Routine MasterMachine::CRT_Pass(std::string_view title, Step step) {
    for (const MasterStage& stage : m_Stages) {
        Log::Info("{}{}", title, stage.GetShowName());
        std::size_t count = 0;
        for (const MasterStage::Member& member : stage.GetControlEntitiesWithOrder()) {
            if (member.entity) (*member.entity.*step)();
            // The pause falls after members 1, 4, 7 and so on. The count begins again with each
            // stage, so a stage with any members takes at least one frame.
            if (count++ % kStepsPerFrame == 0) co_await NextFrame{};
        }
    }
}

Routine MasterMachine::CRT_Stages() {
    int waits = 0;
    for (std::size_t index = 0; index < m_Stages.size();) {
        if (!m_Stopped) {
            const bool hasRun = Attempt(m_Stages[index], waits < kLoggedWaits);
            // A waiting stage is tried in each frame but logs only its first three tries; the
            // count stays at 3 until a stage runs.
            waits = hasRun ? 0 : std::min(waits + 1, kLoggedWaits);
            if (hasRun) ++index;
        }
        // A stage that asked for a restart counts as run, so the index is already past it: if
        // stage 2 asked, the index is 3, and one step back repeats stage 2.
        if (std::exchange(m_NeedReturnToPreviousStage, false) && index > 0) --index;
        co_await NextFrame{};
    }
}

bool MasterMachine::Attempt(MasterStage& stage, bool isLogged) {
    if (isLogged) Log::Info("init stage: {}", stage.GetShowName());
    if (!stage.IsPredicatesComplete()) {
        if (isLogged) Log::Info("Wait complete predicate");
        return false;
    }
    for (const MasterStage::Member& member : stage.GetControlEntitiesWithOrder()) {
        // An entity destroyed since it was placed counts as an ordinary success.
        const OperationStatus status = member.entity ? member.entity->Initing() : OperationStatus{};
        if (status.IsAsync) {
            stage.SetAsync(true);
        } else if (status.MustBeRestarted) {
            // The remaining members and the stage's action are skipped. The repeat starts from the
            // first member, so Initing of the earlier ones runs again and must bear that.
            m_Stopped = true;
            return true;
        }
    }
    stage.OnCompleteStage();
    return true;
}

} // namespace qb
