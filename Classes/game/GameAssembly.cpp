/*
 * Connects the phases to the shell by handing over scene creator functions and one surroundings
 * object. The scene chain and the phase kit then work through these.
 */
#include "game/GameAssembly.h"

#include "phases/feeding/Phase6.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/SceneChain.h"
#include "shell/ShellSurroundings.h"

void assembleGame() {
    registerScene(SceneId::Phase1, &HelloWorld::scene);
    registerScene(SceneId::Phase2, &Tongue_View::scene);
    registerScene(SceneId::Phase3, &Toungue_Cleaner::scene);
    registerScene(SceneId::Phase4, &Toungue_Treatment::scene);
    registerScene(SceneId::Phase5, &Phase5::scene);
    registerScene(SceneId::Phase6, &Phase6::scene);
    // Static because its address is handed out: it must outlive this call, and a second call
    // passes the same object.
    static const ShellSurroundings surroundings;
    givePhaseSurroundings(&surroundings);
}
