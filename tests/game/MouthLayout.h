#pragma once
// The open mouth of phases 2 to 6 as their node tables give it: the pieces
// in the face layer in order of creation, at their places in reference
// units; the frog's sit higher and, all but the small tongue, turn by 5°.
namespace gametest {

struct MouthPiece {
    const char* file;  // %d: the patient
    float X, Y, frogY, frogRotation;
};

inline constexpr MouthPiece kOpenMouth[] = {
    {"throat_inner.png", 502, 284, 369, 5},
    {"throat_circle.png", 502, 250, 335, 5},
    {"small_tounge.png", 502, 265, 350, 0},
    {"char%d_lips_up_view1.png", 502, 284, 369, 5},
    {"char%d_lips_side_view.png", 502, 284, 369, 5},
    {"char%d_lips_up_view2.png", 502, 285, 370, 5},
    {"up-teeth.png", 502, 320, 405, 5},
    {"down-teeth.png", 462, 230, 315, 5},
};

}  // namespace gametest
