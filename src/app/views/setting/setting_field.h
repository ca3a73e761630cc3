#pragma once

#include "app/views/component/widget_factory.h"

namespace ondavel {

class Node;

// Makes the edit box of `params` in `panel`, its left edge a little in from the panel's and its middle at the
// panel's; `onWell` draws the box on the text-field well (for a panel that has no background of its own).
EditBox& addSettingField(Node& panel, const EditBoxParams& params, bool onWell);

}  // namespace ondavel
