#include <optional>

#include "data/number_text.h"
#include "lookup/facing_choice.h"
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
    RunStep([&] { picture.loadPicture(ShowsFirstDrawing(rating, UnitType) ? firstDrawing : secondDrawing); });
}

}  // namespace lookup
