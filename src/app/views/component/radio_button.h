#pragma once

#include "app/views/component/group_button.h"

namespace ondavel {

class ClippingNode;

// A button shaded while it is not selected: a dark layer cut to the opaque part of its own picture.
class RadioButton : public GroupButton {
public:
    static constexpr uint8_t SHADE_OPACITY = 70;

    explicit RadioButton(const GroupButtonParams& params);

    void setSelected(bool selected) override;
    bool shaded() const;

private:
    ClippingNode* _shade = nullptr;
};

}  // namespace ondavel
