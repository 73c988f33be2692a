#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// How hard a daily is. The sheet and analytics spell the members as they stand.
enum class DailyTaskDifficulty { None, easy, medium, hard };
DESCRIBE_ENUM(DailyTaskDifficulty, None, easy, medium, hard)

/// One daily: a named counter with a target. It stays open while Collect is below Max.
class IDailyInfo {
public:
    virtual ~IDailyInfo() = default;

    virtual std::string Name() const = 0;
    virtual int Collect() const = 0;
    virtual void SetCollect(int collect) = 0;
    virtual int Max() const = 0;
    virtual DailyTaskDifficulty DayilyDifficulty() const = 0;

    bool IsOpen() const { return Collect() < Max(); }
};

using DailyInfoList = std::vector<std::shared_ptr<IDailyInfo>>;

} // namespace qb
