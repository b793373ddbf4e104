#include "ZeMenuItem.h"

#include "ui_ZeMenuItem.h"

#include <QMouseEvent>
#include <QPixmap>

ZeMenuItem::ZeMenuItem(const QVector<ZeMenuItemContent> &contents)
    : QWidget(nullptr)
    , _ui(std::make_unique<Ui::ZeMenuItem>())
{
    _ui->setupUi(this);
    Q_ASSERT(!contents.isEmpty());
    for (int i = 0; i < contents.size() && i <= ZeMenuItemSelected; ++i)
        _contents.insert(ZeMenuItemState(i), contents.at(i));
    if (!contents.isEmpty())
        _payload = contents.first().payload;
    dealContentsWithState(ZeMenuItemNormal);
}

ZeMenuItem::~ZeMenuItem() = default;

void ZeMenuItem::setContent(ZeMenuItemState state, const ZeMenuItemContent &content)
{
    _contents.insert(state, content);
}

void ZeMenuItem::setSelected(bool selected)
{
    dealContentsWithState(selected ? ZeMenuItemSelected : ZeMenuItemNormal);
}

void ZeMenuItem::setIconSize(int width, int height)
{
    _ui->icon->setFixedSize(width, height);
    const QPixmap held = _ui->icon->pixmap(Qt::ReturnByValue);
    if (!held.isNull())
        _ui->icon->setPixmap(held.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    adjustSize();
}

void ZeMenuItem::setSpace(int space)
{
    _ui->horizontalSpacer_2->changeSize(space, _ui->horizontalSpacer_2->sizeHint().height(), QSizePolicy::Fixed,
                                        QSizePolicy::Expanding);
    _ui->horizontalLayout_2->invalidate();
    adjustSize();
}

void ZeMenuItem::setMargin(int top, int right, int bottom, int left)
{
    _ui->horizontalLayout->setContentsMargins(0, top, 0, bottom);
    _ui->horizontalLayout_2->setContentsMargins(left, 0, right, 0);
    adjustSize();
}

void ZeMenuItem::enterEvent(QEvent *event)
{
    if (_state != ZeMenuItemSelected)
        dealContentsWithState(ZeMenuItemHover);
    QWidget::enterEvent(event);
}

void ZeMenuItem::leaveEvent(QEvent *event)
{
    if (_state != ZeMenuItemSelected)
        dealContentsWithState(ZeMenuItemNormal);
    QWidget::leaveEvent(event);
}

void ZeMenuItem::mousePressEvent(QMouseEvent *event)
{
    _press();
    event->accept();
}

void ZeMenuItem::on_title_pressed()
{
    // The button is still handling its own press; the row reacts once that is done.
    QMetaObject::invokeMethod(
        this, [this] { _press(); }, Qt::QueuedConnection);
}

void ZeMenuItem::dealContentsWithState(ZeMenuItemState state)
{
    const auto it = _contents.constFind(state);
    if (it == _contents.constEnd())
        return;
    const ZeMenuItemContent &content = it.value();
    if (!content.icon.isEmpty()) {
        const QPixmap picture(content.icon);
        _ui->icon->setPixmap(picture.scaled(_ui->icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        _ui->icon->hide();
        _ui->horizontalSpacer_2->changeSize(0, _ui->horizontalSpacer_2->sizeHint().height(), QSizePolicy::Expanding,
                                            QSizePolicy::Expanding);
        _ui->horizontalLayout_2->invalidate();
    }
    _ui->title->setStyleSheet(QStringLiteral("font-size:12px;color: %1;").arg(content.textColor));
    if (!content.text.isEmpty())
        _ui->title->setText(content.text);
    _state = state;
}

void ZeMenuItem::_press()
{
    dealContentsWithState(ZeMenuItemSelected);
    Q_EMIT pressed(_payload);
}

#include "moc_ZeMenuItem.cpp"
