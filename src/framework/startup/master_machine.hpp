#pragma once

#include "framework/startup/control_entity.hpp"

namespace qb {

using ControlEntities = std::vector<Ref<IControlEntity>>;

/// One step of a scene's start-up: when its predicates hold, its entities run Initing in order, and then its action.
class MasterStage {
public:
    using Predicate = std::function<bool()>;

    struct Member {
        int order;
        std::string key;
        Ref<IControlEntity> entity;
        /// Set when the entity is a proxy, which the stage owns.
        std::shared_ptr<Object> proxy;
    };

    MasterStage(std::string showName, std::string_view name, std::vector<Predicate> predicates = {},
                Callback<> action = {});

    const std::string& GetName() const { return m_Name; }
    const std::string& GetShowName() const { return m_ShowName; }

    /// Keeps the run order: by order, and among equals by arrival.
    void AddControlEntity(Ref<IControlEntity> entity, int order, std::shared_ptr<Object> proxy = {});
    const std::vector<Member>& GetControlEntitiesWithOrder() const { return m_Members; }

    bool IsPredicatesComplete() const;
    void OnCompleteStage() const { m_Action(); }

    /// Whether one of the steps began work that ends later.
    bool IsAsync() const { return m_IsAsync; }
    void SetAsync(bool isAsync) { m_IsAsync = isAsync; }

private:
    std::string m_ShowName, m_Name;
    std::vector<Predicate> m_Predicates;
    Callback<> m_Action;
    std::vector<Member> m_Members;
    bool m_IsAsync = false;
};

/// Runs the stages of a scene, one attempt in each frame, so that slow outside work can finish between them. An
/// exception in any step ends the start-up there.
class MasterMachine {
public:
    MasterMachine& AddStage(MasterStage stage);
    /// Null when the scene has no such stage.
    MasterStage* GetStage(std::string_view name);
    MasterStage& GetLastStage() { return m_Stages.at(m_Stages.size() - 1); }
    const std::vector<MasterStage>& GetStages() const { return m_Stages; }

    /// The whole start-up. The machine must outlive it.
    Routine Init();
    /// Makes the stage before the waiting one run again in full.
    void RestartPreviousStage();

    /// Between the PreInit pass and the first stage.
    Event<> OnPreInitComplete;

private:
    using Step = OperationStatus (IControlEntity::*)();

    Routine CRT_Pass(std::string_view title, Step step);
    Routine CRT_Stages();
    /// Whether the stage ran, if only in part.
    bool Attempt(MasterStage& stage, bool isLogged);

    std::vector<MasterStage> m_Stages;
    bool m_Stopped = false;
    bool m_NeedReturnToPreviousStage = false;
};

} // namespace qb
