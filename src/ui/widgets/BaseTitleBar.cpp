#include "BaseTitleBar.h"

#include "AutoResizeHandler.h"
#include "ui_BaseTitleBar.h"

#include <QEvent>
#include <QTimer>

namespace {

// The window manager finishes its state change after the event; the picture follows a little later
// so that it matches what the window finally shows.
constexpr int kMaximizeIconDelayMs = 100;

} // namespace

BaseTitleBar::BaseTitleBar(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::BaseTitleBar>())
{
    _ui->setupUi(this);
    initForm();
}

BaseTitleBar::~BaseTitleBar() = default;

void BaseTitleBar::setTitle(const QString &title) const
{
    _ui->lb_title->setText(title);
}

int BaseTitleBar::titleWidth() const
{
    return _ui->lb_title->width() - _ui->horizontalSpacer->sizeHint().width();
}

void BaseTitleBar::setActionVisible(Action action, bool visible) const
{
    switch (action) {
    case Minimized:
        _ui->bt_minimize->setVisible(visible);
        break;
    case Maximized:
        _ui->bt_maximize->setVisible(visible);
        break;
    case Close:
        _ui->bt_close->setVisible(visible);
        break;
    case Title:
        _ui->lb_title->setVisible(visible);
        break;
    }
}

void BaseTitleBar::setActionIcon(Action action, QString &path) const
{
    switch (action) {
    case Minimized:
        _ui->bt_minimize->setIcon(path);
        break;
    case Maximized:
        _ui->bt_maximize->setIcon(path);
        break;
    case Close:
        _ui->bt_close->setIcon(path);
        break;
    case Title:
        break;
    }
}

QSet<QWidget *> BaseTitleBar::excludeItems() const
{
    return {_ui->bt_close, _ui->bt_minimize, _ui->bt_maximize};
}

bool BaseTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates states = window()->windowState();
        const bool maximized = states.testFlag(Qt::WindowMaximized);
        if (maximized != _maximized) {
            _maximized = maximized;
            Q_EMIT maximizedChanged(maximized);
        }
        updateMaximizeButton(maximized);
        const bool minimized = states.testFlag(Qt::WindowMinimized);
        if (minimized != _minimized) {
            _minimized = minimized;
            Q_EMIT minimizedChanged(minimized);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BaseTitleBar::initForm()
{
    setTitle(QString());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_base_title.qss")));
    connect(_ui->bt_close, &QAbstractButton::clicked, this, &BaseTitleBar::triggerCloseAction);
    connect(_ui->bt_minimize, &QAbstractButton::clicked, this, &BaseTitleBar::triggerMinAction);
    connect(_ui->bt_maximize, &QAbstractButton::clicked, this, &BaseTitleBar::triggerMaxAction);
    if (QWidget *watched = parentWidget())
        watched->installEventFilter(this);
}

void BaseTitleBar::triggerCloseAction()
{
    Q_EMIT closeAction();
}

void BaseTitleBar::triggerMinAction()
{
    Q_EMIT minimizeAction();
}

void BaseTitleBar::triggerMaxAction()
{
    Q_EMIT maximizeAction(window()->windowState().testFlag(Qt::WindowMaximized));
}

void BaseTitleBar::updateMaximizeButton(bool maximized)
{
    QTimer::singleShot(kMaximizeIconDelayMs, this, [this, maximized] {
        _ui->bt_maximize->setIcon(maximized ? QStringLiteral(":/res/meeting/ic_meeting_over.png")
                                            : QStringLiteral(":/res/meeting/meeting_max.png"));
    });
}

#include "moc_BaseTitleBar.cpp"
