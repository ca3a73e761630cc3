#pragma once

namespace ondavel {

class Node;

// The gallery samples of the fog of war, the skeletal nodes and the role-play widgets: each builds its component,
// live and touchable, into a parent the size of the design screen, with a stand-in back end that lives as long as the
// sample (see ComponentSamples).
void warFogSample(Node& parent);
void animationSpSample(Node& parent);
void effectSample(Node& parent);
void characterSpriteSample(Node& parent);
void skillNodeSample(Node& parent);
void headFrameSample(Node& parent);
void interactLayoutSample(Node& parent);
void customTaskViewSample(Node& parent);
void weatherMapSample(Node& parent);

}  // namespace ondavel
