#pragma once
namespace engine {
class Application;
class SdlWindow;
namespace script {
class ErrorWatch;
}
}  // namespace engine

namespace desktop {

// Plays the game in its window until it is closed: real time, mouse and
// touch screen as fingers, Esc/Backspace as the back key. With a watch
// (strict runs) it ends with 4 at the first error line.
int runInteractive(engine::SdlWindow& window, engine::Application& app,
                   const engine::script::ErrorWatch* strict = nullptr);

}  // namespace desktop
