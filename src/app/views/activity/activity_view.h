#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/models/activity/activity_red_point.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/view_base.h"
#include "config/activity_config.h"

namespace ondavel {

class ActivityModel;
class ListView;
class TabStrip;

// The activity centre: a column of type tabs, the tabs of the chosen type's activities in `rank` order, and the page
// of the chosen activity. A page is built at its tab's first choice and then only hidden and shown, so it keeps its
// state while the window is open. The red points follow the activity model's centre channel.
class ActivityView : public ViewBase {
public:
    static constexpr const char* UI_FILE = "ui/activity_view.csb";
    static constexpr const char* RED_POINT = "imgRedPoint";

    explicit ActivityView(ActivityViewParams params = {});
    ~ActivityView() override;
    void onCreate() override;

    int currentType() const { return _type; }
    // The current activity tab's position in the list, from 0; none while no tab is chosen.
    std::optional<size_t> currentTab() const;
    // Chooses the activity tab at `position` (from 0) as a touch on it does.
    void selectTab(size_t position);
    // The rows of the listed activity tabs, in their order.
    const std::vector<ActivityConfig>& tabRows() const { return _tabRows; }

private:
    ActivityModel& model() const;
    void buildTypeTabs();
    void buildTabs();
    void chooseType(int type);
    void showPage();
    void hidePages();
    void onRedPoint(const ActivityRedPoint& point);
    void close();

    ActivityViewParams _params;
    int _type;
    // The listed rows of each type, by id.
    std::map<int, std::map<int, ActivityConfig>> _rows;
    std::vector<int> _types;
    std::unique_ptr<TabStrip> _typeTabs;
    std::vector<ActivityConfig> _tabRows;
    std::unique_ptr<TabStrip> _tabs;
    // By type and tab position; a null page is one this client lacks, asked for once.
    std::map<std::pair<int, size_t>, Node*> _pages;
    ListView* _listTypes = nullptr;
    ListView* _listTab = nullptr;
    Node* _content = nullptr;
};

}  // namespace ondavel
