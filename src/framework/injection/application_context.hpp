#pragma once

#include <set>

#include "framework/injection/object_factory.hpp"

namespace qb {

/// The container. It is built in the start scene, and every later scene swaps its own beans in.
class ApplicationContext : public Object {
public:
    /// Makes the context that is current from now on. It looks for declarations among the classes registered with one
    /// of these scopes, where "" is none, and among the container's own.
    static Ref<ApplicationContext> Create(std::set<std::string> namespaces = {""});
    /// Empty before the start scene's first stage.
    static Ref<ApplicationContext> GetContext();

    /// Makes the declared beans, adds these components' beans and wires them all.
    void InitContext(const std::vector<Ref<Component>>& components);

    // The three steps of a later scene's start.
    void ClearBeansFromContext(BeanContext context) { m_ObjectFactory.ClearBeansFromContext(context); }
    void AddMonoBehaviorsToBeans(const std::vector<Ref<Component>>& components) {
        m_ObjectFactory.AddMonoBehaviorsToBeans(components);
    }
    /// Global beans too, so that they see the new scene's.
    void ConfigureBeansInContext() { m_ObjectFactory.ConfigureBeans(); }

    template <class T>
    Ref<T> GetBean(std::string_view qualifier = {}) {
        return m_ObjectFactory.GetBean<T>(qualifier);
    }
    /// Injects an object that is no bean and runs its init method.
    Ref<Object> ConfigureObject(Ref<Object> object) { return m_ObjectFactory.ConfigureBean({}, std::move(object)); }

private:
    bool IsScanned(const ClassInfo& info) const;
    void AddConfigurator(const ClassInfo& info, const Corvane::Configurator& configurator);

    SimpleObjectFactory m_ObjectFactory;
    std::set<std::string> m_Namespaces;
};

} // namespace qb
