#pragma once

namespace ondavel {

class Node;

// The gallery samples of the components' kit: each builds its component, live, into a parent the size of the design
// screen (see ComponentSamples).
void customCDSample(Node& parent);

}  // namespace ondavel
