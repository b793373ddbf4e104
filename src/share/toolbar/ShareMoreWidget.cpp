#include "ShareMoreWidget.h"

#include "ZeTools.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMoreEntryEnabled =
    QStringLiteral("QPushButton {\n\tbackground-color: #141414;\n\tborder:none;\n\tfont: 12px;\n\tcolor:#FFFFFF;\n}\n\n"
                   "QPushButton:hover {\n\tbackground-color: #2394DC;\n\tborder:none;\n}");
const QString kMoreEntryGreyed =
    QStringLiteral("QPushButton {\n\tbackground-color: #141414;\n\tborder:none;\n\tfont: 12px;\n\tcolor:#99FFFFFF;\n}");
const QString kMoreBadgeShown = QStringLiteral("border-radius:9px;background-color:#EF3737;color:#FFFFFF;");
const QString kMoreBadgeHidden = QStringLiteral("border-radius:9px;background-color:#00EF3737;color:#00FFFFFF;");

} // namespace

ShareMoreWidget::ShareMoreWidget(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<ShareMoreOption>("ShareMoreOption");
    setObjectName(QStringLiteral("ShareMoreWidget"));
    setWindowTitle(tr("更多"));
    setFixedSize(108, 120);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("#contentWidget {\n\tborder-radius: 3px;\n\tbackground-color:#141414;\n}\n\n"
                                 "#contentWidget:hover {\n\tborder-radius: 3px;\n\tbackground-color:#2394DC;\n}"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("contentWidget"));
    content->setMouseTracking(true);
    content->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(content);
    auto *entries = new QVBoxLayout(content);
    entries->setObjectName(QStringLiteral("verticalLayout_2"));
    entries->setSpacing(0);
    entries->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<int, QString>> rows = {{ShareMoreOption_Setting, tr("设置")},
                                             {ShareMoreOption_Keyboard, tr("键盘")},
                                             {ShareMoreOption_Hang, tr("挂断")},
                                             {ShareMoreOption_Chat, tr("聊天")}};
    for (const auto &row : rows) {
        auto *entry = new QPushButton(row.second, content);
        entry->setObjectName(QStringLiteral("button_%1").arg(row.first));
        entry->setFixedSize(108, 30);
        entry->setMouseTracking(true);
        entry->setStyleSheet(kMoreEntryEnabled);
        entries->addWidget(entry);
        connect(entry, &QPushButton::clicked, this, &ShareMoreWidget::_clickButton);
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                   | Qt::WindowStaysOnTopHint);
    _contentLabel = new QLabel(this);
    _contentLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    _contentLabel->setGeometry(width() - 22, height() - 18, 18, 18);
    _contentLabel->setAlignment(Qt::AlignCenter);
    _contentLabel->setTextFormat(Qt::PlainText);
    _contentLabel->setStyleSheet(kMoreBadgeHidden);
    hide();
}

ShareMoreWidget::~ShareMoreWidget() = default;

void ShareMoreWidget::showWithAnchor(const QPoint &position)
{
    move(position);
    show();
}

void ShareMoreWidget::setEnable(ShareMoreOption option, bool enabled)
{
    if (auto *entry = findChild<QPushButton *>(QStringLiteral("button_%1").arg(int(option))))
        entry->setStyleSheet(enabled ? kMoreEntryEnabled : kMoreEntryGreyed);
}

void ShareMoreWidget::updateMessageNumber(unsigned int count)
{
    _contentLabel->setStyleSheet(count > 0 ? kMoreBadgeShown : kMoreBadgeHidden);
    if (count == 0)
        return;
    _contentText = count > 99 ? tr("···") : QString::number(count);
    _adjustContentLabel();
}

void ShareMoreWidget::_adjustContentLabel()
{
    const auto *chat = findChild<QPushButton *>(QStringLiteral("button_12"));
    if (!chat)
        return;
    _contentLabel->ensurePolished();
    const int textWidth = ZeTools::horizontalAdvance(_contentLabel->fontMetrics(), _contentText);
    _contentLabel->setText(_contentText);
    // The entry lies in the content widget, which fills the popup.
    const QRect entry(chat->mapTo(this, QPoint(0, 0)), chat->size());
    _contentLabel->setGeometry(entry.right() - textWidth - 22, entry.top() + (entry.height() - 18) / 2,
                               textWidth + 12, 18);
}

void ShareMoreWidget::_clickButton()
{
    const QString name = sender() ? sender()->objectName() : QString();
    bool ok = false;
    const unsigned int option = name.mid(name.lastIndexOf(QLatin1Char('_')) + 1).toUInt(&ok);
    if (!ok)
        return;
    hide();
    Q_EMIT click(ShareMoreOption(option));
}

void ShareMoreWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _adjustContentLabel();
}

void ShareMoreWidget::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
}

#include "moc_ShareMoreWidget.cpp"
