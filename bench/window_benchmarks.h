#pragma once

#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "lookup/page_description.h"

namespace benchmark {
class State;
}
class QAbstractButton;
class QComboBox;
class wqmain2;

// Runs the benchmarks that `registerAll` registers, with the program's window created and shown over the wqmat.mdb
// beside the benchmark, on the offscreen platform unless QT_QPA_PLATFORM names another. Returns main's exit code.
int RunWindowBenchmarks(int argc, char** argv, const std::function<void(wqmain2& window)>& registerAll);

// Picks the list's item of the given text, as a pick from its drop-down list does; false when it has none.
bool ChooseItem(QComboBox& list, const char* text);

// Clicks the button once, closing any message box it opens; true when none opened.
bool ClickWithoutMessage(QAbstractButton& button);

// One find-button click on a page of the window, from the click until every read-out box is filled, for the row of
// the metric rating and size given and facing RF.
void FindClickOnPage(benchmark::State& state, const QObject& window, const lookup::PageDescription& page,
                     const char* rating, const char* size);

// A child of that name and kind; a benchmark without it cannot run, so it ends the program, naming what is missing.
template <class Object>
Object& NamedChild(const QObject& parent, const char* name) {
    auto* found = parent.findChild<Object*>(QString::fromUtf8(name));
    if (!found) {
        std::fprintf(stderr, "no %s of the expected kind\n", name);
        std::exit(1);
    }
    return *found;
}
