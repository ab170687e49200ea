#include "bench/window_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <memory>
#include <string>

#include "ui/wqmain2.h"

int RunWindowBenchmarks(int argc, char** argv, const std::function<void(wqmain2& window)>& registerAll) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const auto window = std::make_unique<wqmain2>();
    window->show();
    QCoreApplication::processEvents();
    registerAll(*window);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

bool ChooseItem(QComboBox& list, const char* text) {
    const int index = list.findText(QString::fromUtf8(text));
    list.setCurrentIndex(index);
    return index >= 0;
}

bool ClickWithoutMessage(QAbstractButton& button) {
    bool quiet = true;
    QTimer::singleShot(0, &button, [&quiet] {
        if (QWidget* message = QApplication::activeModalWidget()) {
            quiet = false;
            message->close();
        }
    });
    button.click();
    QCoreApplication::processEvents();
    return quiet;
}

namespace {

template <class Widget>
Widget& Child(const QObject& window, std::string_view name) {
    return NamedChild<Widget>(window, std::string(name).c_str());
}

}  // namespace

void FindClickOnPage(benchmark::State& state, const QObject& window, const lookup::PageDescription& page,
                     const char* rating, const char* size) {
    const lookup::PageControlNames& names = page.controls;
    Child<QAbstractButton>(window, names.metricOption).click();
    if (!ChooseItem(Child<QComboBox>(window, names.rating), rating) ||
        !ChooseItem(Child<QComboBox>(window, names.size), size) ||
        !ChooseItem(Child<QComboBox>(window, names.facing), "RF")) {
        state.SkipWithError("the rating, the size or RF is not in the lists");
        return;
    }
    auto& find = Child<QAbstractButton>(window, names.find);
    auto& lastBox = Child<QLineEdit>(window, page.readouts.back().box);
    lastBox.clear();
    if (!ClickWithoutMessage(find) || lastBox.text().isEmpty()) {
        state.SkipWithError("the lookup did not fill the read-out boxes");
        return;
    }
    for (auto _ : state) {
        find.click();
    }
}
