#pragma once

#include <string_view>

#include "app/views/view_base.h"

namespace ondavel {

class Button;
class Node;

// The side drawer that stands in for the menu while the icon bar is put away: an arrow that slides it in and out
// from the left edge, and buttons to switch account, read the help, open the settings, share and learn to play.
// During a slide its buttons ignore touches; once the `help` switch is found set, Help stays closed.
class CatchExtraPanel : public ViewBase {
public:
    static constexpr std::string_view LAYOUT = "ui/catch_extra_panel.csb";
    static constexpr float CLOSED_X = -9;
    static constexpr double SLIDE_SECONDS = 0.2;

    CatchExtraPanel();
    ~CatchExtraPanel() override;

    // Reads the switches now and at every first-charge update.
    void onCreate() override;

    bool isOpen() const { return _open; }
    bool isHelpClosed() const { return _helpClosed; }
    // What releasing the arrow does: slides the drawer out, or back.
    void slide();

private:
    void setButtonsTouch(bool on);
    void readSwitches();

    Node* _panel = nullptr;
    Button* _arrow = nullptr;
    Button* _help = nullptr;
    bool _open = false;
    bool _helpClosed = false;
};

}  // namespace ondavel
