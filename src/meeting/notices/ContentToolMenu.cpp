#include "ContentToolMenu.h"

#include "ContentToolMenuDelegate.h"
#include "ContentToolMenuItem.h"
#include "ZeResourceManager.h"
#include "ui_ContentToolMenu.h"

#include <QLayoutItem>
#include <QPainter>
#include <QPainterPath>

namespace {
const QString kToolMenuMeetingKit = QStringLiteral("ZeMeetingkit.rcc");
// The container's colour, so that the pointer reads as part of it.
const QColor kPointerColour(36, 41, 54, 229);
} // namespace

ContentToolMenu::ContentToolMenu(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::ContentToolMenu)
{
    // The check mark picture ships in the meeting kit.
    ZeResourceManager::registerResource(kToolMenuMeetingKit);
    _ui->setupUi(this);
}

ContentToolMenu::~ContentToolMenu()
{
    delete _ui;
    ZeResourceManager::unregisterResource(kToolMenuMeetingKit);
}

void ContentToolMenu::_clearRows()
{
    QLayout *layout = _ui->container_widget->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    _sections.clear();
}

void ContentToolMenu::setDelegate(ContentToolMenuDelegate *delegate)
{
    _delegate = delegate;
    if (!delegate)
        return;
    // A new delegate replaces the menu; rows of an earlier one would otherwise pile up below.
    _clearRows();
    const int sections = delegate->numberOfSections();
    const bool firstDimmed = delegate->isFirstSectionTitleDimmed();
    QLayout *layout = _ui->container_widget->layout();
    for (int s = 0; s < sections; ++s) {
        auto *title = new ContentToolMenuItem(_ui->container_widget, true, !(s == 0 && firstDimmed));
        title->setSectionIndex(s, 0);
        title->setTitleText(delegate->titleForSection(s));
        connect(title, &ContentToolMenuItem::sigClicked, this, [this](int section, int index) {
            if (_delegate)
                _delegate->didSelectItem(section, index);
        });
        layout->addWidget(title);

        QList<ContentToolMenuItem *> items;
        const int count = delegate->numberOfItemsInSection(s);
        for (int i = 0; i < count; ++i) {
            auto *item = new ContentToolMenuItem(_ui->container_widget, false, true);
            item->setSectionIndex(s, i);
            item->setTitleText(delegate->titleForItem(s, i));
            connect(item, &ContentToolMenuItem::sigClicked, this, &ContentToolMenu::_onItemClicked);
            items << item;
            layout->addWidget(item);
        }
        _sections.insert(s, items);

        if (delegate->separatorForSection(s) == s) {
            auto *separator = new QWidget(_ui->container_widget);
            separator->setObjectName(QStringLiteral("separator"));
            separator->setAttribute(Qt::WA_StyledBackground);
            separator->setFixedSize(width() - 24, 1);
            separator->setStyleSheet(QStringLiteral("QWidget{background:rgba(255,255,255,0.3)}"));
            layout->addWidget(separator);
        }
    }
}

void ContentToolMenu::_onItemClicked(int section, int index)
{
    if (_delegate)
        _delegate->didSelectItem(section, index);
    const QList<ContentToolMenuItem *> items = _sections.value(section);
    for (ContentToolMenuItem *item : items)
        item->setChecked(false);
    if (index >= 0 && index < items.size())
        items.at(index)->setChecked(true);
}

void ContentToolMenu::setChecked(int section, int index)
{
    const QList<ContentToolMenuItem *> items = _sections.value(section);
    if (index >= 0 && index < items.size())
        items.at(index)->setChecked(true);
}

void ContentToolMenu::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const int top = _ui->container_widget->geometry().top();
    QPainterPath tip;
    tip.moveTo(20, top);
    tip.lineTo(22, top - 4);
    tip.lineTo(25, top);
    tip.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(tip, kPointerColour);
}

#include "moc_ContentToolMenu.cpp"
