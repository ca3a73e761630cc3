#pragma once

namespace ondavel {

class Node;

// The gallery samples of the components' kit: each builds its component, live, into a parent the size of the design
// screen (see ComponentSamples).
void customCDSample(Node& parent);
void joystickSample(Node& parent);
void customListViewSample(Node& parent);
void customPageViewSample(Node& parent);
void radioGroupSample(Node& parent);
void tabViewSample(Node& parent);
void customTabViewSample(Node& parent);
void batchLabelSample(Node& parent);
void bmpfontTextSample(Node& parent);
void customFilterSample(Node& parent);
void bezier3Sample(Node& parent);
void pathFinderSample(Node& parent);

}  // namespace ondavel
