#include "app/views/setting/setting_field.h"

#include "engine/scene/node.h"

namespace ondavel {
namespace {

constexpr const char* kWell = "common/edit_bg.png";
// The well's nine-slice centre from its top-left corner (the picture is 300 x 56).
constexpr Rect kWellInsets{24, 20, 300 - 24 - 24, 56 - 20 - 22};
constexpr float kInset = 5;

}  // namespace

EditBox& addSettingField(Node& panel, const EditBoxParams& params, bool onWell) {
    auto box = WidgetFactory::newEditBox(params);
    if (onWell) box->setBackground(kWell, kWellInsets);
    box->setAnchor({0, 0.5F});
    box->setPosition(kInset, panel.size().height / 2);
    return panel.add(std::move(box));
}

}  // namespace ondavel
