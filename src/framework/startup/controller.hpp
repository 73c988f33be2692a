#pragma once

#include "framework/injection/markers.hpp"
#include "framework/startup/control_entity.hpp"

namespace qb {

/// The base of the game's controllers: a staged component whose early step is Preload and whose main step is Init.
class BaseController : public Component, public IControlEntity {
public:
    OperationStatus PreInit() override {
        Preload();
        return {};
    }
    OperationStatus Initing() override {
        Init();
        return {};
    }

    /// Makes the controller's own parts. Nothing is injected or loaded yet.
    virtual void Preload() {}
    /// Subscribes to other controllers and builds views.
    virtual void Init() {}
};

/// A controller that others reach through `T::Instance()`, which is set before the scene's first Init and is empty in
/// a scene without one. An override of Preload calls this one first.
template <class T>
class Controller : public BaseController {
public:
    static Ref<T> Instance() { return s_Instance; }
    static void SetInstance(Ref<T> instance) { s_Instance = std::move(instance); }

    void Preload() override { SetInstance(static_cast<T*>(this)); }

private:
    static inline Ref<T> s_Instance;
};

/// Is shown the other controllers after the records have been handed out; in the room scene possibly twice.
class IMasterController {
public:
    virtual ~IMasterController() = default;
    virtual void LinkControllers(const std::vector<Ref<BaseController>>& controllers) = 0;
};

/// Those of the controllers that play a role, in order.
template <class Role>
std::vector<Ref<Role>> WithRole(const auto& controllers) {
    std::vector<Ref<Role>> found;
    for (const auto& controller : controllers) {
        if (Ref<Role> role = controller.template As<Role>()) found.push_back(std::move(role));
    }
    return found;
}

/// Is told of a quit before the last save.
class IGameExitListener {
public:
    virtual ~IGameExitListener() = default;
    virtual void BeforeExit() = 0;
};

} // namespace qb
