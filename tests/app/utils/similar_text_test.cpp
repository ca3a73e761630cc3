// The edit distance over bytes, and the share of alikeness derived from it.
#include "app/utils/similar_text.h"

#include <gtest/gtest.h>

namespace ondavel {
namespace {

TEST(SimilarText, CountsEditsOverBytes) {
    struct Case {
        const char* lhs;
        const char* rhs;
        int distance;
    };
    const Case cases[] = {
        {"abc", "", 3},
        {"", "abc", 3},
        {"abc", "abc", 0},
        {"abc", "abd", 1},
        {"kitten", "sitting", 3},
        {"flaw", "lawn", 2},
        // 中 is E4 B8 AD, 丮 E4 B8 AE (one byte apart), 人 E4 BA BA (two bytes apart).
        {"中", "丮", 1},
        {"中", "人", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lhs) + " / " + c.rhs);
        EXPECT_EQ(SimilarText::calcDistance(c.lhs, c.rhs), c.distance);
        EXPECT_EQ(SimilarText::calcDistance(c.rhs, c.lhs), c.distance);
    }
}

TEST(SimilarText, SimilarityRunsFromNothingToEqual) {
    EXPECT_DOUBLE_EQ(SimilarText::similarity("abc", "abd"), 1 - 1.0 / 3);
    EXPECT_DOUBLE_EQ(SimilarText::similarity("abc", "abc"), 1);
    EXPECT_DOUBLE_EQ(SimilarText::similarity("abc", "xyz"), 0);
    EXPECT_DOUBLE_EQ(SimilarText::similarity("abc", ""), 0);
    EXPECT_DOUBLE_EQ(SimilarText::similarity("", ""), 1);
}

TEST(SimilarText, TheStartingMatrixCountsAlongItsEdges) {
    const auto mat = SimilarText::createMat(3, 4);
    ASSERT_EQ(mat.size(), 3U);
    EXPECT_EQ(mat[0], (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mat[1], (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(mat[2], (std::vector<int>{2, 0, 0, 0}));
}

}  // namespace
}  // namespace ondavel
