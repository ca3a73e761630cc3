#pragma once

#include "app/models/model_base.h"

namespace ondavel {

// The game flow keeps no state of its own: the role, the login and the room each have their model.
class GameModel : public ModelBase {};

}  // namespace ondavel
