#pragma once

#include <optional>

#include "app/models/login/down_type.h"
#include "app/views/replace_package/replace_package_view_name.h"
#include "app/views/view_base.h"

namespace ondavel {

class Button;

// The new-package prompt over a dimmed, touch-swallowing screen. Its download button marks the role's settings
// once ("downloaded") and opens the download address every time; the prompt stays. A reminder can be closed; a
// forced update cannot. The login model's download type is read when the prompt opens.
class ReplacePackageView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/replace_package_view.csb";

    explicit ReplacePackageView(ReplacePackageViewParams params);
    void onCreate() override;

private:
    void download();
    void closeByButton();

    ReplacePackageViewParams _params;
    std::optional<DownType> _downType;
};

}  // namespace ondavel
