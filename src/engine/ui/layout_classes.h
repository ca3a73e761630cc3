#pragma once

#include <memory>

#include "engine/core/types.h"

namespace ondavel {

class LayoutProps;
class Node;

// Makes the node of one entry of a compiled layout: its class (an unknown one is a plain Node, noted as skipped)
// with its properties set, then sized and placed in a parent of `parent` size, and given the layout rule by which it
// follows that parent later. Children are the loader's.
std::unique_ptr<Node> makeLayoutNode(LayoutProps& props, Size parent);

}  // namespace ondavel
