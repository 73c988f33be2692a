#pragma once

#include "framework/startup/controller.hpp"
#include "framework/startup/master_machine.hpp"

namespace qb {

/// Collects a scene's control entities, one of each class, and places them into stages by their Stage markers.
class MasterStartManager {
public:
    /// Takes the active components of the scene and of the objects kept from earlier ones.
    void Init();
    void SetByAttributes(MasterMachine& machine) const;

    /// In scene order, without their proxies.
    ControlEntities GetControlEntities() const;
    // By registered class name. Each logs an error when there is none.
    Ref<IControlEntity> GetControlEntityByName(const std::string& name) const;
    Ref<IControlEntity> GetControlEntity(const std::string& key) const;
    /// The same, for one that a scene may lack.
    Ref<IControlEntity> FindControlEntity(const std::string& key) const;

    /// The stages and their controllers as rich text, for developers.
    static std::string GetStagesTree(const MasterMachine& machine);

private:
    OrderedMap<std::string, Ref<IControlEntity>> m_ControlEntitiesMap;
};

} // namespace qb
