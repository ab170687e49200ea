#include "ui/wqmain2.h"

#include <QScreen>
#include <utility>

#include "ui/beside_window.h"
#include "ui/open_table_browser.h"
#include "ui/other_flanges_window.h"

wqmain2::wqmain2(ui::WindowOptions options)
    : options_(std::move(options)),
      ado_(options_.programFolder, options_.limits),
      pages_(*this, *options_.layout, lookup::kWindowPages, lookup::kSpecifiedWindowRules, surroundings()) {
    pages_.behaviour().UserForm_Initialize();
}

wqmain2::~wqmain2() = default;

ui::PagesSurroundings wqmain2::surroundings() {
    return {.ado = ado_,
            .joints = jointSource_,
            .options = options_,
            .openOtherFlanges = [this] { otherPages(); },
            .openTableBrowser = [this] { openTableBrowser(); }};
}

const ui::WindowPages& wqmain2::otherPages() {
    if (!other_) {
        other_ = std::make_unique<ui::OtherFlangesWindow>(*this, surroundings());
        other_->move(ui::PlaceBeside(frameGeometry(), other_->size(), screen()->availableGeometry()).topLeft());
    }
    other_->show();
    other_->raise();
    other_->activateWindow();
    return other_->pages();
}

void wqmain2::openTableBrowser() {
    ui::OpenTableBrowser(*this, pages(), [this]() -> const ui::WindowPages& { return otherPages(); }, ado_);
}
