#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/views/view_base.h"
#include "config/activity_config.h"

namespace ondavel {

class Button;
class HTMLLabel;

// The base of the activity centre's info pages: one activity row's rich text (its marks of date and time left
// filled in) in the page's layout, wrapped at the page's width, and usually a button that closes the centre and
// opens the window where the activity takes place. The page takes its layout's size.
class ActivityInfoPage : public ViewBase {
public:
    struct Look {
        // The layout under "ui/", without extension.
        std::string_view layout;
        float textWidth = 500;
        float fontSize = 22;
    };

    ActivityInfoPage(ActivityConfig row, Look look);
    void onCreate() override;

    const ActivityConfig& row() const { return _row; }
    HTMLLabel& content() const { return *_text; }

protected:
    // Sets up the page's own pictures and button, after the text.
    virtual void createPage() {}
    // The title frame of an image or text page, at its own size.
    void setTitle(std::string_view frame);
    // The award's big icon and its amount, "x" first, on an image page.
    void showAward();
    // Names `button`'s caption `key` in its text child `label`, and closes the centre on its release before `open`.
    void wireButton(std::string_view button, std::string_view label, std::string_view key, std::function<void()> open);
    // Closes the activity centre; its close handler, which only its own close button runs, stays unrun.
    static void closeCentre();

private:
    void placeText();

    ActivityConfig _row;
    Look _look;
    HTMLLabel* _text = nullptr;
};

}  // namespace ondavel
