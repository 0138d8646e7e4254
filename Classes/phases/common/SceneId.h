#pragma once
// The fixed chain of scenes, by name: splash, main menu, patient
// selection, then phases 1 to 6. A table that says where a button leads
// names the scene here instead of including the scene's class, so the
// scenes do not include one another; the phase kit asks its surroundings
// (PhaseSurroundings.h) to build the scene a name stands for.
enum class SceneId {
    None,
    Splash,
    MainMenu,
    PatientSelection,
    Phase1,
    Phase2,
    Phase3,
    Phase4,
    Phase5,
    Phase6,
};
