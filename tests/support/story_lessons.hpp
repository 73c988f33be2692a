#pragma once

#include <gtest/gtest.h>

#include "framework/save/record_files.hpp"
#include "tutorial/tutorial_data.hpp"

namespace qb::test {

/// Saves, before the next start, a player who has been through the lessons of the story and no other.
inline void FinishTheStoryLessons() {
    TutorData record;
    for (const char* lesson :
         {"Welcome", "FirstMerge", "FirstOrder", "FirstDelivery", "Rewards", "SecondTaskReady", "Storage"}) {
        record.Bind(lesson)->IsCompleted = true;
    }
    ASSERT_TRUE(RecordFiles::Stage(record, "Tutorial") && RecordFiles::Commit());
}

} // namespace qb::test
