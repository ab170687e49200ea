#include "tests/lookup/window_fixture.h"

namespace testing_support {

void WindowFixture::start(const std::string& script) {
    WriteDatabase(folder.path() / "wqmat.mdb", script);
    window.UserForm_Initialize();
}

void WindowFixture::startWithFixtureRows() {
    start(std::string("CREATE TABLE HG20615 (") + kFixtureColumns + "); INSERT INTO HG20615 VALUES " + kFixtureRows +
          ";");
}

void WindowFixture::choose(const char* page, const std::string& rating, const std::string& size,
                           const std::string& facing) {
    const std::string prefix = std::string(page) == "blind" ? "BLinD" : "Flange";
    list((prefix + "PN").c_str()).shown = rating;
    list((prefix + "DN").c_str()).shown = size;
    list((prefix + "FACING").c_str()).shown = facing;
}

}  // namespace testing_support
