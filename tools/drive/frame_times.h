#pragma once

#include <vector>

namespace ondavel {

// The durations of the frames played so far, for their percentiles.
class FrameTimes {
public:
    void add(double updateMs, double frameMs);
    // The 99th percentile of each, 0 before the first frame.
    double updateP99() const { return percentile99(_update); }
    double frameP99() const { return percentile99(_frame); }

private:
    static double percentile99(std::vector<double> values);

    std::vector<double> _update;
    std::vector<double> _frame;
};

}  // namespace ondavel
