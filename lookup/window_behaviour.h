#pragma once

// The behaviour of the main window wqmain2, written against the control interfaces of controls.h, reached
// through the page controls of window_controls.h.
//
// How a click travels: the Qt window (ui/wqmain2) turns a widget event of a page into a call of that page's
// per-page handler (lookUp, unitClicked, ratingChanged), which the handlers named after the control and the
// event (Flangefind_Click, BLinDPN_Change, ...) enter too. A lookup reads the page's inch option into UnitType,
// checks the standard, and asks OpenQuarterlyWQFLRecordset for the row of the chosen rating, size and facing;
// the query runs with bound parameters on db::WqconAdo's connection and leaves its result in LookupRecordset.
// Each read-out box is then set from one column of that row, the two small weights through FormatWeight. Every
// step runs on its own (skip_on_failure.h). The row, as the boxes show it, stays the page's last found row
// (found_row.h), which copying, printing and exporting act on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/wqcon_ado.h"
#include "lookup/found_row.h"
#include "lookup/window_controls.h"
#include "lookup/window_rules.h"

namespace lookup {

class WindowBehaviour {
public:
    WindowBehaviour(const WindowControls& controls, db::WqconAdo& ado, WindowRules rules = kSpecifiedWindowRules)
        : controls_(controls), ado_(ado), rules_(rules), lastFound_(controls_.pages.size()) {}

    // Opens the database and fills the rating, size and facing lists of every page.
    void UserForm_Initialize();
    // Fills the lists of every page from the database another window opened, and says once, in one message,
    // which pages' tables the database lacks or cannot give.
    void initialiseFromOpenDatabase();
    // Fills the rating, size and facing lists of every page from the open database.
    void fillLists();

    // The page's lookup: its find button's click. Where the window marks values, a marked value shows the mark's
    // sign in its box and the mark in the box's tooltip, and an unknown value empties its box.
    void lookUp(std::size_t page);
    // The click of a page's unit option, "mm" or "in": sets UnitType and reloads the page's lists in it.
    void unitClicked(std::size_t page, const std::string& unit);
    // A change of the page's rating list: shows the page's facing drawing for the rating.
    void ratingChanged(std::size_t page);

    void Flangefind_Click();
    void blindfind_Click();
    void SHOWFlange();
    void ShowBlind();

    // Replaces LookupRecordset by the rows of the given rating, size and facing, in the designation system
    // of UnitType. True when a row was found.
    bool OpenQuarterlyWQFLRecordset(const std::string& FlangPN, const std::string& FlangDN,
                                    const std::string& Flangetype, const std::string& FlangeFACING);

    void BLUnit_in_Click();
    void BLUnit_mm_Click();
    void FLUnit_in_Click();
    void FLUnit_mm_Click();
    // Refills a page's rating and size lists from the distinct designations of the unit system.
    void ShowPNname(const std::string& unitType, PickList& ratingList, PickList& sizeList);

    void FlangePN_Change();
    void BLinDPN_Change();

    // "mm", "in", or empty before the first unit click or lookup; one for the whole window.
    const std::string& unitType() const { return UnitType; }

    // The row the page's last lookup that found one showed; nullptr before the page's first such lookup.
    const FoundRow* lastFoundRow(std::size_t page) const;
    const FoundRow* lastFoundRow(Page page) const { return lastFoundRow(IndexOf(page)); }

private:
    // The record query of OpenQuarterlyWQFLRecordset on a table: the replaced LookupRecordset, unopened when the
    // query failed.
    const db::Recordset& queryRecord(const db::hg20615::Queries& queries, const std::string& rating,
                                     const std::string& size, const std::string& facing);
    // False for an empty result, and when the flags cannot be read (the query did not open).
    static bool FoundRows(const db::Recordset& cursor);
    // Shows a value of the found row in its box, or leaves the box as it was and forgets the value.
    void showValue(ReadoutBox& box, FoundValue& value) const;
    // Shows the drawing of the found row's raised-face height, and keeps its name in the row.
    static void ShowDrawingOf(const PageControls& page, const db::Recordset& cursor, FoundRow& row);
    void loadDesignations(const db::hg20615::Queries& queries, const std::string& unitType, PickList& ratingList,
                          PickList& sizeList);

    WindowControls controls_;
    db::WqconAdo& ado_;
    WindowRules rules_;
    std::string UnitType;
    // One a page.
    std::vector<std::optional<FoundRow>> lastFound_;
};

}  // namespace lookup
