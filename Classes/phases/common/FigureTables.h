#pragma once
// Where the patient's figure and eyes sit, per patient (1 hippo, 2 elephant,
// 3 frog, 4 giraffe), in reference units; scales are factors of k. Phase 1
// places a few eye pictures slightly differently and has looks of its own.
#include "engine/base/Math.h"
#include "phases/common/Layout.h"

namespace figure {

// Which phase is asking: phase 1 has its own variants.
enum class Variant { PhaseOne, Others };

// The ten eye pictures, in their order of creation.
enum EyePicture {
    LeftWhite,
    RightWhite,
    LeftPupil,
    RightPupil,
    LeftNormal,
    RightNormal,
    LeftSquint,
    RightSquint,
    LeftClosed,
    RightClosed,
    kEyePictureCount
};

struct Placement {
    RefPoint at;
    double scale = 1;    // factor of k; k·f is formed in double precision
    float rotation = 0;  // degrees, clockwise
};

// The placement of one eye picture. The closed eyelids' Y is scaled by the
// window's width, not its height (see eyePoint).
Placement eyePlacement(int patient, EyePicture picture, Variant variant);
// The point of an eye picture in the face layer.
engine::Vec2 eyePoint(int patient, EyePicture picture, Variant variant);

// The eye picture's file (patient number substituted).
const char* eyeFileFormat(EyePicture picture, int patient);

// Pupil rest points: the origin when the pupils follow the finger.
struct PupilPair {
    RefPoint left, right;
};
PupilPair pupilRest(int patient, Variant variant);

// The three looks: where the pupils glide.
enum class Look { Rest, Left, Right };
PupilPair lookTarget(int patient, Look look, Variant variant);

inline constexpr RefPoint kFaceRest{0, -15};

}  // namespace figure
