#pragma once

#include <optional>
#include <string_view>

namespace weights {

// The dimensions of one row that the flange weights depend on, in millimetres. The flange thickness and the
// length through the hub exclude the raised face, which stands on the ring as a disc of its own.
struct FlangeDimensions {
    double outsideDiameter;     // FLD
    double thickness;           // FLC
    double raisedFaceDiameter;  // FLfd
    double raisedFaceHeight;    // FLf1
    int boltHoles;              // FLn
    double boltHoleDiameter;    // FLL
    double hubDiameter;         // FLWNN, where the hub meets the ring
    double pipeDiameter;        // Pipedo, the hub at the welding end
    double lengthThroughHub;    // FLWNH
};

// Plate and raised face, less the bolt holes.
double BlindWeightKg(const FlangeDimensions& flange);

// Ring and raised face, a conical hub from the hub diameter down to the pipe diameter over the length of the hub
// beyond the ring, less the bolt holes and a bore of the given diameter through ring, raised face and hub.
double WeldNeckWeightKg(const FlangeDimensions& flange, double bore);

// The same body with a socket: the given bore, widened to the socket's diameter over the socket's depth from the
// face.
double SocketWeldWeightKg(const FlangeDimensions& flange, double bore, double socketDiameter, double socketDepth);

// Wall thickness in mm of standard-weight (STD) pipe of the size, ASME B36.10M; nothing for other sizes.
std::optional<double> StandardWallMm(std::string_view nps);

}  // namespace weights
