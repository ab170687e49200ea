#pragma once

#include <array>
#include <cstddef>

#include "data/flange_type_columns.h"
#include "data/flange_type_queries.h"
#include "data/hg20615_table.h"
#include "data/hg20615lj_table.h"
#include "data/hg20615so_table.h"
#include "data/hg20615sw_table.h"
#include "data/hg20615th_table.h"
#include "lookup/column_names.h"
#include "lookup/page_description.h"

namespace lookup {

// The read-out boxes of the pages of the other flange types, in filling order: the dimensions the type shares
// with the weld-neck flange, then its own, then the bolting and the weights.
inline constexpr std::array<ReadoutColumn, 15> kSlipOnReadouts = {{
    {"SOD", db::hg20615::kFLD, Shown::Text},
    {"SOK", db::hg20615::kFLK, Shown::Text},
    {"SOn", db::hg20615::kFLn, Shown::Text},
    {"SOL", db::hg20615::kFLL, Shown::Text},
    {"SOC", db::hg20615::kFLC, Shown::Text},
    {"SOfd", db::hg20615::kFLfd, Shown::Text},
    {"SOf1", db::hg20615::kFLf1, Shown::Text},
    {"SON", db::flange_types::kHubN, Shown::Text},
    {"SOH", db::flange_types::kHubH, Shown::Text},
    {"SOB", db::flange_types::kBore, Shown::Text},
    {"SOWT", db::flange_types::kFlangeWT, Shown::Text},
    {"SOth", db::hg20615::kFLth, Shown::Text},
    {"SOLZR", db::hg20615::kLZR, Shown::Text},
    {"SOLZRWT", db::hg20615::kLZRWT, Shown::Weight},
    {"SONUTWT", db::hg20615::kNUTWT, Shown::Weight},
}};

inline constexpr std::array<ReadoutColumn, 16> kSocketWeldReadouts = {{
    {"SWD", db::hg20615::kFLD, Shown::Text},
    {"SWK", db::hg20615::kFLK, Shown::Text},
    {"SWn", db::hg20615::kFLn, Shown::Text},
    {"SWL", db::hg20615::kFLL, Shown::Text},
    {"SWC", db::hg20615::kFLC, Shown::Text},
    {"SWfd", db::hg20615::kFLfd, Shown::Text},
    {"SWf1", db::hg20615::kFLf1, Shown::Text},
    {"SWN", db::flange_types::kHubN, Shown::Text},
    {"SWH", db::flange_types::kHubH, Shown::Text},
    {"SWB", db::flange_types::kBore, Shown::Text},
    {"SWDepth", db::flange_types::kSocketDepth, Shown::Text},
    {"SWWT", db::flange_types::kFlangeWT, Shown::Text},
    {"SWth", db::hg20615::kFLth, Shown::Text},
    {"SWLZR", db::hg20615::kLZR, Shown::Text},
    {"SWLZRWT", db::hg20615::kLZRWT, Shown::Weight},
    {"SWNUTWT", db::hg20615::kNUTWT, Shown::Weight},
}};

// A threaded flange has no bore of its own: the thread and its counterbore take its place.
inline constexpr std::array<ReadoutColumn, 16> kThreadedReadouts = {{
    {"THD", db::hg20615::kFLD, Shown::Text},
    {"THK", db::hg20615::kFLK, Shown::Text},
    {"THn", db::hg20615::kFLn, Shown::Text},
    {"THL", db::hg20615::kFLL, Shown::Text},
    {"THC", db::hg20615::kFLC, Shown::Text},
    {"THfd", db::hg20615::kFLfd, Shown::Text},
    {"THf1", db::hg20615::kFLf1, Shown::Text},
    {"THN", db::flange_types::kHubN, Shown::Text},
    {"THH", db::flange_types::kHubH, Shown::Text},
    {"THT", db::flange_types::kThreadLength, Shown::Text},
    {"THQ", db::flange_types::kCounterbore, Shown::Text},
    {"THWT", db::flange_types::kFlangeWT, Shown::Text},
    {"THth", db::hg20615::kFLth, Shown::Text},
    {"THLZR", db::hg20615::kLZR, Shown::Text},
    {"THLZRWT", db::hg20615::kLZRWT, Shown::Weight},
    {"THNUTWT", db::hg20615::kNUTWT, Shown::Weight},
}};

// A lap-joint flange has no raised face: the stub end it turns on carries the face.
inline constexpr std::array<ReadoutColumn, 14> kLapJointReadouts = {{
    {"LJD", db::hg20615::kFLD, Shown::Text},
    {"LJK", db::hg20615::kFLK, Shown::Text},
    {"LJn", db::hg20615::kFLn, Shown::Text},
    {"LJL", db::hg20615::kFLL, Shown::Text},
    {"LJC", db::hg20615::kFLC, Shown::Text},
    {"LJN", db::flange_types::kHubN, Shown::Text},
    {"LJH", db::flange_types::kHubH, Shown::Text},
    {"LJB", db::flange_types::kBore, Shown::Text},
    {"LJr", db::flange_types::kCornerRadius, Shown::Text},
    {"LJWT", db::flange_types::kFlangeWT, Shown::Text},
    {"LJth", db::hg20615::kFLth, Shown::Text},
    {"LJLZR", db::hg20615::kLZR, Shown::Text},
    {"LJLZRWT", db::hg20615::kLZRWT, Shown::Weight},
    {"LJNUTWT", db::hg20615::kNUTWT, Shown::Weight},
}};

// The pages of the window of the other flange types, in tab order.
inline constexpr std::array<PageDescription, 4> kOtherPages = {{
    {.name = "SlipOn",
     .part = Subject::SlipOnFlange,
     .table = db::hg20615so::kName,
     .queries = db::flange_types::SlipOnQueries,
     .type = "SO",
     .drawing = "SlipOn",
     .readouts = kSlipOnReadouts,
     .controls = {.standard = "SOstandard",
                  .rating = "SOPN",
                  .size = "SODN",
                  .facing = "SOFACING",
                  .metricOption = "SOUnit_mm",
                  .inchOption = "SOUnit_in",
                  .find = "SOfind",
                  .picture = "SOPic"}},
    {.name = "SocketWeld",
     .part = Subject::SocketWeldFlange,
     .table = db::hg20615sw::kName,
     .queries = db::flange_types::SocketWeldQueries,
     .type = "SW",
     .drawing = "SocketWeld",
     .readouts = kSocketWeldReadouts,
     .controls = {.standard = "SWstandard",
                  .rating = "SWPN",
                  .size = "SWDN",
                  .facing = "SWFACING",
                  .metricOption = "SWUnit_mm",
                  .inchOption = "SWUnit_in",
                  .find = "SWfind",
                  .picture = "SWPic"}},
    {.name = "Threaded",
     .part = Subject::ThreadedFlange,
     .table = db::hg20615th::kName,
     .queries = db::flange_types::ThreadedQueries,
     .type = "Th",
     .drawing = "Threaded",
     .readouts = kThreadedReadouts,
     .controls = {.standard = "THstandard",
                  .rating = "THPN",
                  .size = "THDN",
                  .facing = "THFACING",
                  .metricOption = "THUnit_mm",
                  .inchOption = "THUnit_in",
                  .find = "THfind",
                  .picture = "THPic"}},
    {.name = "LapJoint",
     .part = Subject::LapJointFlange,
     .table = db::hg20615lj::kName,
     .queries = db::flange_types::LapJointQueries,
     .type = "LJ",
     .drawing = "LapJoint",
     .readouts = kLapJointReadouts,
     .controls = {.standard = "LJstandard",
                  .rating = "LJPN",
                  .size = "LJDN",
                  .facing = "LJFACING",
                  .metricOption = "LJUnit_mm",
                  .inchOption = "LJUnit_in",
                  .find = "LJfind",
                  .picture = "LJPic"}},
}};

}  // namespace lookup
