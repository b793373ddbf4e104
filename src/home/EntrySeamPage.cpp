#include "EntrySeamPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

QBoxLayout *EntrySeamPage::build(QWidget *page, const QString &title, QLabel **titleLabel)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(60, 40, 60, 40);
    layout->setSpacing(14);
    auto *label = new QLabel(title, page);
    label->setObjectName(QStringLiteral("lb_title"));
    label->setStyleSheet(QStringLiteral("color: rgba(57, 57, 70, 0.9); font-size: 18px; font-weight: 500;"));
    layout->addWidget(label);
    layout->addStretch(1);
    if (titleLabel)
        *titleLabel = label;
    return layout;
}

QPushButton *EntrySeamPage::addActionButton(QWidget *page, QBoxLayout *column, const QString &text,
                                            const char *objectName)
{
    auto *button = new QPushButton(text, page);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedHeight(36);
    button->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#2C73DC;border:none;border-radius:4px;}"
                                         "QPushButton:disabled{background:#A9C5F0;}"));
    column->insertWidget(column->count() - 1, button);
    return button;
}
