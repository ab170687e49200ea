#include "lookup/skip_on_failure.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>

#include "lookup/event_handler.h"
#include "tests/lookup/window_fixture.h"

namespace {

struct Thrown {
    const char* name;
    std::function<void()> raise;
    bool expectedOfData;
    friend std::ostream& operator<<(std::ostream& out, const Thrown& t) { return out << t.name; }
};

class SkipOnFailureTest : public ::testing::TestWithParam<Thrown> {};

TEST_P(SkipOnFailureTest, SkipsOnlyTheFailuresOfDataAndControls) {
    const Thrown& thrown = GetParam();
    bool nextStepRan = false;
    const auto steps = [&] {
        lookup::RunStep(thrown.raise);
        nextStepRan = true;
    };
    const auto failingTest = [&] {
        thrown.raise();
        return false;
    };
    if (thrown.expectedOfData) {
        steps();
        EXPECT_TRUE(nextStepRan);
        EXPECT_TRUE(lookup::TrueOrUnknown(failingTest));
        EXPECT_FALSE(lookup::KnownTrue(failingTest));
    } else {
        EXPECT_ANY_THROW(steps());
        EXPECT_FALSE(nextStepRan);
        EXPECT_ANY_THROW(lookup::TrueOrUnknown(failingTest));
        EXPECT_ANY_THROW(lookup::KnownTrue(failingTest));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exceptions, SkipOnFailureTest,
    ::testing::Values(Thrown{"database_error", [] { throw db::Error(db::kErrColumnNotFound, "no column"); }, true},
                      Thrown{"control_error", [] { throw lookup::ControlError("no picture"); }, true},
                      Thrown{"misspelt_name", [] { throw std::out_of_range("no control FlangePn"); }, false},
                      Thrown{"out_of_memory", [] { throw std::bad_alloc(); }, false},
                      Thrown{"logic_error", [] { throw std::logic_error("a fault"); }, false},
                      Thrown{"not_an_exception_class", [] { throw 42; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkipOnFailure, TestsThatRunGiveTheirOwnAnswer) {
    EXPECT_TRUE(lookup::TrueOrUnknown([] { return true; }));
    EXPECT_FALSE(lookup::TrueOrUnknown([] { return false; }));
    EXPECT_TRUE(lookup::KnownTrue([] { return true; }));
    EXPECT_FALSE(lookup::KnownTrue([] { return false; }));
}

// A pick list that fails as no data can, as a fault of the program would: every handler that reaches it lets
// the fault through instead of skipping the step.
struct FaultyList {
    const char* handlerName;
    void (lookup::WindowBehaviour::*handler)();
    const char* list;
    friend std::ostream& operator<<(std::ostream& out, const FaultyList& f) { return out << f.handlerName; }
};

class FaultInAControlTest : public testing_support::WindowFixture, public ::testing::WithParamInterface<FaultyList> {};

TEST_P(FaultInAControlTest, LeavesTheHandler) {
    list(GetParam().list).faulty = true;
    EXPECT_THROW((window.*GetParam().handler)(), std::logic_error);
}

using Behaviour = lookup::WindowBehaviour;
INSTANTIATE_TEST_SUITE_P(Handlers, FaultInAControlTest,
                         ::testing::Values(FaultyList{"UserForm_Initialize", &Behaviour::UserForm_Initialize,
                                                      "BLinDFACING"},
                                           FaultyList{"SHOWFlange", &Behaviour::SHOWFlange, "FlangeFACING"},
                                           FaultyList{"ShowBlind", &Behaviour::ShowBlind, "Blindstandard"},
                                           FaultyList{"BLUnit_in_Click", &Behaviour::BLUnit_in_Click, "BLinDDN"},
                                           FaultyList{"FlangePN_Change", &Behaviour::FlangePN_Change, "FlangePN"}),
                         [](const auto& info) { return std::string(info.param.handlerName); });

TEST(RunEventHandler, ReportsAFaultOnceAndSaysSo) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        const char* reported;  // nullptr when the handler ends normally
    };
    const Case cases[] = {
        {"normal_end", [] {}, nullptr},
        {"fault", [] { throw std::logic_error("no control FlangePn"); }, "no control FlangePn"},
        {"out_of_memory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"escaped_database_error", [] { throw db::Error(db::kErrCursorClosed, "closed"); }, "closed"},
        {"unknown_kind", [] { throw 42; }, "unknown kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::FakeMessageBox messages;
        EXPECT_EQ(lookup::RunEventHandler(messages, c.handler), c.reported == nullptr);
        if (!c.reported) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, lookup::MessageIcon::Critical);
        EXPECT_EQ(messages.shown[0].title, "");
        EXPECT_NE(messages.shown[0].text.find("internal error"), std::string::npos) << messages.shown[0].text;
        EXPECT_NE(messages.shown[0].text.find(c.reported), std::string::npos) << messages.shown[0].text;
    }
}

TEST(RunEventHandler, AReportThatFailsItselfStillEndsTheHandler) {
    struct FailingMessageBox : lookup::MessageBox {
        void show(const std::string&, lookup::MessageIcon, const std::string&, const std::string&) override {
            throw std::bad_alloc();
        }
    } messages;
    EXPECT_FALSE(lookup::RunEventHandler(messages, [] { throw std::logic_error("fault"); }));
}

}  // namespace
