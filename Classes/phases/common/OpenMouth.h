#pragma once
// The open mouth of phases 2, 3, 4 and 6: one table of its pieces, one row
// per piece with its picture and a place per patient, in reference units.
// The frog (patient 3) opens its mouth higher and turns every piece but the
// small tongue by 5 degrees; the other three patients share their places.
// Each phase puts the pieces on its own layers, in its own order, with its
// own pieces between them (phase 2's puddle, phase 3's dirt).
#include <string>

#include "phases/common/Layout.h"

enum class OpenMouthPiece {
    Throat,       // "throat_inner.png"
    ThroatRing,   // "throat_circle.png"
    SmallTongue,  // "small_tounge.png"
    LipsFront,    // "char%d_lips_up_view1.png"
    LipsSide,     // "char%d_lips_side_view.png"
    LipsTop,      // "char%d_lips_up_view2.png"
    UpperTeeth,   // "up-teeth.png"
    Tongue,       // "Toungue.png", on the tongue layer
    LowerTeeth,   // "down-teeth.png"
};
inline constexpr int kMouthPieceCount = 9;

struct MouthSpot {
    RefPoint at;
    float rotation = 0;  // degrees, clockwise
};

// The piece's place for the patient (a number outside 1..4 reads the first).
MouthSpot openMouth(int patient, OpenMouthPiece piece);
// The piece's picture for the patient ("%d" filled in).
std::string openMouthPicture(int patient, OpenMouthPiece piece);
// The turn of the patient's mouth (0, or 5 for the frog).
float openMouthTurn(int patient);
