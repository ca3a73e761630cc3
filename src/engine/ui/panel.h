#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace ondavel {

// How a panel places its children.
enum class LayoutType {
    absolute,    // where they are put
    vertical,    // one under the other from the top, along the left edge
    horizontal,  // side by side from the left, along the top edge
};

struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// A container: an optional background (a colour with its opacity, or an image, whole or nine-sliced) under its
// children, optional clipping (Node::setClipsChildren), and a simple layout. A vertical or horizontal layout places
// the children in drawing order, each with the layout margin around it, before every draw and on `doLayout`.
class Panel : public Widget {
public:
    Panel() = default;
    ONDAVEL_CLONEABLE(Panel)

    // A plain colour over the whole panel; none shows no colour.
    void setBackgroundColor(std::optional<Color4> color) { _backgroundColor = color; }
    std::optional<Color4> backgroundColor() const { return _backgroundColor; }
    // An image stretched over the whole panel, nine-sliced with `capInsets` when given (see NineSlice). An empty
    // name removes it; an unknown one logs an error line and shows nothing.
    bool setBackgroundImage(std::string_view frameOrFile, std::optional<Rect> capInsets = std::nullopt);
    const Picture& backgroundImage() const { return _background; }

    void setLayoutType(LayoutType type) { _layout = type; }
    LayoutType layoutType() const { return _layout; }
    void setLayoutMargin(Margin margin) { _margin = margin; }
    Margin layoutMargin() const { return _margin; }
    // Places the children now.
    virtual void doLayout();

    void visit(Renderer& renderer, const Mat3& parentWorld, uint8_t parentOpacity, Color3 parentColor) override;

protected:
    Panel(const Panel&) = default;
    void draw(Renderer& renderer, const Mat3& world) override;
    // The node whose children the layout places: the panel itself, a scroll view's inner container.
    virtual Node& layoutContainer() { return *this; }
    // Moves `node` so that the lower-left corner of its bounding box lies at (left, bottom) of its parent.
    static void placeBox(Node& node, float left, float bottom);

private:
    std::optional<Color4> _backgroundColor;
    Picture _background;
    LayoutType _layout = LayoutType::absolute;
    Margin _margin;
};

}  // namespace ondavel
