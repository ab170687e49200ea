#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/hg20615_queries.h"
#include "data/hg20615_table.h"
#include "lookup/column_names.h"
#include "lookup/readout_columns.h"

namespace lookup {

// The names of the controls of a page that its behaviour and its events use.
struct PageControlNames {
    std::string_view standard;
    std::string_view rating;
    std::string_view size;
    std::string_view facing;
    std::string_view metricOption;
    std::string_view inchOption;
    std::string_view find;
    std::string_view picture;
};

// A page of the window that looks up one part in one table. Everything the behaviour, the tooltips, the data
// sheet, the drawings and the table browser know of a page is here; its controls' places are in its layout page
// of the same name.
struct PageDescription {
    // The page's name in the layout.
    std::string_view name;
    Subject part;
    // The table the page's lookups and lists read, and the program's queries on it.
    std::string_view table;
    const db::hg20615::Queries& (*queries)();
    // The type text its lookup passes to the record query.
    std::string_view type;
    // The part's drawing in the drawing set, and the first part of its drawing files' names: "Flange" in
    // FlangeDesign.bmp and FlangeRF1.jpg.
    std::string_view drawing;
    // The boxes its lookup fills, in filling order.
    std::span<const ReadoutColumn> readouts;
    PageControlNames controls;
};

// The read-out boxes each page's lookup fills, in the order it fills them. The flange page's hidden FLWNBS is not one.
inline constexpr std::array<ReadoutColumn, 15> kFlangeReadouts = {{
    {"FLD", db::hg20615::kFLD, Shown::Text},
    {"FLK", db::hg20615::kFLK, Shown::Text},
    {"FLn", db::hg20615::kFLn, Shown::Text},
    {"FLL", db::hg20615::kFLL, Shown::Text},
    {"FLC", db::hg20615::kFLC, Shown::Text},
    {"Flfd", db::hg20615::kFLfd, Shown::Text},
    {"FLf1", db::hg20615::kFLf1, Shown::Text},
    {"FlangeWT", db::hg20615::kFLWNWT, Shown::Text},
    {"Flangeth", db::hg20615::kFLth, Shown::Text},
    {"FlangeLZR", db::hg20615::kLZR, Shown::Text},
    {"FlangeLZRWT", db::hg20615::kLZRWT, Shown::Weight},
    {"FlangeNUTWT", db::hg20615::kNUTWT, Shown::Weight},
    {"PIPEdo", db::hg20615::kPipedo, Shown::Text},
    {"FLWNN", db::hg20615::kFLWNN, Shown::Text},
    {"FLWNH", db::hg20615::kFLWNH, Shown::Text},
}};

inline constexpr std::array<ReadoutColumn, 12> kBlindReadouts = {{
    {"BlindD", db::hg20615::kFLD, Shown::Text},
    {"BLinDK", db::hg20615::kFLK, Shown::Text},
    {"BLinDn", db::hg20615::kFLn, Shown::Text},
    {"BLinDL", db::hg20615::kFLL, Shown::Text},
    {"BLinDC", db::hg20615::kFLC, Shown::Text},
    {"BLinDfd", db::hg20615::kFLfd, Shown::Text},
    {"BLinDf1", db::hg20615::kFLf1, Shown::Text},
    {"BLinDWT", db::hg20615::kBLWT, Shown::Text},
    {"BLinDth", db::hg20615::kFLth, Shown::Text},
    {"blindLZR", db::hg20615::kLZR, Shown::Text},
    {"blindLZRWT", db::hg20615::kLZRWT, Shown::Weight},
    {"blindNUTWT", db::hg20615::kNUTWT, Shown::Weight},
}};

// The pages of the window, in tab order.
inline constexpr std::array<PageDescription, 2> kWindowPages = {{
    {.name = "Flange",
     .part = Subject::WeldNeckFlange,
     .table = db::hg20615::kName,
     .queries = db::hg20615::TheQueries,
     .type = "Flange",
     .drawing = "Flange",
     .readouts = kFlangeReadouts,
     .controls = {.standard = "Flangestandard",
                  .rating = "FlangePN",
                  .size = "FlangeDN",
                  .facing = "FlangeFACING",
                  .metricOption = "FLUnit_mm",
                  .inchOption = "FLUnit_in",
                  .find = "Flangefind",
                  .picture = "FlangePic"}},
    {.name = "blind",
     .part = Subject::BlindFlange,
     .table = db::hg20615::kName,
     .queries = db::hg20615::TheQueries,
     .type = "blind",
     .drawing = "Blind",
     .readouts = kBlindReadouts,
     .controls = {.standard = "Blindstandard",
                  .rating = "BLinDPN",
                  .size = "BLinDDN",
                  .facing = "BLinDFACING",
                  .metricOption = "BLUnit_mm",
                  .inchOption = "BLUnit_in",
                  .find = "Blindfind",
                  .picture = "BlindPic"}},
}};

// The window's pages by their place in kWindowPages.
enum class Page : std::size_t { Flange, Blind };

constexpr std::size_t IndexOf(Page page) { return static_cast<std::size_t>(page); }

static_assert(kWindowPages[IndexOf(Page::Flange)].name == "Flange" &&
              kWindowPages[IndexOf(Page::Blind)].name == "blind");

}  // namespace lookup
