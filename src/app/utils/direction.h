#pragma once

namespace ondavel {

// The four directions, numbered as the code that uses them stores them.
enum class Direction { EAST = 1, NORTH = 2, WEST = 3, SOUTH = 4 };

namespace direction {

// The direction of an angle in radians, 0 to 2 pi, anticlockwise from east: NORTH from 45 degrees up to but not
// including 135, WEST up to 225, SOUTH up to 315, and EAST for every other angle.
Direction getDir(double angle);
// The angle of a direction in radians: (dir - 1) quarter turns.
double getAngle(Direction dir);

}  // namespace direction
}  // namespace ondavel
