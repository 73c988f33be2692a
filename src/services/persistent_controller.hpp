#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

/// A controller of the start scene that serves the whole run. It starts once: when a start-up stage is repeated, or
/// the start scene brings a second copy, nothing happens.
template <class T>
class PersistentController : public Controller<T> {
protected:
    virtual void StartOnce() = 0;

private:
    void Preload() final {
        if (Controller<T>::Instance()) return;
        Controller<T>::Preload();
        World::KeepAcrossScenes(this->GetNode());
    }
    void Init() final {
        if (Controller<T>::Instance().GetObject() == this && !std::exchange(m_HasStarted, true)) StartOnce();
    }

    bool m_HasStarted = false;
};

} // namespace qb
