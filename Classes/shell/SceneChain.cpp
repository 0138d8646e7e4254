#include "shell/SceneChain.h"

#include "phases/feeding/Phase6.h"
#include "phases/mouth_inspection/Phase5.h"
#include "phases/teeth/HelloWorld.h"
#include "phases/tongue_care/Tongue_View.h"
#include "phases/tongue_cleaning/Toungue_Cleaner.h"
#include "phases/tongue_treatment/Toungue_Treatment.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/SplashActivity.h"

engine::Scene* buildScene(SceneId id) {
    switch (id) {
        case SceneId::Splash:
            return SplashActivity::scene();
        case SceneId::MainMenu:
            return MainScreen::scene();
        case SceneId::PatientSelection:
            return LevelScreen::scene();
        case SceneId::Phase1:
            return HelloWorld::scene();
        case SceneId::Phase2:
            return Tongue_View::scene();
        case SceneId::Phase3:
            return Toungue_Cleaner::scene();
        case SceneId::Phase4:
            return Toungue_Treatment::scene();
        case SceneId::Phase5:
            return Phase5::scene();
        case SceneId::Phase6:
            return Phase6::scene();
        case SceneId::None:
            break;
    }
    return nullptr;
}
