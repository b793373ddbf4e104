#include "SettingsSeamPage.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

QLabel *SettingsSeamPage::build(QWidget *page, const QString &title)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(30, 24, 30, 24);
    auto *label = new QLabel(title, page);
    label->setObjectName(QStringLiteral("tv_page_title"));
    label->setStyleSheet(QStringLiteral("color: rgba(57, 57, 70, 0.8); font-size: 16px; font-weight: 500;"));
    layout->addWidget(label);
    layout->addStretch(1);
    return label;
}
