#pragma once

namespace ondavel {

class ViewTable;

// Registers every view of the client under its name.
void registerViews(ViewTable& table);

}  // namespace ondavel
