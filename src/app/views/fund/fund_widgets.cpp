#include "app/views/fund/fund_widgets.h"

#include <algorithm>
#include <utility>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/views/view_base.h"
#include "engine/action/actions.h"
#include "engine/ui/text.h"

namespace ondavel::fundWidgets {
namespace {

constexpr double TURN_SECONDS = 1;
constexpr int SPIN_TAG = 0x7d01;

}  // namespace

int percent(int64_t count, int64_t maxJoinNum) {
    if (maxJoinNum <= 0) return 0;
    return static_cast<int>(std::clamp<int64_t>(count * 100 / maxJoinNum, 0, 100));
}

void spin(Node& loading) {
    loading.setVisible(true);
    if (loading.actionByTag(SPIN_TAG)) return;
    Action& turn = loading.runAction(forever(rotateBy(TURN_SECONDS, 360)));
    turn.setTag(SPIN_TAG);
}

void stopSpin(Node& loading) {
    loading.stopActionsByTag(SPIN_TAG);
    loading.setRotation(0);
    loading.setVisible(false);
}

bool shown(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (!at->visible()) return false;
    return true;
}

void setText(Node& parent, std::string_view name, std::string text) {
    ViewBase::needChild<Text>(parent, name).setText(std::move(text));
}

std::string withNumber(const char* key, int64_t value) {
    return fmt::sprintf(_T(key), std::to_string(value));
}

std::string withText(const char* key, const std::string& value) {
    return fmt::sprintf(_T(key), value);
}

}  // namespace ondavel::fundWidgets
