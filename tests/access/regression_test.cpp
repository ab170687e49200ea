#include <gtest/gtest.h>

#include <algorithm>

#include "data/connection.h"
#include "data/db_error.h"
#include "data/program_database.h"
#include "tests/access/access_test_support.h"
#include "tests/support/fixture_database.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> RegressionInputs() {
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(HGFLANGE_REGRESSIONS_DIR)) {
        inputs.push_back(entry.path());
    }
    std::ranges::sort(inputs);
    return inputs;
}

// Inputs that crashed the open path or the Access reader behind it, found by fuzzing (tools/fuzz.sh, and a
// mutation of the catalog's properties in generated files, which crashed libmdb with a segmentation fault,
// a trap and an abort): each opens, or fails with an error of the connection.
TEST(FuzzRegressions, EachInputOpensOrFailsWithAnError) {
    const auto inputs = RegressionInputs();
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        testing_support::ScratchFolder folder;
        fs::copy_file(input, folder.path() / "wqmat.mdb");
        db::Connection connection(testing_support::AccessReader());
        try {
            connection.open(folder.path() / "wqmat.mdb", db::ProgramDatabase());
            EXPECT_TRUE(connection.isOpen());
        } catch (const db::Error& error) {
            EXPECT_NE(error.number(), 0);
            EXPECT_FALSE(connection.isOpen());
        }
    }
}

}  // namespace
