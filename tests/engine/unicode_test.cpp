/*
 * Checks case mapping, counting and cutting of UTF-8 text, including malformed bytes.
 */
#include "engine/core/unicode.hpp"

#include <gtest/gtest.h>

namespace engine {

TEST(Unicode, MapsCaseBeyondAsciiAndKeepsStrayBytes) {
    EXPECT_EQ(ToLower("ЁЖ/Français"), "ёж/français");
    EXPECT_EQ(ToUpper("ёж/français"), "ЁЖ/FRANÇAIS");
    EXPECT_EQ(ToLower("A\xFF-Z\xD0"), "a\xFF-z\xD0");
}

TEST(Unicode, MeasuresAndCutsInCharacters) {
    EXPECT_EQ(CharacterCount("яb€😀"), 4u);
    // These are the first two of the three bytes of €; each counts alone.
    EXPECT_EQ(CharacterCount("\xE2\x82"), 2u);
    EXPECT_EQ(Utf8Prefix("яb€😀", 3), "яb€");
    EXPECT_EQ(Utf8Prefix("яb", 9), "яb");
}

} // namespace engine
