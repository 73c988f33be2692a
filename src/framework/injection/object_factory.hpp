#pragma once

#include "framework/injection/markers.hpp"

namespace qb {

/// A fault in the container's declarations. It stops the scene's start-up.
class CorvaneException : public Error {
public:
    using Error::Error;
};

/// A bean that sees every object before and after its init method, and may put another in its place.
class IBeanPostProcessor {
public:
    virtual ~IBeanPostProcessor() = default;
    virtual Ref<Object> PostProcessBeforeInitialization(Ref<Object> bean, const std::string& beanName) = 0;
    virtual Ref<Object> PostProcessAfterInitialization(Ref<Object> bean, const std::string& beanName) = 0;
};

/// Post-processors with an order run before the others, lowest first.
class IOrdered {
public:
    virtual ~IOrdered() = default;
    virtual int Order() const = 0;
};

struct BeanDefinition {
    std::string beanName;
    /// Null for a bean that a recipe makes.
    const ClassInfo* beanClass = nullptr;
    Corvane::Scope scope = Corvane::Scope::Singelton;
    BeanContext context = BeanContext::GlobalContext;
    std::function<std::shared_ptr<Object>()> recipe;
};

/// Makes, keeps and wires the beans. It owns those that it made; scene beans belong to their scenes.
class SimpleObjectFactory : public Object, public IObjectFactory {
public:
    using IObjectFactory::GetBean;
    Ref<Object> GetBean(const std::string& name, std::string_view qualifier) override;
    std::vector<Ref<Object>> GetBeansByInterface(const std::string& name) override;

    // Registration.
    void AddBeanDefinition(BeanDefinition definition);
    void CreateBeans();
    void AddMonoBehaviorsToBeans(const std::vector<Ref<Component>>& components);
    void ClearBeansFromContext(BeanContext context);

    /// Injects every bean, global ones too, and only then runs their init methods.
    void ConfigureBeans();
    /// Injects and initialises one object without registering it.
    Ref<Object> ConfigureBean(const std::string& name, Ref<Object> bean);

private:
    using Step = Ref<Object> (IBeanPostProcessor::*)(Ref<Object>, const std::string&);

    struct Entry {
        BeanDefinition definition;
        std::string interfaceName;
        /// Empty for the prototype scope.
        Ref<Object> bean;
    };

    Ref<Object> Create(const BeanDefinition& definition);
    Ref<Object> Supply(const std::string& name);
    std::vector<std::string> NamesWithInterface(const std::string& interfaceName) const;
    void FindPostProcessors();
    Ref<Object> PostProcess(Step step, Ref<Object> bean, const std::string& name, bool chainsOrdered) const;

    OrderedMap<std::string, Entry> m_Beans;
    std::vector<std::shared_ptr<Object>> m_Created;
    std::vector<Ref<IBeanPostProcessor>> m_OrderedPostProcessors, m_PostProcessors;
};

} // namespace qb
