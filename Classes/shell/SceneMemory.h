#pragma once
// What the game lets go of once a new scene has taken over: the pictures no
// node shows any more and the scene will not ask for (ScenePictures), the
// decoded effects no voice is playing, and the freed memory goes back to
// the system. A walk through every scene and patient would otherwise keep
// everything it ever decoded (about 70 MB of pictures alone). The pictures
// the scene will ask for, its own and the next scene's, are decoded ahead.
namespace SceneMemory {

// Starts the clean-up after every scene change (once, however often called).
void releaseAfterEachSceneChange();

// The clean-up itself.
void releaseUnused();

}  // namespace SceneMemory
