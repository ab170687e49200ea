#pragma once

#include <QPainterPath>
#include <QSize>
#include <string>
#include <string_view>

#include "drawings/facing.h"
#include "drawings/section_view.h"

namespace drawings {

// What the slip-on, socket-welding, threaded and lap-joint flange drawings share: a ring bolted through, a short
// hub on its back and, but for the lap-joint flange, a raised face underneath; 383 × 288 pixels. The proportions
// are those of a Class 300 NPS 2 flange, the ring drawn thicker than to scale. Radii from the axis, heights from
// the top of the drawing, in pixel centres. Each type cuts its own bore and adds the parts it is joined to.
namespace hubbed {

inline constexpr QSize kSize(383, 288);

inline constexpr double kAxis = 159.5;
inline constexpr double kHubRadius = 65;
inline constexpr double kFaceRadius = 71;
inline constexpr double kBoltCircleRadius = 98;
inline constexpr double kBoltHoleRadius = 11;
inline constexpr double kRimRadius = 128;

inline constexpr double kHubTop = 84.5;
inline constexpr double kRingTop = 108.5;
inline constexpr double kRingUnderside = 152.5;

// A bore's space runs from above the hub to below any face, so that cutting it leaves no sliver.
inline constexpr double kAboveThePart = 0;
inline constexpr double kBelowThePart = 200;

// The pipe or stub end in the bore, cut off this far above the hub: the length shown of it.
inline constexpr double kPipeTop = 64.5;

constexpr double Left(double radius) { return kAxis - radius; }
constexpr double Right(double radius) { return kAxis + radius; }

// The page's names of the boxes of one flange: prefix "SO" gives "SOD", "SOK" ...
class BoxNames {
public:
    explicit BoxNames(std::string_view prefix) : prefix_(prefix) {}
    std::string operator()(std::string_view value) const { return prefix_ + std::string(value); }

private:
    std::string prefix_;
};

// One flange of the family: the names of its page's boxes, the space of its bore in the left half (from the
// axis, the right half mirrors it) and whether it has a raised face of its own.
struct Flange {
    BoxNames boxes;
    QPainterPath leftBore;
    bool raisedFace;
};

// The left half of the section mirrored about the axis.
QPainterPath Mirrored(const QPainterPath& leftHalf);

// The space of a bore in the left half: `upperRadius` from the hub's end down to `step`, `lowerRadius` on
// through the face. A straight bore has one radius for both.
QPainterPath SteppedBore(double upperRadius, double step, double lowerRadius);

// The left half of the wall of a pipe in the bore, from where the drawing cuts it off above the hub down to
// its end.
QPainterPath PipeWall(double outsideRadius, double insideRadius, double end);

// A part the flange is joined to, given by its left half, shown lightly on both sides.
void PaintJoinedPart(Drafter& drafter, const QPainterPath& leftHalf);

// The bottom of the flange's face: the raised face's for a flange that has one, else the ring's underside.
double FaceBottom(const Flange& flange, Facing facing);

// The flange cut through a bolt hole on either side, and its dimensions: D, K, the bolt holes' count and
// diameter, the hub's diameter N, the length through the hub H and the thickness C on the right, and for a
// raised face its diameter and height. The bore's own dimensions and the centre line are the type's.
void PaintFlange(SectionView& view, const Flange& flange, Facing facing);

}  // namespace hubbed

}  // namespace drawings
