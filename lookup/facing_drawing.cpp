#include <optional>

#include "data/number_text.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::FlangePN_Change() {
    const FlangePage& page = controls_.Flange;
    showFacingDrawing(page.FlangePN, page.FlangePic, "FlangeRF1.jpg", "FlangeRF2.jpg");
}

void WindowBehaviour::BLinDPN_Change() {
    const BlindPage& page = controls_.blind;
    showFacingDrawing(page.BLinDPN, page.BlindPic, "BlindRF1.jpg", "BlindRF2.jpg");
}

void WindowBehaviour::showFacingDrawing(const PickList& ratingList, PictureBox& picture, const char* firstDrawing,
                                        const char* secondDrawing) {
    std::optional<double> rating;
    RunStep([&] { rating = db::ParseNumber(ratingList.value()); });
    // A rating that does not convert leaves the test undecided, which leads to the first drawing. The
    // thresholds are metric PN 11 and Class 600; an empty UnitType matches neither.
    const bool first = !rating || (*rating < 11.0 && UnitType == "mm") || (*rating < 600.0 && UnitType == "in");
    RunStep([&] { picture.loadPicture(first ? firstDrawing : secondDrawing); });
}

}  // namespace lookup
