#pragma once

#include <array>

#include "data/column_names.h"

namespace ui {

// The names of the controls of a page that a look-up by hand goes through.
struct PageControls {
    db::Subject part;
    const char* page;
    const char* metricOption;
    const char* inchOption;
    const char* standard;
    const char* rating;
    const char* size;
    const char* facing;
    const char* find;
};

inline constexpr PageControls kFlangeControls{db::Subject::WeldNeckFlange,
                                              "Flange",
                                              "FLUnit_mm",
                                              "FLUnit_in",
                                              "Flangestandard",
                                              "FlangePN",
                                              "FlangeDN",
                                              "FlangeFACING",
                                              "Flangefind"};
inline constexpr PageControls kBlindControls{db::Subject::BlindFlange,
                                             "blind",
                                             "BLUnit_mm",
                                             "BLUnit_in",
                                             "Blindstandard",
                                             "BLinDPN",
                                             "BLinDDN",
                                             "BLinDFACING",
                                             "Blindfind"};
inline constexpr std::array<PageControls, 2> kPageControls = {kFlangeControls, kBlindControls};

}  // namespace ui
