#include "ZeLiveWindowForm.h"

#include "ImageButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

void ZeLiveWindowForm::setupUi(QWidget *window)
{
    auto *verticalLayout = new QVBoxLayout(window);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    titlebar = new QWidget(window);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    titlebar->setFixedHeight(32);
    titlebar->setAttribute(Qt::WA_StyledBackground);
    auto *bar = new QHBoxLayout(titlebar);
    bar->setObjectName(QStringLiteral("horizontalLayout_3"));
    bar->setSpacing(0);
    // The left margin balances the three buttons so that the title sits in the middle.
    bar->setContentsMargins(96, 0, 0, 0);
    bar->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lb_title = new QLabel(titlebar);
    lb_title->setObjectName(QStringLiteral("lb_title"));
    bar->addWidget(lb_title);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (ImageButton **button : {&bt_min, &bt_max, &bt_close}) {
        *button = new ImageButton(titlebar);
        (*button)->setFixedSize(32, 32);
        (*button)->setIconSize(QSize(12, 12));
        bar->addWidget(*button);
    }
    bt_min->setObjectName(QStringLiteral("bt_min"));
    bt_max->setObjectName(QStringLiteral("bt_max"));
    bt_close->setObjectName(QStringLiteral("bt_close"));
    verticalLayout->addWidget(titlebar);

    widget_container = new QWidget(window);
    widget_container->setObjectName(QStringLiteral("widget_container"));
    gridLayout = new QGridLayout(widget_container);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(widget_container, 1);
}
