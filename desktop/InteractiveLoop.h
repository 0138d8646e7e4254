#pragma once
namespace engine {
class Application;
class SdlWindow;
}  // namespace engine

namespace desktop {

// Plays the game in its window until it is closed: real time, mouse and
// touch screen as fingers, Esc/Backspace as the back key.
int runInteractive(engine::SdlWindow& window, engine::Application& app);

}  // namespace desktop
