#include <optional>

#include "data/number_text.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::FlangePN_Change() {
    showFacingDrawing("FlangePN", "FlangePic", "FlangeRF1.jpg", "FlangeRF2.jpg");
}

void WindowBehaviour::BLinDPN_Change() { showFacingDrawing("BLinDPN", "BlindPic", "BlindRF1.jpg", "BlindRF2.jpg"); }

void WindowBehaviour::showFacingDrawing(const char* ratingList, const char* picture, const char* firstDrawing,
                                        const char* secondDrawing) {
    std::optional<double> rating;
    RunStep([&] { rating = db::ParseNumber(controls_.pickList(ratingList).value()); });
    // A rating that does not convert leaves the test undecided, which leads to the first drawing. The
    // thresholds are metric PN 11 and Class 600; an empty UnitType matches neither.
    const bool first = !rating || (*rating < 11.0 && UnitType == "mm") || (*rating < 600.0 && UnitType == "in");
    RunStep([&] { controls_.pictureBox(picture).loadPicture(first ? firstDrawing : secondDrawing); });
}

}  // namespace lookup
