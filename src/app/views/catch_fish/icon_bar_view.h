#pragma once

#include "app/views/view_base.h"

namespace ondavel {

class CatchFishIcon;

// A full-screen layer with the sea floor and the icon bar placed on it (ICON_BAR_VIEW).
class IconBarView : public ViewBase {
public:
    static constexpr std::string_view SEA_IMAGE = "ui/login/scene_sign.png";

    IconBarView();
    ~IconBarView() override;

    void onCreate() override;
    CatchFishIcon& bar() const { return *_bar; }

private:
    CatchFishIcon* _bar = nullptr;
};

}  // namespace ondavel
