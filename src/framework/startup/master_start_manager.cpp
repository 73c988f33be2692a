/*
 * Gathers the scene's control entities into a map by class name, and then sorts them into the
 * stages of a machine. Init fills the map that SetByAttributes and the lookups read, so it has to
 * come first. One set of markers serves several scenes, and Place passes over those whose stage
 * this machine lacks.
 */
#include "framework/startup/master_start_manager.hpp"

#include "framework/time/stopwatch_master.hpp"

namespace qb {
namespace {

void AddThroughProxy(MasterStage& stage, const Ref<IControlEntity>& entity, const Stage& marker) {
    const ClassInfo* proxyClass = ClassInfo::Find(marker.proxyType);
    const std::shared_ptr<Object> object = proxyClass ? proxyClass->create() : nullptr;
    const auto proxy = Ref<Object>(object).As<IProxyEntity>();
    // Without a usable proxy, because the name is empty, unknown or not that of an IProxyEntity,
    // the entity itself takes the place and still starts.
    if (!proxy) return stage.AddControlEntity(entity, marker.order);
    // The entity must be set before the proxy is added, since AddControlEntity asks the proxy for
    // its entity's name. `object` goes along because the stage has to keep the proxy alive after
    // this function returns.
    proxy->SetEntity(entity);
    stage.AddControlEntity(proxy.As<IControlEntity>(), marker.order, object);
}

void Place(MasterMachine& machine, const std::string& name, const Ref<IControlEntity>& entity) {
    const ClassInfo* info = ClassInfo::Of(*entity.GetObject());
    const auto markers = info ? info->Markers<Stage>() : std::vector<const Stage*>{};
    if (markers.empty()) {
        Log::Error("controllEntity: {} marked as UNSTAGED. Is it really what you want?", name);
        // An unmarked entity still starts, behind those of lower order in the last stage. The
        // machine needs at least one stage here, or GetLastStage throws.
        return machine.GetLastStage().AddControlEntity(entity, Stage::kLast);
    }
    for (const Stage* marker : markers) {
        // The first marker that fits wins, so an entity enters one stage at most. With markers for
        // Phase3 and PhaseM2, a machine that has only PhaseM2 uses the second.
        if (MasterStage* stage = machine.GetStage(marker->name)) return AddThroughProxy(*stage, entity, *marker);
    }
    // `info` cannot be null here: without it there are no markers, and the branch above has
    // returned.
    if (!info->FindMarker<IgnoreOtherStages>()) {
        Log::Error("for controlEntity: {} couldn't be found stage. Check it please!", name);
    }
}

} // namespace

void MasterStartManager::Init() {
    m_ControlEntitiesMap.clear();
    for (const Ref<IControlEntity>& entity : World::FindAll<IControlEntity>()) {
        const std::string key = ClassName(*entity.GetObject());
        // The first entity found of a class is kept, and later ones are left out of the start-up.
        if (m_ControlEntitiesMap.Contains(key)) {
            Log::Error("controlEntity with name {} already exists in context", key);
        } else {
            m_ControlEntitiesMap.Add(key, entity);
        }
    }
}

void MasterStartManager::SetByAttributes(MasterMachine& machine) const {
    for (const auto& [name, entity] : m_ControlEntitiesMap) Place(machine, name, entity);
}

ControlEntities MasterStartManager::GetControlEntities() const {
    ControlEntities entities;
    for (const auto& [name, entity] : m_ControlEntitiesMap) {
        // An entity may have been destroyed since Init; its entry stays in the map but is not
        // handed out.
        if (entity) entities.push_back(entity);
    }
    return entities;
}

Ref<IControlEntity> MasterStartManager::GetControlEntityByName(const std::string& name) const {
    if (const auto* entity = m_ControlEntitiesMap.Find(name)) return *entity;
    Log::Error("ControlEntity with name {} doesnt exists in context", name);
    return nullptr;
}

Ref<IControlEntity> MasterStartManager::FindControlEntity(const std::string& key) const {
    const auto* entity = m_ControlEntitiesMap.Find(key);
    return entity ? *entity : nullptr;
}

Ref<IControlEntity> MasterStartManager::GetControlEntity(const std::string& key) const {
    if (const auto* entity = m_ControlEntitiesMap.Find(key)) return *entity;
    Log::Error("entity with name: {} does not exist in context!", key);
    return nullptr;
}

std::string MasterStartManager::GetStagesTree(const MasterMachine& machine) {
    StopwatchMaster::Start("directory");
    std::string tree;
    for (const MasterStage& stage : machine.GetStages()) {
        tree += fmt::format("<color=yellow>{}</color>:\n", stage.GetName());
        for (const MasterStage::Member& member : stage.GetControlEntitiesWithOrder()) {
            tree += fmt::format("    <a href=\"\" line=\"0\">{} {}</a>\n", member.key, member.order);
        }
    }
    StopwatchMaster::StopAndLog("directory", "Time: {0}");
    return tree;
}

} // namespace qb
