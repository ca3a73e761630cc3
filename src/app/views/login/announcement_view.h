#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/models/login/notice_info.h"
#include "app/views/component/popup_view.h"
#include "app/views/login/announcement_view_name.h"

namespace ondavel {

class ListView;
class RichTextScroll;
class Text;

// The notice board: one tab per notice of the login model, down the left, and the chosen notice's title, time and
// rich text on the right. The first tab is chosen at opening; a board without notices opens empty. It closes with
// its button or a touch outside its frame, and runs its close handler once.
class AnnouncementView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/announcement_view.csb";
    static constexpr Size SIZE{800, 450};
    static constexpr float FONT_SIZE = 20;
    // The room the text leaves at the right of its area.
    static constexpr float TEXT_RIGHT = 20;

    explicit AnnouncementView(AnnouncementViewParams params);
    ~AnnouncementView() override;
    void onCreate() override;
    void onClose() override;

    // The shown notice's place in the list; none while there is none.
    std::optional<size_t> current() const { return _current; }
    // Chooses the tab at `index`, as a touch on it does.
    void selectTab(size_t index);

private:
    void showNotice(const Notice& notice);

    AnnouncementViewParams _params;
    std::vector<Notice> _notices;
    std::optional<size_t> _current;
    ListView* _tabs = nullptr;
    Text* _title = nullptr;
    Text* _time = nullptr;
    std::unique_ptr<RichTextScroll> _content;
};

}  // namespace ondavel
