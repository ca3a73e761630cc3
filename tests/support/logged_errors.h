#pragma once

#include <string>
#include <vector>

namespace ondavel::test {

// Every test fails when it logs an error, unless it holds one of these: then the errors are collected here instead,
// for the test to check.
class ExpectLoggedErrors {
public:
    ExpectLoggedErrors();
    ~ExpectLoggedErrors();
    ExpectLoggedErrors(const ExpectLoggedErrors&) = delete;
    ExpectLoggedErrors& operator=(const ExpectLoggedErrors&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    // True when some collected line contains `part`.
    bool contains(const std::string& part) const;

private:
    std::vector<std::string> _lines;
};

}  // namespace ondavel::test
