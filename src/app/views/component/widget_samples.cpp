/*
 * Demonstrations of the list, page, radio and tab components, each filling a parent node it is
 * given. Shared helpers build the captions, prize cells, pages and tab buttons. A sample usually
 * builds its component in a unique_ptr, moves it into the parent and goes on with the reference
 * that add returns. Callbacks that outlive the sample hold a Ref and test it before use.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/app.h"
#include "app/views/component/component_kit_samples.h"
#include "app/views/component/custom_list_view.h"
#include "app/views/component/custom_page_view.h"
#include "app/views/component/custom_tab_view.h"
#include "app/views/component/radio_group.h"
#include "app/views/component/tab_view.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr Color4 CAPTION{255, 232, 150, 255};
// The largest part of a cell's height that an icon's longer side may take.
constexpr float ICON_SHARE = 0.55F;
constexpr Color4 CAPTION_RIM{60, 24, 4, 255};
constexpr std::array<const char*, 6> ICONS{"icon/gold_1.png", "icon/card_1.png", "icon/bag_1.png",
                                           "icon/chest.png",  "icon/gold_4.png", "icon/gun_03.png"};

// The label belongs to the parent; the returned reference is for placing it. With the centred
// anchor, the position a caller sets is the middle of the text.
Text& caption(Node& parent, std::string text, float size = 20) {
    auto& label = parent.add<Text>(std::move(text), size);
    label.setTextColor(CAPTION);
    label.setOutline(TextOutline{CAPTION_RIM, 2});
    label.setAnchor({0.5F, 0.5F});
    return label;
}

// A prize cell: the item plate, an icon and a caption under it.
std::unique_ptr<Panel> prizeCell(int k, Size size) {
    auto cell = std::make_unique<Panel>();
    cell->setBackgroundImage("common/item_bg.png");
    cell->setSize(size);
    // Numbers past the end of the icon list wrap round, so cell 7 uses entry 1.
    auto& icon = cell->add<Sprite>(ICONS[static_cast<size_t>(k) % ICONS.size()]);
    icon.setAnchor({0.5F, 0.5F});
    // Each icon is fitted inside the plate, clear of its rim and caption.
    const Size natural = icon.size();
    // In a cell 130 high the limit is 71.5, so an icon whose longer side is 143 is halved. The cap
    // of 1 keeps small icons from being enlarged, and the floor of 1 in the divisor prevents
    // division by zero for an icon without a size.
    icon.setScale(std::min(1.0F, ICON_SHARE * size.height / std::max({natural.width, natural.height, 1.0F})));
    icon.setPosition(size.width / 2, size.height / 2 + 6);
    Text& text = caption(*cell, fmt::format("x{}", (k + 1) * 100), 18);
    text.setPosition(size.width / 2, 16);
    return cell;
}

std::unique_ptr<Panel> page(int k, Size size) {
    auto panel = std::make_unique<Panel>();
    panel->setBackgroundImage("common/box_1_bg.png", Rect{30, 30, 30, 30});
    panel->setSize(size);
    auto& icon = panel->add<Sprite>(ICONS[static_cast<size_t>(k) % ICONS.size()]);
    icon.setAnchor({0.5F, 0.5F});
    // A fixed scale: unlike in prizeCell, the icon is not fitted to the size passed in, so a much
    // smaller page would need another value.
    icon.setScale(1.6F);
    icon.setPosition(size.width / 2, size.height / 2 + 10);
    Text& text = caption(*panel, fmt::format("{} / 4", k + 1), 26);
    text.setPosition(size.width / 2, 28);
    return panel;
}

// Buttons keep the order of the keys, so lists of pages have to follow the same order.
std::vector<GroupButtonParams> tabs(std::initializer_list<const char*> keys) {
    std::vector<GroupButtonParams> buttons;
    for (const char* key : keys) buttons.push_back({.text = _T(key)});
    return buttons;
}

}  // namespace

// A three-column list of prize cells, scrolled part of the way down; a tapped cell is lit.
void customListViewSample(Node& parent) {
    auto list = std::make_unique<CustomListView>(
        CustomListView::Params{.column = 4, .size = {520, 300}, .outerPadding = {10, 10}});
    // Fourteen cells in four columns make three full rows and a last row of two.
    for (int k = 0; k < 14; ++k) list->addItem(prizeCell(k, {118, 118}));
    list->setItemMargin(4, 12);
    list->setBackgroundImage("common/box_3_bg.png", Rect{30, 30, 30, 30});
    auto& shown = parent.add(std::move(list));
    shown.setPosition(parent.size().width / 2 - shown.size().width / 2, 130);
    Ref<CustomListView> view = &shown;
    shown.setItemClickedHandler([view](Node& item) {
        if (!view) return;
        // Every cell is recoloured on each tap, the tapped one yellowish and the others white,
        // which clears the previous highlight without having to remember it. Cells are compared by
        // address.
        for (const auto& each : view->items())
            if (each) each->setColor(each.get() == &item ? Color3{255, 255, 160} : Color3{255, 255, 255});
    });
    shown.after(0.05, [view] {
        if (view) view->scrollView(0.3, 0, 70);
    });
}

// A carousel of four pages with arrows either side; it wraps past the last page.
void customPageViewSample(Node& parent) {
    const Size size{420, 300};
    auto carousel = std::make_unique<CustomPageView>(size);
    for (int k = 0; k < 4; ++k) carousel->addCustomPage(page(k, size));
    auto& view = parent.add(std::move(carousel));
    // The position is the carousel's lower-left corner, and the arrows are placed from it. In a
    // parent 960 wide the carousel starts at 270, with the arrows at 220 and 740, 50 beyond either
    // side.
    view.setPosition(parent.size().width / 2 - size.width / 2, 140);
    Ref<CustomPageView> ref = &view;
    auto& left = parent.add<Button>("common/arrow_left.png");
    left.setPosition(view.position().x - 50, view.position().y + size.height / 2);
    left.onClick([ref] {
        if (ref) ref->toPrePage();
    });
    auto& right = parent.add<Button>("common/arrow_right.png");
    right.setPosition(view.position().x + size.width + 50, view.position().y + size.height / 2);
    right.onClick([ref] {
        if (ref) ref->toNextPage();
    });
    // The sample moves on by one page shortly after it opens, without a click.
    view.after(0.05, [ref] {
        if (ref) ref->toNextPage();
    });
}

// A row of shaded radio buttons over the page each one shows.
void radioGroupSample(Node& parent) {
    auto group = std::make_unique<RadioGroup>(
        RadioGroup::Params{.buttons = tabs({"COMPONENT_TAB_GOLD", "COMPONENT_TAB_CARD", "COMPONENT_TAB_CANNON"}),
                           .space = 12,
                           .buttonImage = "common/btn_3_normal.png",
                           .selectedIndex = 2});
    auto& row = parent.add(std::move(group));
    // The row's own width is needed to centre it, so it is placed only once the group has been
    // built.
    row.setPosition(parent.size().width / 2 - row.size().width / 2, 420);
    std::vector<Node*> pages;
    for (int k = 0; k < 3; ++k) {
        auto& shown = parent.add(page(k, {420, 250}));
        // All three pages share one spot; 210 is half of their width of 420.
        shown.setPosition(parent.size().width / 2 - 210, 130);
        pages.push_back(&shown);
    }
    // The parent owns the pages and the group receives plain pointers, in the order of the
    // buttons.
    row.setPages(pages);
}

// A framed window with a row of tabs over its content.
void tabViewSample(Node& parent) {
    auto view = std::make_unique<TabView>(TabView::Params{
        .popup = {.size = {600, 340}, .title = _T("COMPONENT_TAB_TITLE")},
        .group = {.buttons = tabs({"COMPONENT_TAB_GOLD", "COMPONENT_TAB_CARD", "COMPONENT_TAB_CANNON"})}});
    // With no pages and no handler, picking a tab leaves the content alone: the base
    // onSelectIndexChanged is empty and the three cells below stay in view.
    view->setTabPages({});
    auto& window = parent.add(std::move(view));
    window.setPosition(parent.size().width / 2, parent.size().height / 2);
    window.enableMask(false);
    for (int k = 0; k < 3; ++k) {
        auto& cell = window.getContentPanel().add(prizeCell(k, {130, 130}));
        // Cells 130 wide at steps of 170 leave gaps of 40; they start at 60, 230 and 400.
        cell.setPosition(60 + 170 * k, 60);
    }
}

// A framed window with a column of tabs at the left, each keeping its pressed look while selected.
void customTabViewSample(Node& parent) {
    auto view = std::make_unique<CustomTabView>(CustomTabView::Params{
        .size = Size{600, 330},
        .title = _T("COMPONENT_TAB_TITLE"),
        .group = {.buttons = tabs({"COMPONENT_TAB_GOLD", "COMPONENT_TAB_CARD", "COMPONENT_TAB_CANNON"})}});
    auto& window = parent.add(std::move(view));
    window.setPosition(parent.size().width / 2 + 30, parent.size().height / 2);
    window.enableMask(false);
    std::vector<Node*> pages;
    for (int k = 0; k < 3; ++k) {
        // A bare node groups one tab's cells, so that a single pointer can stand for the whole
        // page.
        auto& content = window.getContentPanel().add<Node>();
        for (int c = 0; c < 3; ++c) {
            // Numbering runs on across the tabs: the first holds cells 0 to 2, captioned x100 to
            // x300, and the third holds 6 to 8, captioned x700 to x900, with the icons starting
            // over.
            auto& cell = content.add(prizeCell(k * 3 + c, {130, 130}));
            cell.setPosition(110 + 160 * c, 100);
        }
        pages.push_back(&content);
    }
    // The pages are handed over before the selection changes, so the group already has them when
    // setSelectedIndex runs.
    window.setTabPages(pages);
    window.getTabGroup().setSelectedIndex(2);
}

}  // namespace ondavel
