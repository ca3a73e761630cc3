#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/component/popup_view.h"
#include "app/views/mail/mail_view_name.h"

namespace mail {
class MailInfo;
}  // namespace mail

namespace ondavel {

class EditBox;
class ListView;
class MailModel;
class RichTextScroll;
class TabStrip;
class Text;
class Widget;

// The mailbox over the fishing screen: two page tabs over the page's mails, newest first, and the reading panel
// of the chosen one. Opening a line asks the server for the mail every time; what the answers and pushes change
// reaches the window through the mail model's events. The window closes only by its button.
class MailView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/mail_view.csb";
    static constexpr Size SIZE{820, 440};
    static constexpr float TIME_FONT_SIZE = 20;
    static constexpr Vec2 TIME_POS{410, 35};
    static constexpr float CONTENT_FONT_SIZE = 20;
    static constexpr float CONTENT_WIDTH = 360;
    static constexpr float CONTENT_LEFT = 12;
    static constexpr Size CONFIRM_SIZE{300, 200};
    static constexpr Color4 TYPE_COLOR{250, 220, 90, 255};

    explicit MailView(MailViewParams params = {});
    ~MailView() override;
    void onCreate() override;

    // 1 the system page, 2 the prize page.
    int32_t shownPage() const { return _page; }
    std::optional<int32_t> selectedMail() const { return _selected; }
    // Chooses the page's tab as a touch on it does.
    void selectPage(int32_t page);

private:
    MailModel& model() const;
    void showPage(int32_t page);
    // A line for `info` at `index` of the list.
    void addLine(const mail::MailInfo& info, size_t index);
    void drawLine(Node& line, const mail::MailInfo& info) const;
    Node* lineOf(int32_t mailId) const;
    void hideReading();
    void showReading(const mail::MailInfo& info);
    void touchLine(int32_t mailId);

    void onReadMail(const mail::MailInfo& info);
    void onNewMail(const mail::MailInfo& info);
    void onGetAttach(const std::vector<int32_t>& ids);
    void onDelMail(const std::vector<int32_t>& ids);

    void extract();
    void del();
    void extractAll();
    void delAll();

    int32_t _page;
    std::optional<int32_t> _selected;
    std::unique_ptr<TabStrip> _tabs;
    std::unique_ptr<RichTextScroll> _content;
    ListView* _list = nullptr;
    ListView* _extract = nullptr;
    Text* _tip = nullptr;
    Widget* _btnExtractAll = nullptr;
    Widget* _btnDelAll = nullptr;
    Widget* _btnExtract = nullptr;
    Widget* _btnDel = nullptr;
    Widget* _btnCopy = nullptr;
    EditBox* _copyBox = nullptr;
    Node* _right = nullptr;
    Text* _sender = nullptr;
    Text* _title = nullptr;
};

}  // namespace ondavel
