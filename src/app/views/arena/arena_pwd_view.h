#pragma once

#include "app/views/arena/arena_pwd_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class EditBox;

// The password of a locked room, over the dimmed lobby. Joining it while waiting in another room asks first; the
// lobby closes the prompt when the join succeeds, and a refusal leaves it open under its tip.
class ArenaPwdView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/arena_pwd_view.csb";
    static constexpr Size PASSWORD_SIZE{300, 40};

    explicit ArenaPwdView(ArenaPwdViewParams params);
    void onCreate() override;

private:
    void join();

    ArenaPwdViewParams _params;
    EditBox* _password = nullptr;
};

}  // namespace ondavel
