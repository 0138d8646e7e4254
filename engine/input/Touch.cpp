#include "engine/input/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Vec2 Touch::getLocation() const {
    return Director::instance().convertToGL(point_);
}
Vec2 Touch::getPreviousLocation() const {
    return Director::instance().convertToGL(previous_);
}
Vec2 Touch::getStartLocation() const {
    return Director::instance().convertToGL(start_);
}

}  // namespace engine
