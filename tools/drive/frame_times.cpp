#include "drive/frame_times.h"

#include <algorithm>
#include <cmath>

namespace ondavel {

void FrameTimes::add(double updateMs, double frameMs) {
    _update.push_back(updateMs);
    _frame.push_back(frameMs);
}

double FrameTimes::percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    // The nearest rank: the smallest value that at least 99 in 100 frames do not exceed.
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(values.size()))) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

}  // namespace ondavel
