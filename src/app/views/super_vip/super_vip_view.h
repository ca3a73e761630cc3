#pragma once

#include <memory>

#include "app/views/super_vip/super_vip_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class RichTextScroll;
struct SuperVipData;

// The service card over the dimmed screen: the service's QQ and telephone, the player's game id and the service's
// own text, asked for each time the card opens. The call button carries no action.
class SuperVipView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/super_vip_view.csb";
    static constexpr float TIP_FONT_SIZE = 22;
    static constexpr float TIP_WIDTH = 660;
    static constexpr float CONTENT_FONT_SIZE = 20;
    // The scroll area's text runs 350 wide between these margins.
    static constexpr float CONTENT_LEFT = 5;
    static constexpr float CONTENT_RIGHT = 5;

    SuperVipView();
    ~SuperVipView() override;
    void onCreate() override;

    const RichTextScroll& content() const { return *_content; }

private:
    void show(const SuperVipData& data);

    std::unique_ptr<RichTextScroll> _content;
};

}  // namespace ondavel
