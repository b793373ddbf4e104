#include "BaseFramelessWidget.h"

#include "BaseTitleBar.h"
#include "UILogImpl.h"

#include <QAbstractButton>

BaseFramelessWidget::BaseFramelessWidget(QWidget *parent)
    : ZeFramelessWidget(parent)
{}

BaseFramelessWidget::~BaseFramelessWidget() = default;

void BaseFramelessWidget::setTitleBar(QWidget *bar, bool excludeButtons)
{
    ZeFramelessWidget::setTitleBar(bar);
    if (auto *titleBar = qobject_cast<BaseTitleBar *>(bar)) {
        addExcludeItems(titleBar->excludeItems());
        connect(titleBar, &BaseTitleBar::minimizeAction, this, &ZeFramelessWidget::showMinimized);
        connect(titleBar, &BaseTitleBar::maximizeAction, this, &BaseFramelessWidget::onMaximized);
        connect(titleBar, &BaseTitleBar::closeAction, this, &BaseFramelessWidget::onCloseAction);
        return;
    }
    if (!bar || !excludeButtons)
        return;
    const QList<QAbstractButton *> buttons = bar->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        addExcludeItem(button);
}

bool BaseFramelessWidget::onDormancyStateChanged(bool dormant)
{
    const QByteArray name = objectName().toUtf8();
    if (dormant) {
        UILogImpl("UI", 2, "%s listen the System is going to dormancy, w: %d, h: %d ", name.constData(), width(),
                  height());
        ZeFramelessHosterWrapper::onDormancyStateChanged(true);
        return false;
    }
    const QRect normal = normalGeometry();
    const QSize asleep = dormancySize();
    UILogImpl("UI", 2, "%s listen the System is awake dormancy, normal(w: %d, h: %d), dormancy (w:%d, h:%d) ",
              name.constData(), normal.width(), normal.height(), asleep.width(), asleep.height());
    ZeFramelessHosterWrapper::onDormancyStateChanged(false);
    UILogImpl("UI", 2, "%s listen the System is awake dormancy, cur(w: %d, h: %d)", name.constData(), width(),
              height());
    return false;
}

void BaseFramelessWidget::onCloseAction()
{
    close();
}

void BaseFramelessWidget::onMaximized(bool maximized)
{
    if (maximized)
        showNormal();
    else
        showMaximized();
}

#include "moc_BaseFramelessWidget.cpp"
