/*
 * Computes an arithmetic expression while reading it, without building a tree. Each grammar rule
 * is a method that reads its part from the shared position _at, leaves _at just after it and
 * returns the value. sum calls product, product calls unary and unary calls atom, which gives the
 * precedence; atom goes back to sum for brackets and arguments. Any syntax error throws
 * std::invalid_argument.
 */
#include "assetc/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace ondavel::assetc {
namespace {

// Recursive descent over: sum = product {(+|-) product}; product = unary {(*|/) unary};
// unary = -unary | atom; atom = number | t | pi | name(sum) | (sum).
class Parser {
public:
    Parser(std::string_view text, double t) : _text(text), _t(t) {}

    double run() {
        double value = sum();
        skipSpace();
        // sum stops at the first thing it cannot continue with, so leftovers are caught here: "2t"
        // reads 2 and fails on 't', and has to be written "2*t".
        if (_at != _text.size()) fail("unexpected '" + std::string(1, _text[_at]) + "'");
        return value;
    }

private:
    [[noreturn]] static void fail(const std::string& why) { throw std::invalid_argument(why); }

    void skipSpace() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }
    // Skips white space even when it returns false, but moves past c only on a match.
    bool take(char c) {
        skipSpace();
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    double sum() {
        double value = product();
        // Looping rather than recursing groups from the left: 10-4-3 is (10-4)-3 = 3.
        for (;;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }
    double product() {
        double value = unary();
        for (;;) {
            if (take('*'))
                value *= unary();
            else if (take('/'))
                value /= unary();
            else
                return value;
        }
    }
    // Calls itself, so "--2" is 2, and since product reads its right side through here, "3*-2"
    // works.
    double unary() { return take('-') ? -unary() : atom(); }

    double atom() {
        skipSpace();
        if (take('(')) {
            double value = sum();
            if (!take(')')) fail("missing ')'");
            return value;
        }
        if (_at < _text.size() && std::isalpha(static_cast<unsigned char>(_text[_at]))) {
            size_t start = _at;
            while (_at < _text.size() && std::isalpha(static_cast<unsigned char>(_text[_at]))) ++_at;
            std::string_view name = _text.substr(start, _at - start);
            if (name == "t") return _t;
            if (name == "pi") return std::numbers::pi;
            if (!take('(')) fail("unknown name '" + std::string(name) + "'");
            double argument = sum();
            if (!take(')')) fail("missing ')'");
            if (name == "sin") return std::sin(argument);
            if (name == "cos") return std::cos(argument);
            if (name == "abs") return std::abs(argument);
            fail("unknown function '" + std::string(name) + "'");
        }
        double value = 0;
        // from_chars does not skip leading white space, hence the skipSpace above, and it ignores
        // the locale, so the decimal mark is a point everywhere.
        auto [end, error] = std::from_chars(_text.data() + _at, _text.data() + _text.size(), value);
        if (error != std::errc()) fail(_at < _text.size() ? "expected a number" : "unexpected end");
        _at = static_cast<size_t>(end - _text.data());
        return value;
    }

    std::string_view _text;
    double _t;
    size_t _at = 0;
};

}  // namespace

double evaluate(std::string_view expression, double t) {
    return Parser(expression, t).run();
}

}  // namespace ondavel::assetc
