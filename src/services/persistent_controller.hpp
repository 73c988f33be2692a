#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

/// A controller of the start scene that serves the whole run. It starts once: a repeated start-up stage does nothing.
/// Its node needs a UniqueComponent, which removes the copy that a second start scene brings.
template <class T>
class PersistentController : public Controller<T> {
protected:
    virtual void StartOnce() = 0;

private:
    void Preload() final {
        Controller<T>::Preload();
        World::KeepAcrossScenes(this->GetNode());
    }
    void Init() final {
        if (!std::exchange(m_HasStarted, true)) StartOnce();
    }

    bool m_HasStarted = false;
};

} // namespace qb
