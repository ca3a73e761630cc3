#pragma once

#include <vector>

#include "app/views/component/popup_view.h"
#include "app/views/component/radio_group.h"

namespace ondavel {

// A framed window with a row of tabs over its content, each tab optionally tied to a page of the content.
class TabView : public PopupView {
public:
    static constexpr const char* DEFAULT_BUTTON_IMAGE = "common/btn_3_normal.png";
    // The tab row's inset from the content's left edge, and its gap above the content.
    static constexpr float TAB_INSET_X = 5;
    static constexpr float TAB_GAP_Y = 7;

    struct Params {
        PopupParams popup;
        // The tabs; a group without a handler calls onSelectIndexChanged.
        RadioGroup::Params group;
    };

    explicit TabView(Params params);

    void setTabPages(const std::vector<Node*>& pages) { _group->setPages(pages); }
    RadioGroup& getTabGroup() const { return *_group; }

protected:
    // What a window does when its tab changes; called only when the parameters gave no handler.
    virtual void onSelectIndexChanged(int /*newIndex*/, int /*oldIndex*/) {}
    // Makes room for the tab row over the content, once, and puts the row there.
    void doLayout() override;

private:
    RadioGroup* _group = nullptr;
    bool _shortened = false;
};

}  // namespace ondavel
