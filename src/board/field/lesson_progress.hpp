#pragma once

#include <string_view>

namespace qb {

/// What the board's hints and the festivals and holidays ask of the lessons, and how a festival closes its own, which
/// stand in the room and on the board. A lesson that has no node counts as not done.
class ILessonProgress {
public:
    virtual bool IsLessonCompleted(std::string_view name) const = 0;
    /// Whether the lesson that ends with a second order ready is over: hints slow down.
    virtual bool IsSecondTaskCompleted() const = 0;
    /// Marks a lesson done in the stored record, so that it never starts.
    virtual void MarkLessonCompleted(std::string_view name) = 0;

protected:
    ~ILessonProgress() = default;
};

} // namespace qb
