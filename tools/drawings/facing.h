#pragma once

namespace drawings {

// The raised face a facing drawing shows: 2 mm high for the lower ratings (Class 150 and 300, PN below 11),
// 7 mm for Class 600 and above. Drawn 3 px and 9 px high, so that the two drawings tell apart at a glance.
enum class Facing { LowerRatings, HigherRatings };

}  // namespace drawings
