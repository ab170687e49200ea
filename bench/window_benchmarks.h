#pragma once

#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <functional>

class wqmain2;

// Runs the benchmarks that `registerAll` registers, with the program's window created and shown over the wqmat.mdb
// beside the benchmark, on the offscreen platform unless QT_QPA_PLATFORM names another. Returns main's exit code.
int RunWindowBenchmarks(int argc, char** argv, const std::function<void(wqmain2& window)>& registerAll);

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
