#include "tests/ui/program_database.h"

#include <filesystem>

#include "data/program_database.h"
#include "tests/access/access_test_support.h"

namespace ui_testing {
namespace {

constexpr const char* kScript =
    "CREATE TABLE HG20615 (FLPN TEXT, FLClass TEXT, FLDN TEXT, FLNPS TEXT, FLFACING TEXT, FLD REAL, FLK REAL, "
    "FLn INTEGER, FLL REAL, FLC REAL, FLfd REAL, FLf1 REAL, FLth TEXT, LZR REAL, LZRWT REAL, NUTWT REAL, "
    "FLWNWT REAL, Pipedo REAL, FLWNN REAL, FLWNH REAL, BLWT REAL);"
    "INSERT INTO HG20615 VALUES "
    "('2.0','150','15','1/2','RF',90,60.3,4,15.9,9.6,35.1,2,'M14',55,0.12345,0.0456,12.34567,21.3,30,46,0.9),"
    "('2.0','150','20','3/4','RF',100,69.9,4,15.9,11.2,42.9,2,'M14',65,0.14,0.05,1.2,26.9,38,51,1.1),"
    "('5.0','300','15','1/2','RF',95,66.7,4,15.9,12.7,35.1,2,'M14',65,0.15,0.06,1.1,21.3,38,51,0.62),"
    "('11.0','600','15','1/2','RF',95,66.7,4,15.9,14.3,35.1,7,'M14',75,0.2,0.05,1.5,21.3,38,52,0.8);";

}  // namespace

ScratchProgramFolder::ScratchProgramFolder() {
    if (!testing_support::AccessReader().empty()) {
        testing_support::LinkAccessReaderInto(path());
    }
}

std::filesystem::path ScratchProgramFolder::database() const { return path() / db::kDatabaseFileName; }

ui::WindowOptions ScratchProgramFolder::options(db::OpenLimits limits) const {
    ui::WindowOptions options;
    options.programFolder = path();
    options.limits = limits;
    options.today = [] { return kSheetDay; };
    return options;
}

void WriteProgramDatabase(const ScratchProgramFolder& folder) { WriteProgramDatabase(folder, kScript); }

void WriteProgramDatabase(const ScratchProgramFolder& folder, const std::string& script) {
    testing_support::WriteDatabase(folder.database(), script);
}

void WriteShippedProgramDatabase(const ScratchProgramFolder& folder, ShippedForm form) {
    if (form == ShippedForm::Sqlite) {
        std::filesystem::copy_file(HGFLANGE_SHIPPED_DATABASE, folder.database());
    } else {
        using namespace testing_support;
        WriteFile(folder.database(), jet4::FileWith({AccessForm(ShippedTable())}));
    }
}

}  // namespace ui_testing
