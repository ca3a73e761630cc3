#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/views/view_base.h"
#include "engine/core/error.h"

namespace ondavel {

// What a view's gallery sample is handed (see ViewTable::Registration::gallery): the sample fills the models the view
// shows through the running application, and lists here the further tabs that the gallery shoots after the first
// picture, each as <VIEW_NAME>.<tab>.png:
//     g.tab<ShopView>("cannon", [](ShopView& shop) { shop.selectTab(ShopConst::Tab::GUN); });
class GalleryStage {
public:
    struct Tab {
        std::string name;
        std::function<void(ViewBase&)> show;
    };

    template <class View, class Show>
    void tab(std::string name, Show show) {
        _tabs.push_back({std::move(name), [show = std::move(show)](ViewBase& view) mutable {
                             auto* typed = dynamic_cast<View*>(&view);
                             require(typed != nullptr, "GalleryStage: a tab of another class of view");
                             show(*typed);
                         }});
    }
    const std::vector<Tab>& tabs() const { return _tabs; }

    // For a view that shows what it is for only after a while (a banner that waits for its first second): the first
    // picture is taken no sooner than `seconds` after it opens.
    void setFirstShotAfter(double seconds) { _firstShotAfter = seconds; }
    double firstShotAfter() const { return _firstShotAfter; }

private:
    std::vector<Tab> _tabs;
    double _firstShotAfter = 0;
};

}  // namespace ondavel
