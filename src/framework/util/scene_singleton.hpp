#pragma once

#include "framework/prelude.hpp"

namespace qb {

namespace Utils {

/// An active T, else an inactive one of the running scene, else with `autoCreate` a new one in that scene.
/// T is a registered class.
template <class T>
Ref<T> FindOrCreate(bool autoCreate) {
    Ref<T> found = World::Find<T>();
    if (!found) found = World::SceneRoot().GetComponentInChildren<T>(Search::All);
    if (found || !autoCreate) return found;
    const std::string name(Require(ClassInfo::Find(typeid(T)), "the singleton's registration").SimpleName());
    return World::SceneRoot().AddChild(name)->AddComponent<T>();
}

} // namespace Utils

/// A base for the one component of class TIn, reached in its role TOut. It is found where it is, even when inactive,
/// or made on demand and then kept across scenes.
template <class TIn, class TOut>
class ConverterSingleton : public Component {
public:
    static Ref<TOut> Instance() { return GetInstance(true); }

    static Ref<TOut> GetInstance(bool createIfNotFound) {
        if (!s_Instance) s_Instance = Utils::FindOrCreate<TIn>(false);
        if (!s_Instance && createIfNotFound) {
            const Ref<TIn> made = Utils::FindOrCreate<TIn>(true);
            World::KeepAcrossScenes(made->GetNode());
            s_Instance = made;
        }
        return s_Instance;
    }

private:
    static inline Ref<TOut> s_Instance;
};

/// The same, reached as its own class.
template <class T>
using SceneObjectSingleton = ConverterSingleton<T, T>;

} // namespace qb
