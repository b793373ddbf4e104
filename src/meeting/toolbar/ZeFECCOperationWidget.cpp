#include "ZeFECCOperationWidget.h"

#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Capability bits of the participant's camera.
constexpr int kCanPan = 2;
constexpr int kCanTilt = 4;

QString readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QCoreApplication::translate("ZeFECCOperationWidget", file.readAll().constData());
}

QWidget *row(QWidget *parent, const QString &name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return widget;
}

ZeFECCButton *padButton(QWidget *parent, const QString &name)
{
    auto *button = new ZeFECCButton(parent);
    button->setObjectName(name);
    button->setFixedSize(36, 36);
    return button;
}

} // namespace

ZeFECCOperationWidget::ZeFECCOperationWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZeFECCOperationWidget"));
    setFixedSize(114, 114);
    setWindowTitle(tr("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    _background = new QWidget(this);
    _background->setObjectName(QStringLiteral("widget_fecc"));
    _background->setLayoutDirection(Qt::LeftToRight);
    outer->addWidget(_background);
    auto *rows = new QVBoxLayout(_background);
    rows->setContentsMargins(3, 3, 3, 3);
    rows->setSpacing(0);
    QWidget *top = row(_background, QStringLiteral("widget"));
    QWidget *middle = row(_background, QStringLiteral("widget_2"));
    QWidget *bottom = row(_background, QStringLiteral("widget_4"));
    rows->addWidget(top);
    rows->addWidget(middle);
    rows->addWidget(bottom);
    _up = padButton(top, QStringLiteral("btn_up"));
    top->layout()->addWidget(_up);
    _left = padButton(middle, QStringLiteral("btn_left"));
    _right = padButton(middle, QStringLiteral("btn_right"));
    middle->layout()->addWidget(_left);
    static_cast<QHBoxLayout *>(middle->layout())->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding));
    middle->layout()->addWidget(_right);
    _down = padButton(bottom, QStringLiteral("btn_down"));
    bottom->layout()->addWidget(_down);

    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/ZeFECCOperationWidget.qss")));

    const struct
    {
        ZeFECCButton *button;
        ZeFECCButton::ZeFECCButtonType type;
        QString picture;
    } buttons[] = {{_up, ZeFECCButton::Up, QStringLiteral(":/icons/fecc_up_bg_ellipse.png")},
                   {_left, ZeFECCButton::Left, QStringLiteral(":/icons/fecc_left_bg_ellipse.png")},
                   {_right, ZeFECCButton::Right, QStringLiteral(":/icons/fecc_right_bg_ellipse.png")},
                   {_down, ZeFECCButton::Down, QStringLiteral(":/icons/fecc_down_bg_ellipse.png")}};
    for (const auto &b : buttons) {
        const QString picture = b.picture;
        connect(b.button, &QPushButton::pressed, this, [this, picture] { _showEllipse(picture); });
        connect(b.button, &QPushButton::clicked, this, &ZeFECCOperationWidget::_hideEllipse);
        connect(b.button, &ZeFECCButton::sigFECCOperationOccurred, this,
                &ZeFECCOperationWidget::onFECCOperationOccurred);
        b.button->setButtonType(b.type);
    }

    connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });
    QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigFeccSetCapability.toLatin1(), -1);
}

ZeFECCOperationWidget::~ZeFECCOperationWidget()
{
    QuickApplication::UnsubscribeEvent(this);
}

ZeFECCButton *ZeFECCOperationWidget::button(ZeFECCButton::ZeFECCButtonType type) const
{
    switch (type) {
    case ZeFECCButton::Up:
        return _up;
    case ZeFECCButton::Left:
        return _left;
    case ZeFECCButton::Right:
        return _right;
    case ZeFECCButton::Down:
        return _down;
    default:
        return nullptr;
    }
}

void ZeFECCOperationWidget::_showEllipse(const QString &picture)
{
    _background->setAutoFillBackground(true);
    QPalette pal = _background->palette();
    pal.setBrush(QPalette::All, QPalette::Window,
                 QBrush(QPixmap(picture).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    _background->setPalette(pal);
}

void ZeFECCOperationWidget::_hideEllipse()
{
    _background->setAutoFillBackground(false);
}

void ZeFECCOperationWidget::onFECCOperationOccurred(ZeFECCButton::UIFECCCommand command)
{
    const int c = int(command);
    if (c == ZeFECCButton::StopPan || c == ZeFECCButton::StopTilt || c == ZeFECCButton::StopZoom)
        _moving = false;
    else if ((c >= 0 && c <= 3) || (c >= 5 && c <= 8) || (c >= 10 && c <= 13))
        _moving = true;
    _lastCommand = c;
    Q_EMIT sigFECCOperationOccurred(command, _callUri);
}

void ZeFECCOperationWidget::sendUnexpectedStop()
{
    if (!_moving)
        return;
    _moving = false;
    ZeFECCButton::UIFECCCommand stop = ZeFECCButton::NoCommand;
    if (_lastCommand >= 0 && _lastCommand <= 3)
        stop = ZeFECCButton::StopPan;
    else if (_lastCommand >= 5 && _lastCommand <= 8)
        stop = ZeFECCButton::StopTilt;
    else if (_lastCommand >= 10 && _lastCommand <= 13)
        stop = ZeFECCButton::StopZoom;
    onFECCOperationOccurred(stop);
}

void ZeFECCOperationWidget::on_sigFeccSetCapability(int capability, int participantId, QString callUri)
{
    // The stop leaves with the previous participant's address, before the new one is stored.
    if (!_hasParticipant || participantId != _participantId)
        sendUnexpectedStop();
    _hasParticipant = true;
    _participantId = participantId;
    _callUri = callUri;
    const bool pan = (capability & kCanPan) != 0;
    const bool tilt = (capability & kCanTilt) != 0;
    for (ZeFECCButton *b : {_up, _left, _right, _down})
        b->show();
    _left->setEnabled(pan);
    _right->setEnabled(pan);
    _up->setEnabled(tilt);
    _down->setEnabled(tilt);
    if (!pan) {
        _left->releaseTimer();
        _right->releaseTimer();
    }
    if (!tilt) {
        _up->releaseTimer();
        _down->releaseTimer();
    }
}

void ZeFECCOperationWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    sendUnexpectedStop();
}

#include "moc_ZeFECCOperationWidget.cpp"
