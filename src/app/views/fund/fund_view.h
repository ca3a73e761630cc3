#pragma once

#include <array>
#include <memory>

#include "app/views/component/popup_view.h"
#include "app/views/component/tab_strip.h"
#include "app/views/fund/fund_view_name.h"

namespace ondavel {

class FundContactView;
class FundLatestView;
class FundRecordsView;
class FundShopView;

// The treasure hunt's window: the prize grid, the latest draws, the player's own rounds and the delivery contact
// under four tabs. A tab's content is made on its first visit and kept until the window closes; every visit asks
// its data again. A join refused for the contact brings the contact tab forward.
class FundView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/fund_view.csb";
    static constexpr Size SIZE{820, 430};
    enum Tab : size_t { SHOP = 0, LATEST = 1, RECORD = 2, CONTACT = 3 };
    static constexpr size_t TABS = 4;

    explicit FundView(NoParams params = {});
    ~FundView() override;
    void onCreate() override;

    // Chooses a tab as a touch on it does.
    void selectTab(Tab tab);
    Tab currentTab() const;
    // None before the tab's first visit.
    FundShopView* shopView() const;
    FundLatestView* latestView() const;
    FundRecordsView* recordsView() const;
    FundContactView* contactView() const;
    // The panel of a tab's content.
    Node& contentPanel(Tab tab) const { return *_panels[tab]; }

private:
    void switchTab(size_t index);
    ViewBase* makeContent(Tab tab);

    std::unique_ptr<TabStrip> _tabs;
    std::array<Node*, TABS> _panels{};
    std::array<ViewBase*, TABS> _contents{};
};

}  // namespace ondavel
