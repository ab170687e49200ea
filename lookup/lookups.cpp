#include <span>

#include "data/format_weight.h"
#include "lookup/skip_on_failure.h"
#include "lookup/window_behaviour.h"

namespace lookup {

namespace {

enum class Shown { Text, Weight };

// One read-out box and the column of the found row that feeds it.
struct Readout {
    const char* box;
    const char* column;
    Shown shown;
};

constexpr Readout kFlangeReadouts[] = {
    {"FLD", "FLD", Shown::Text},          {"FLK", "FLK", Shown::Text},
    {"FLn", "FLn", Shown::Text},          {"FLL", "FLL", Shown::Text},
    {"FLC", "FLC", Shown::Text},          {"Flfd", "FLfd", Shown::Text},
    {"FLf1", "FLf1", Shown::Text},        {"FlangeWT", "FLWNWT", Shown::Text},
    {"Flangeth", "FLth", Shown::Text},    {"FlangeLZR", "LZR", Shown::Text},
    {"FlangeLZRWT", "LZRWT", Shown::Weight}, {"FlangeNUTWT", "NUTWT", Shown::Weight},
    {"PIPEdo", "Pipedo", Shown::Text},    {"FLWNN", "FLWNN", Shown::Text},
    {"FLWNH", "FLWNH", Shown::Text},
};

constexpr Readout kBlindReadouts[] = {
    {"BlindD", "FLD", Shown::Text},         {"BLinDK", "FLK", Shown::Text},
    {"BLinDn", "FLn", Shown::Text},         {"BLinDL", "FLL", Shown::Text},
    {"BLinDC", "FLC", Shown::Text},         {"BLinDfd", "FLfd", Shown::Text},
    {"BLinDf1", "FLf1", Shown::Text},       {"BLinDWT", "BLWT", Shown::Text},
    {"BLinDth", "FLth", Shown::Text},       {"blindLZR", "LZR", Shown::Text},
    {"blindLZRWT", "LZRWT", Shown::Weight}, {"blindNUTWT", "NUTWT", Shown::Weight},
};

}  // namespace

// The controls one lookup reads, and the boxes it fills.
struct WindowBehaviour::LookupPage {
    const char* type;
    const char* inchOption;
    const char* standard;
    const char* rating;
    const char* size;
    const char* facing;
    std::span<const Readout> readouts;
};

void WindowBehaviour::Flangefind_Click() { SHOWFlange(); }

void WindowBehaviour::blindfind_Click() { ShowBlind(); }

void WindowBehaviour::SHOWFlange() {
    showLookup({"Flange", "FLUnit_in", "Flangestandard", "FlangePN", "FlangeDN", "FlangeFACING", kFlangeReadouts});
}

void WindowBehaviour::ShowBlind() {
    showLookup({"blind", "BLUnit_in", "Blindstandard", "BLinDPN", "BLinDDN", "BLinDFACING", kBlindReadouts});
}

void WindowBehaviour::showLookup(const LookupPage& page) {
    UnitType = TrueOrUnknown([&] { return controls_.optionButton(page.inchOption).isSelected(); }) ? "in" : "mm";

    std::string standard;
    RunStep([&] { standard = controls_.pickList(page.standard).value(); });
    if (standard == "HG20592") {
        RunStep([&] { controls_.messageBox().show("HOLD", db::MessageIcon::None, ""); });
        return;
    }
    if (standard != "HG20615") {
        return;
    }

    bool found = false;
    RunStep([&] {
        found = OpenQuarterlyWQFLRecordset(controls_.pickList(page.rating).value(), controls_.pickList(page.size).value(),
                                           page.type, controls_.pickList(page.facing).value());
    });
    if (!found) {
        RunStep([&] { controls_.messageBox().show("NO find", db::MessageIcon::None, ""); });
        return;
    }

    for (const Readout& readout : page.readouts) {
        RunStep([&] {
            const db::Value& value = ado_.LookupRecordset->value(readout.column);
            controls_.readoutBox(readout.box)
                .setText(readout.shown == Shown::Weight ? db::FormatWeight(value.toNumber()) : value.toText());
        });
    }
}

}  // namespace lookup
