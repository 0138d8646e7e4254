#include "shell/ScreenFitting.h"

#include "engine/director/Director.h"

namespace ScreenFitting {

engine::Size window() {
    return engine::Director::instance().getWinSize();
}
float refX(float X) {
    return window().width * X / 1024.0f;
}
float refY(float Y) {
    return window().height * Y / 768.0f;
}
engine::Vec2 refPoint(float X, float Y) {
    return {refX(X), refY(Y)};
}

float pictureScale() {
    engine::Size w = window();
    return (w.width / 1024.0f + w.height / 768.0f) / 2.0f;
}

float pictureScale(double factor) {
    return static_cast<float>(factor * static_cast<double>(pictureScale()));
}

}  // namespace ScreenFitting
