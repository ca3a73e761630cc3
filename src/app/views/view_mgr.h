#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/component/alert_params.h"
#include "app/views/component/show_awards_params.h"
#include "app/views/component/tip_params.h"
#include "app/views/view_base.h"
#include "app/views/view_name.h"
#include "app/views/view_table.h"
#include "engine/core/lifetime.h"
#include "lib/session/system_error.h"

namespace ondavel {

class AlertView;
class NotifyLayer;
class RequestOverlay;
class Tip;

// Owns the stacking of everything drawn above the fishing scene: five layers on the root view (scene, view, alert,
// guide, info), one open view per name on the view layer, the hiding of views that a full window covers, and the
// counted request overlay. Views are opened and closed by name; a closed view leaves the stage at once and is
// destroyed at the end of the frame.
class ViewMgr {
public:
    enum class Layer { scene, view, alert, guide, info };

    explicit ViewMgr(const ViewTable& table);
    ~ViewMgr();
    ViewMgr(const ViewMgr&) = delete;
    ViewMgr& operator=(const ViewMgr&) = delete;

    // With a root: makes it the root. Without: clears the current root of every child (views removed so get no
    // onClose). Then builds the layers afresh and forgets every open view.
    void init(ViewBase* root = nullptr);
    ViewBase* getScene() const { return _scene.get(); }
    Node& layer(Layer layer) const;

    // Opens the view of `name` (building it from `params` when it is not open yet), centres it and shows it.
    template <class Params>
    ViewBase& show(const ViewName<Params>& name, const Params& params = {}) {
        ViewBase* view = getViewByName(name.name);
        if (!view) view = &open(name.name, _table.create(name, params));
        return reveal(*view);
    }
    // Opens the view of `name` with its default parameters, for scripts and tools that know views by name alone;
    // features use show(NAME, params), which checks the parameters at compile time.
    ViewBase& showByName(std::string_view name);
    // Opens the view of `name`, built by `build` when it is not open yet (the gallery's samples).
    ViewBase& showBuilt(std::string_view name, const std::function<std::unique_ptr<ViewBase>()>& build);
    // True when a view of that name exists and is visible.
    bool isOpen(std::string_view name) const;
    template <class Params>
    bool isOpen(const ViewName<Params>& name) const {
        return isOpen(name.name);
    }
    // The view of that name, visible or not.
    ViewBase* getViewByName(std::string_view name) const;
    template <class Params>
    ViewBase* getViewByName(const ViewName<Params>& name) const {
        return getViewByName(name.name);
    }
    // Closing a name that is not open does nothing.
    void close(std::string_view name);
    template <class Params>
    void close(const ViewName<Params>& name) {
        close(name.name);
    }
    void close(ViewBase& view);
    // Closes every open view (message boxes too) except those named.
    void closeAll(const std::vector<std::string_view>& exclude = {});
    // The name of the nearest view holding `node`, or empty.
    std::string getViewNameByChild(const Node* node) const;

    // Records a view that another layer holds (a message box on the alert layer) so that it is closed by name too.
    void track(std::string name, ViewBase& view);

    // Opens a message box on the alert layer. While a box of `params.name` is open it is returned instead; an
    // unnamed box is named "ALERT_VIEW_" and a running number that every new box advances.
    AlertView& alert(AlertParams params);
    // A floating tip starting at the world point `pos`, or at the screen's centre, queued on the tip layer.
    void showTip(const TipParams& params, std::optional<Vec2> pos = std::nullopt);
    // The error's text as a tip at the centre (the code itself when no table knows it).
    void showErrorMsg(ErrorCode code);
    void closeTip(Tip& tip);
    // The cannon popup for a `gunId`; else the single popup for one award, the grid for several. A popup of that
    // kind still open is shown again as it was.
    ViewBase& showAwards(ShowAwardsParams params);

    // The request overlay, which the session also shows and hides, uncounted.
    RequestOverlay& getRequestView() const;
    // The counted request overlay: `showRequest` shows it whatever the count and counts one more waiter;
    // `hideRequest` counts one less (never below 0) and hides it at 0.
    void showRequest();
    void hideRequest();
    int requestCount() const { return _requestCount; }

    // Makes the guide overlay, which the guide feature registers once.
    using GuideFactory = std::function<std::unique_ptr<ViewBase>(int stepId)>;
    void setGuideFactory(GuideFactory factory) { _guideFactory = std::move(factory); }
    // Makes the guide overlay at `stepId` on the guide layer the first time; while it exists, only shows it again.
    void showGuide(int stepId);
    // Removes the overlay, so that the next showGuide makes a new one; none, nothing.
    void removeGuide();
    void hideGuide();
    ViewBase* getGuide() const { return _guide.get(); }
    NotifyLayer& notifyLayer() const;

private:
    ViewBase& open(std::string_view name, std::unique_ptr<ViewBase> view);
    ViewBase& reveal(ViewBase& view);
    // The views of the view layer, top of the stack first.
    std::vector<ViewBase*> stackTopDown() const;
    void centre(Node& node) const;

    const ViewTable& _table;
    Ref<ViewBase> _scene;
    std::vector<Ref<Node>> _layers;
    std::map<std::string, Ref<ViewBase>, std::less<>> _open;
    int _alertCounter = 1;
    int _requestCount = 0;
    Ref<NotifyLayer> _notifyLayer;
    Ref<RequestOverlay> _requestView;
    Ref<ViewBase> _guide;
    GuideFactory _guideFactory;
};

}  // namespace ondavel
