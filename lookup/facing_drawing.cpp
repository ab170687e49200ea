#include <optional>

#include "data/number_text.h"
#include "lookup/facings.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

void WindowBehaviour::FlangePN_Change() { ratingChanged(IndexOf(Page::Flange)); }

void WindowBehaviour::BLinDPN_Change() { ratingChanged(IndexOf(Page::Blind)); }

void WindowBehaviour::ratingChanged(std::size_t pageIndex) {
    const PageControls& page = controls_.pages.at(pageIndex);
    if (rules_.drawingFollowsFoundRow) {
        return;
    }
    const Facing& facing = DrawnFacing();
    std::optional<double> rating;
    RunStep([&] { rating = db::ParseNumber(page.rating.value()); });
    RunStep(
        [&] { page.picture.loadPicture(FacingDrawingFile(page.page, facing, facing.drawingFor(rating, UnitType))); });
}

}  // namespace lookup
