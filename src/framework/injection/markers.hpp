#pragma once

// How classes declare themselves to Corvane, the dependency-injection container. The markers follow the class name in
// REGISTER and are not inherited:
//
//     REGISTER(CurrencyResolver, SceneBeanController{}, Implements<ICurrencyResolver>(),
//     InitMethod(&CurrencyResolver::Init));

#include "framework/prelude.hpp"

namespace qb {

/// The name under which a class or an interface is known to the container.
std::string QualifiedName(std::type_index type);

enum class BeanContext { GlobalContext, SceneContext };

/// Every such component of a scene, active or not, is a bean: it is injected, and others can have it injected.
struct SceneBeanController {
    /// The bean's name; by default that of its class.
    std::string value;
    /// Scene beans are dropped at the next scene's start.
    BeanContext context = BeanContext::SceneContext;
    /// Lets a scene hold several.
    bool nameBySceneObject = false;
};

/// The one interface by which a bean can be injected.
struct FirstInterface {
    std::type_index type;
};
template <class Interface>
FirstInterface Implements() {
    return {typeid(Interface)};
}

/// Runs when the object, and all beans configured along with it, have been injected.
struct InitMethod {
    template <class T>
    explicit InitMethod(void (T::*method)()) : call([method](Object& bean) { (dynamic_cast<T&>(bean).*method)(); }) {}

    std::function<void(Object&)> call;
};

namespace Corvane {

/// The container makes one object of this class, which lives for the whole run.
struct Controller {
    std::string value;
};

enum class Scope { Singelton, Prototype };

/// A bean that a configurator declares: made by one of its methods, or simply of a given class.
struct Bean {
    template <class T, class Source>
    static Bean MadeBy(std::shared_ptr<T> (Source::*method)(), Scope scope) {
        return {typeid(T), scope, [method](Object& source) { return (dynamic_cast<Source&>(source).*method)(); }};
    }
    template <class T>
    static Bean Impl(Scope scope) {
        return {typeid(T), scope};
    }

    std::type_index type;
    Scope scope;
    std::function<std::shared_ptr<Object>(Object& configurator)> recipe;
};

struct Configurator {
    std::vector<Bean> beans;
};

} // namespace Corvane

/// Chooses among several beans of one interface.
struct Qualifier {
    std::string_view value;
};

/// A described field that the container fills between the PreInit and Initing passes, by class or by interface.
template <class T>
class Inject : public Ref<T> {
public:
    Inject() = default;
    explicit Inject(Qualifier qualifier) : qualifier(qualifier) {}
    using Ref<T>::operator=;

    Qualifier qualifier;
};

/// Receives every bean of an interface.
template <class T>
class InjectList : public std::vector<Ref<T>> {};

class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    /// By bean name, or by the qualified name of an interface; throws CorvaneException when it finds nothing.
    virtual Ref<Object> GetBean(const std::string& name, std::string_view qualifier) = 0;
    /// Every bean that plays the interface; none is an empty list.
    virtual std::vector<Ref<Object>> GetBeansByInterface(const std::string& name) = 0;

    template <class T>
    Ref<T> GetBean(std::string_view qualifier = {}) {
        const Ref<Object> bean = GetBean(QualifiedName(typeid(T)), qualifier);
        return bean ? &dynamic_cast<T&>(*bean) : nullptr;
    }
};

/// The Type of injected fields: they are neither authored nor saved, and a clone shares the original's beans.
class InjectionPoint : public Type {
public:
    virtual void Fill(void* field, IObjectFactory& factory) const = 0;

    Value Write(const void*, Format) const override { return {}; }
    void Read(void*, const Value&, const ReadContext&) const override { throw Error("the field is injected"); }

protected:
    ~InjectionPoint() = default;
};

} // namespace qb

template <class T>
class engine::TypeFor<qb::Inject<T>> final : public qb::InjectionPoint {
    using Field = qb::Inject<T>;

    void Assign(void* to, const void* from) const override {
        *static_cast<Field*>(to) = *static_cast<const Field*>(from);
    }
    void Fill(void* address, qb::IObjectFactory& factory) const override {
        Field& field = *static_cast<Field*>(address);
        field = factory.GetBean<T>(field.qualifier.value);
    }
};

template <class T>
class engine::TypeFor<qb::InjectList<T>> final : public qb::InjectionPoint {
    using Field = qb::InjectList<T>;

    void Assign(void* to, const void* from) const override {
        *static_cast<Field*>(to) = *static_cast<const Field*>(from);
    }
    void Fill(void* address, qb::IObjectFactory& factory) const override {
        Field& field = *static_cast<Field*>(address);
        field.clear();
        for (const auto& bean : factory.GetBeansByInterface(qb::QualifiedName(typeid(T)))) {
            field.push_back(bean.template As<T>());
        }
    }
};
