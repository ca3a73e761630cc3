#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/models/model_base.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"

namespace ondavel {

class Panel;

// The base of every screen and window: a node that may carry a dimming, touch-swallowing mask over the whole display,
// a layout loaded from its layout file, and model listeners that live only while the view is on the stage. The view
// manager opens and closes views by name (see ViewMgr) and calls `onCreate`, `isHideOther` and `onClose`.
class ViewBase : public Node {
public:
    static constexpr uint8_t MASK_OPACITY = 150;
    // How layout files become node trees; the application sets it once at start (the engine's layout loader).
    using LayoutLoader = std::function<std::unique_ptr<Node>(std::string_view file)>;
    static void setLayoutLoader(LayoutLoader loader);

    // `uiFile` is the view's layout file, or empty for none; a file that cannot be loaded is a packaging error.
    explicit ViewBase(std::string_view uiFile = {});
    ~ViewBase() override;

    // Runs right after construction, from the view table's factory: the layout is there to look children up in.
    virtual void onCreate() {}
    // Whether showing this view hides the views below it.
    virtual bool isHideOther() const { return false; }
    // Called by the view manager when it closes the view.
    virtual void onClose() {}

    Node* getUINode() const { return _uiNode; }
    // The node that frames the window, whose box its texts keep to: the layout, unless the view draws its own frame.
    virtual Node* windowFrame() const { return _uiNode; }
    // The first node named `name` under the layout (depth first), or none.
    Node* getUIChild(std::string_view name) const;
    template <class T>
    T* getUIChild(std::string_view name) const {
        return dynamic_cast<T*>(getUIChild(name));
    }
    // Depth first, `parent` itself before its children, each child's subtree before the next child.
    static Node* seekChild(Node* parent, std::string_view name);
    // The same as a T, or none when there is no such node or it is of another kind (a part the layout may leave out).
    template <class T>
    static T* findChild(Node* parent, std::string_view name) {
        return dynamic_cast<T*>(seekChild(parent, name));
    }
    // The node named `name` under `parent` (as `seekChild` finds it), which must be a T: a layout that lacks it, or
    // holds another kind of node under that name, is a packaging error, thrown as a ProgramError that names both.
    template <class T = Node>
    static T& needChild(Node& parent, std::string_view name) {
        auto* node = dynamic_cast<T*>(seekChild(&parent, name));
        if (!node) throwMissingChild(parent, name);
        return *node;
    }
    // The same under the layout.
    template <class T = Node>
    T& needUIChild(std::string_view name) const {
        if (!_uiNode) throwMissingChild(*this, name);
        return needChild<T>(*_uiNode, name);
    }

    // Replaces the layout with the one in `uiFile`, anchored at its middle on the view's origin.
    void createUINode(std::string_view uiFile);
    // Stretches the layout to the display size and lays it out again (full-screen layouts).
    void updateLayoutSize();
    // Shows or hides the mask, at `opacity` (150 unless given).
    void enableMask(bool on, uint8_t opacity = MASK_OPACITY);
    Panel& mask() const { return *_mask; }
    // True once the view manager has closed it.
    bool closed() const { return _closed; }

    // The model whose events `addModelEvent` listens to.
    void setModel(ModelBase* model) { _model = model; }
    ModelBase* getModel() const { return _model; }
    // Listens to an event of the view's model until the view leaves the stage. Without a model: a programming error.
    template <class Payload, class Fn>
    ModelListenerId addModelEvent(const ModelEvent<Payload>& event, Fn&& fn) {
        require(_model != nullptr, "must set self._model value");
        return addModelEvent(*_model, event, std::forward<Fn>(fn));
    }
    // The same on another model (the role's wallet, say).
    template <class Payload, class Fn>
    ModelListenerId addModelEvent(ModelBase& model, const ModelEvent<Payload>& event, Fn&& fn) {
        return model.addEventListener(event, _modelListeners, std::forward<Fn>(fn));
    }

protected:
    // Every override calls this: it ends the view's model listeners.
    void onExit() override;
    // The layout's display size changed: a full-screen view stretches.
    Size displaySize() const;

private:
    friend class ViewMgr;
    [[noreturn]] static void throwMissingChild(const Node& parent, std::string_view name);
    bool _closed = false;
    Panel* _mask = nullptr;
    Node* _uiNode = nullptr;
    ModelBase* _model = nullptr;
    Lifetime _modelListeners;
};

}  // namespace ondavel
