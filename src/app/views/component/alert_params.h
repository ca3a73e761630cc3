#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

class Node;

enum class AlertViewType { INFO = 1, CONFIRM = 2 };

// What a message-box button does when tapped. A handler that returns true keeps the box open; one that returns
// nothing (or false) lets it close after it.
class AlertHandler {
public:
    AlertHandler() = default;
    template <class Fn>
        requires std::invocable<Fn&> && (!std::same_as<std::decay_t<Fn>, AlertHandler>)
    AlertHandler(Fn fn) {  // NOLINT(google-explicit-constructor): handlers are written inline as lambdas
        if constexpr (std::same_as<std::invoke_result_t<Fn&>, bool>)
            _fn = std::move(fn);
        else
            _fn = [fn = std::move(fn)]() mutable {
                fn();
                return false;
            };
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    // True when the box is to stay open.
    bool operator()() const { return _fn && _fn(); }

private:
    std::function<bool()> _fn;
};

struct AlertButton {
    // Empty: "确认" for the first button, "取消" for the second.
    std::string title;
    AlertHandler handler;
};

struct AlertParams {
    Size size{420, 250};
    AlertViewType type = AlertViewType::INFO;
    // Rich text on one line.
    std::string title;
    // Rich text of the message.
    std::string content;
    // Shown instead of `content` (a caller's list or panel); the box takes it.
    std::unique_ptr<Node> contentNode;
    float fontSize = 22;
    Color3 fontColor = colors::white;
    float titleFontSize = 26;
    Color3 titleFontColor = colors::white;
    // Entry 1 is the confirm button; entry 2 the cancel button of a CONFIRM box. A missing entry closes the box.
    std::vector<AlertButton> buttons;
    // While a box of this name is open, `alert` returns it; empty: the view manager names it.
    std::string name;
};

}  // namespace ondavel
