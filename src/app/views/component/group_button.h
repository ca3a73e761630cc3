#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/button.h"

namespace ondavel {

// What one button of a RadioGroup is built from. A button class reads the fields it knows.
struct GroupButtonParams {
    bool selected = false;
    std::string name;
    // RadioButton: the picture of both its looks.
    std::string image;
    // CustomButton: its normal and pressed pictures.
    std::string normal;
    std::string pressed;
    std::string text;
    std::string font;
    std::optional<float> fontSize;
    std::optional<Color3> fontColor;
    // Called with (newIndex, oldIndex) when this button is selected, in place of the group's handler.
    std::function<void(int newIndex, int oldIndex)> handler;
};

// A button that a RadioGroup can hold: it shows whether it is the selected one and may be tied to a content page.
class GroupButton : public Button {
public:
    GroupButton(std::string_view normal, std::string_view pressed) : Button(normal, pressed) {}

    virtual void setSelected(bool selected) = 0;
    void setPage(Node* page) { _page = page; }
    Node* getPage() const { return _page.get(); }
    // Every phase of every touch, after the group has handled it.
    virtual void touchEvent(TouchPhase /*phase*/) {}

    // Its place in the group, 1-based, and the entry it was built from.
    int index = 0;
    GroupButtonParams data;

private:
    Ref<Node> _page;
};

}  // namespace ondavel
