#pragma once
namespace engine {
class Application;
class SdlWindow;
}  // namespace engine

namespace desktop {

class ErrorWatch;

// Plays the game in its window until it is closed: real time, mouse and
// touch screen as fingers, Esc/Backspace as the back key. With a watch
// (strict runs) it ends with 4 at the first error line.
int runInteractive(engine::SdlWindow& window, engine::Application& app, const ErrorWatch* strict = nullptr);

}  // namespace desktop
