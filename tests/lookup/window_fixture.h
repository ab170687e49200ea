#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/wqcon_ado.h"
#include "lookup/window_behaviour.h"
#include "tests/support/fake_controls.h"
#include "tests/support/fixture_database.h"

namespace testing_support {

// The columns of HG20615 in the order the fixture rows give them.
inline constexpr const char* kFixtureColumns =
    "FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLFACING TEXT, FLD REAL, FLK REAL, FLn INTEGER, FLL REAL, "
    "FLC REAL, FLfd REAL, FLf1 REAL, FLth TEXT, LZR REAL, LZRWT, NUTWT, FLWNWT REAL, Pipedo REAL, FLWNN REAL, "
    "FLWNH REAL, BLWT REAL";

// A few rows in both designation systems: a facing stored in lower case, a row without a nut weight, a row
// whose bolt weight is not a number, and a size with an apostrophe.
inline constexpr const char* kFixtureRows =
    "('2.0','150','15','1/2','RF',90,60.3,4,15.9,9.6,35.1,2,'1/2',55,0.12345,0.0456,12.34567,21.3,30,46,0.9),"
    "('2.0','150','20','3/4','rf',100,69.9,4,15.9,11.2,42.9,2,'1/2',65,0.14,0.05,1.2,26.9,38,51,1.1),"
    "('5.0','300','15','1/2','RF',95,66.7,4,15.9,12.7,35.1,2,'1/2',65,0.15,NULL,1.1,21.3,38,51,0.62),"
    "('11.0','600','15','1/2','RF',95,66.7,4,15.9,14.3,35.1,7,'1/2',75,'n/a',0.05,1.5,21.3,38,52,0.8),"
    "('2.0','150','25''','1''','RF',110,79.4,4,15.9,12.7,50.8,2,'1/2',65,0.16,0.05,1.3,33.7,49,54,1.2)";

// The window's behaviour against fake controls and a fixture database in a scratch program folder.
class WindowFixture : public ::testing::Test {
protected:
    // Writes the database with the given script, connects and fills the start-up lists.
    void start(const std::string& script);
    void startWithFixtureRows();

    FakePickList& list(const char* name) { return controls.list(name); }
    void choose(const char* page, const std::string& rating, const std::string& size, const std::string& facing);

    ScratchFolder folder;
    FakeControls controls;
    db::WqconAdo ado{folder.path()};
    lookup::WindowBehaviour window{controls.bind(), ado};
};

}  // namespace testing_support
