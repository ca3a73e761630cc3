#pragma once

#include <string_view>
#include <vector>

namespace ondavel {

// How alike two texts are, by their edit distance counted over bytes (a character of several bytes that differs in
// two of them counts as two edits).
namespace SimilarText {

using Matrix = std::vector<std::vector<int>>;

// The Levenshtein distance of the two texts' bytes.
int calcDistance(std::string_view lhs, std::string_view rhs);
// The starting matrix: the first row 0 to column - 1, the first column 0 to row - 1, the rest 0.
Matrix createMat(int row, int column);
// 1 - distance / the longer length: 1 for equal texts (two empty ones among them), 0 for wholly different ones.
double similarity(std::string_view lhs, std::string_view rhs);

}  // namespace SimilarText

}  // namespace ondavel
