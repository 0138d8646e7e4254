/*
 * Gives a touch's points y-up, flipped at each call: with design height 1024, y 100 becomes 924.
 */
#include "engine/input/Touch.h"

#include "engine/input/ViewSpace.h"

namespace engine {

Vec2 Touch::getLocation() const {
    return viewToGL(point_);
}
Vec2 Touch::getPreviousLocation() const {
    return viewToGL(previous_);
}
Vec2 Touch::getStartLocation() const {
    return viewToGL(start_);
}

}  // namespace engine
