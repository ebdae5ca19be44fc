/*
 * Checks that occurencesOf returns the zero-based index of each match in ascending order, and an
 * empty list without matches.
 */
#include "foundation/Strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Indices = std::vector<std::size_t>;

TEST(StringsTest, OccurencesOfListsEveryIndexAscending) {
    EXPECT_EQ(Imbrel::Strings::occurencesOf(",a,,b,", ','), (Indices{0, 2, 3, 5}));
    EXPECT_EQ(Imbrel::Strings::occurencesOf("abc", ','), Indices{});
    EXPECT_EQ(Imbrel::Strings::occurencesOf("", ','), Indices{});
}

}  // namespace
