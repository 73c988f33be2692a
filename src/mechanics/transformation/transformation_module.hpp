#pragma once

#include "board/model/module_configs.hpp"
#include "board/model/module_datas.hpp"

namespace qb {

namespace ModuleConfigs {

struct Transformation : Of<GIModuleType::Transformation> {
    int transformationTime = 0;
    ItemPattern destroyResult = GIData::GetEmpty();
    TypeTransformation typeTransformation = TypeTransformation::None;
    float secPrice = 0;
};

} // namespace ModuleConfigs

namespace ModuleDatas {

struct Transformation : Of<Transformation, GIModuleType::Transformation> {
    /// Null while the transformation is paused.
    std::shared_ptr<RefTimer> lifeTimer;
    /// The seconds left while it is paused.
    float m_leftTime = 0;

    bool Activated() const { return lifeTimer != nullptr; }
    float Timeleft() const { return lifeTimer ? lifeTimer->TimeLeft() : m_leftTime; }
    std::shared_ptr<RefSkipableTimer> GetMainTimer() { return MakeSkippable(lifeTimer); }
    /// The copy is paused, with the time that was left.
    std::shared_ptr<Base> Copy() const override;

    DESCRIBE(Transformation, (Base), lifeTimer, m_leftTime)
};

} // namespace ModuleDatas
} // namespace qb
