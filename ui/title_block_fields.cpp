#include "ui/title_block_fields.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSettings>
#include <memory>

#include "ui/program_settings.h"

namespace ui {

namespace {

struct Field {
    QString TitleBlock::*member;
    const char* name;
    const char* caption;
    const char* example;
};

constexpr Field kFields[] = {
    {&TitleBlock::project, "titleProject", "项目 Project", ""},
    {&TitleBlock::documentNumber, "titleDocumentNumber", "文件号 Document No.", ""},
    {&TitleBlock::revision, "titleRevision", "版次 Revision", "A, 0, 1…"},
    {&TitleBlock::item, "titleItem", "位号 Item / tag", ""},
    {&TitleBlock::material, "titleMaterial", "材料 Material", "A105, 16Mn…"},
};

QString SettingsKey(const Field& field) { return QStringLiteral("titleBlock/") + QString::fromLatin1(field.name); }

}  // namespace

TitleBlock RememberedTitleBlock() {
    const std::unique_ptr<QSettings> settings = RememberedSettings();
    TitleBlock block;
    for (const Field& field : kFields) {
        block.*field.member = settings->value(SettingsKey(field)).toString();
    }
    return block;
}

TitleBlockFields::TitleBlockFields(QWidget* parent) : QGroupBox(QStringLiteral("标题栏 Title block"), parent) {
    setWindowTitle(title());
    auto* form = new QFormLayout(this);
    const TitleBlock remembered = RememberedTitleBlock();
    for (const Field& field : kFields) {
        auto* edit = new QLineEdit(remembered.*field.member, this);
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->setPlaceholderText(QString::fromUtf8(field.example));
        form->addRow(QString::fromUtf8(field.caption), edit);
    }
}

TitleBlock TitleBlockFields::titleBlock() const {
    TitleBlock block;
    for (const Field& field : kFields) {
        block.*field.member = findChild<QLineEdit*>(QString::fromLatin1(field.name))->text().trimmed();
    }
    return block;
}

void TitleBlockFields::remember() const {
    const std::unique_ptr<QSettings> settings = RememberedSettings();
    const TitleBlock block = titleBlock();
    for (const Field& field : kFields) {
        settings->setValue(SettingsKey(field), block.*field.member);
    }
}

}  // namespace ui
