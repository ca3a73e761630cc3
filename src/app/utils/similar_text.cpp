/*
 * Fills a table of edit distances between ever longer beginnings of two texts, reads the answer
 * from its last cell and scales it by the longer length. Time and memory grow with the product of
 * the two lengths.
 */
#include "app/utils/similar_text.h"

#include <algorithm>

namespace ondavel::SimilarText {

Matrix createMat(int row, int column) {
    // Negative sizes count as 0; cast as they are, they would ask for an enormous vector.
    Matrix mat(static_cast<size_t>(std::max(row, 0)), std::vector<int>(static_cast<size_t>(std::max(column, 0)), 0));
    for (size_t c = 0; !mat.empty() && c < mat[0].size(); ++c) mat[0][c] = static_cast<int>(c);
    for (size_t r = 0; r < mat.size(); ++r)
        if (!mat[r].empty()) mat[r][0] = static_cast<int>(r);
    return mat;
}

int calcDistance(std::string_view lhs, std::string_view rhs) {
    if (lhs.empty()) return static_cast<int>(rhs.size());
    if (rhs.empty()) return static_cast<int>(lhs.size());
    Matrix mat = createMat(static_cast<int>(lhs.size()) + 1, static_cast<int>(rhs.size()) + 1);
    for (size_t r = 1; r <= lhs.size(); ++r) {
        for (size_t c = 1; c <= rhs.size(); ++c) {
            const int cost = lhs[r - 1] == rhs[c - 1] ? 0 : 1;
            // The cheapest of dropping a byte, inserting one, or keeping or replacing one. "cat"
            // and "cut" differ in one replacement: distance 1, similarity 1 - 1/3.
            mat[r][c] = std::min({mat[r - 1][c] + 1, mat[r][c - 1] + 1, mat[r - 1][c - 1] + cost});
        }
    }
    return mat[lhs.size()][rhs.size()];
}

double similarity(std::string_view lhs, std::string_view rhs) {
    const size_t longer = std::max(lhs.size(), rhs.size());
    // Two empty texts would otherwise divide 0 by 0.
    if (longer == 0) return 1;
    return 1 - static_cast<double>(calcDistance(lhs, rhs)) / static_cast<double>(longer);
}

}  // namespace ondavel::SimilarText
