#pragma once

namespace drawings {

// The raised face a facing drawing shows: 2 mm high for the lower ratings (Class 150 and 300, PN below 11),
// 7 mm for Class 600 and above.
enum class Facing { LowerRatings, HigherRatings };

// The height of the raised face in the drawings, in pixels: larger than to scale, so that the two facing
// drawings tell apart at a glance.
constexpr double RaisedFaceHeight(Facing facing) { return facing == Facing::LowerRatings ? 3 : 9; }

// The bottom of a raised face under a part whose underside is at `underside`.
constexpr double RaisedFaceBottom(double underside, Facing facing) { return underside + RaisedFaceHeight(facing); }

}  // namespace drawings
