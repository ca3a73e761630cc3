#pragma once

namespace ondavel {

class ViewBase;

// Gives a page its layout's size and lays the layout over that box from its lower-left corner, so that whoever
// holds the page places it like any other node of that size.
void takeLayoutSize(ViewBase& page);

}  // namespace ondavel
