/*
 * Looks up the place and picture of each open mouth piece in one table, by piece and then by
 * patient.
 */
#include "phases/common/OpenMouth.h"

#include <array>

#include "engine/base/Format.h"

namespace {

struct PieceRow {
    const char* picture;
    PerPatient<MouthSpot> spots;  // hippo, elephant, frog, giraffe
};

constexpr float kFrogTurn = 5;

// The rows must follow the order of OpenMouthPiece, because row() indexes by the enum's value. The
// frog's pieces sit 85 units higher than the others' (284 becomes 369), but its tongue sits 94
// higher (177 becomes 271).
constexpr std::array<PieceRow, kMouthPieceCount> kPieces{{
    {"throat_inner.png", {{{{502, 284}}, {{502, 284}}, {{502, 369}, kFrogTurn}, {{502, 284}}}}},
    {"throat_circle.png", {{{{502, 250}}, {{502, 250}}, {{502, 335}, kFrogTurn}, {{502, 250}}}}},
    {"small_tounge.png", {{{{502, 265}}, {{502, 265}}, {{502, 350}}, {{502, 265}}}}},
    {"char%d_lips_up_view1.png", {{{{502, 284}}, {{502, 284}}, {{502, 369}, kFrogTurn}, {{502, 284}}}}},
    {"char%d_lips_side_view.png", {{{{502, 284}}, {{502, 284}}, {{502, 369}, kFrogTurn}, {{502, 284}}}}},
    {"char%d_lips_up_view2.png", {{{{502, 285}}, {{502, 285}}, {{502, 370}, kFrogTurn}, {{502, 285}}}}},
    {"up-teeth.png", {{{{502, 320}}, {{502, 320}}, {{502, 405}, kFrogTurn}, {{502, 320}}}}},
    {"Toungue.png", {{{{312, 177}}, {{312, 177}}, {{312, 271}, kFrogTurn}, {{312, 177}}}}},
    {"down-teeth.png", {{{{462, 230}}, {{462, 230}}, {{462, 315}, kFrogTurn}, {{462, 230}}}}},
}};

const PieceRow& row(OpenMouthPiece piece) {
    return kPieces[static_cast<size_t>(piece)];
}

}  // namespace

MouthSpot openMouth(int patient, OpenMouthPiece piece) {
    return forPatient(row(piece).spots, patient);
}

std::string openMouthPicture(int patient, OpenMouthPiece piece) {
    // The patient number goes in as given, without the fallback to the first row that the places
    // have. Names without %d come out the same for every patient.
    return engine::format(row(piece).picture, patient);
}

float openMouthTurn(int patient) {
    // The throat can stand for the whole mouth because it has the frog's turn; the small tongue
    // would give 0.
    return openMouth(patient, OpenMouthPiece::Throat).rotation;
}
