#include "NoticeCenterWeb.h"

#include "UILogImpl.h"
#include "ZeTools.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 420;
constexpr int kMaxHeight = 480;
constexpr int kNoticeTitleWidth = 200;
// Layout of an announcement's description in the popup: 12 px text wrapped at 246 px, 18 px lines.
constexpr int kDescWidth = 246;
constexpr int kDescLineHeight = 18;

QJsonObject objectOf(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

} // namespace

NoticeCenterWeb::NoticeCenterWeb(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("NoticeCenterWeb"));
    setWindowFlag(Qt::Tool);
    setMinimumSize(kWidth, 0);
    setMaximumSize(kWidth, kMaxHeight);
    resize(kWidth, kMaxHeight);
    setStyleSheet(QStringLiteral("#NoticeCenterWeb{background-color: rgb(255, 255, 255);}"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 3);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("title_bar"));
    titleBar->setFixedHeight(26);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 8, 9, 0);
    titleLayout->addSpacing(26);
    _titleLabel = new QLabel(titleBar);
    _titleLabel->setObjectName(QStringLiteral("titleLabel"));
    _titleLabel->setMaximumHeight(18);
    _titleLabel->setAlignment(Qt::AlignCenter);
    _titleLabel->setStyleSheet(QStringLiteral("#titleLabel{color: rgba(57, 57, 70, 0.6); font-size: 12px;}"));
    titleLayout->addWidget(_titleLabel, 1);
    _closeButton = new QPushButton(titleBar);
    _closeButton->setObjectName(QStringLiteral("bt_close"));
    _closeButton->setFixedSize(18, 18);
    _closeButton->setIconSize(QSize(10, 10));
    _closeButton->setIcon(QIcon(QStringLiteral(":/res/home/title_close.png")));
    _closeButton->setStyleSheet(QStringLiteral("#bt_close{border:none; background: transparent;}"));
    titleLayout->addWidget(_closeButton);
    layout->addWidget(titleBar);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("w_container"));
    layout->addWidget(container, 1);

    setTitleBar(titleBar, true);
    setContentContainer(container);
    connect(_closeButton, &QPushButton::clicked, this, &NoticeCenterWeb::closeClick);
}

NoticeCenterWeb::~NoticeCenterWeb() = default;

void NoticeCenterWeb::loadNotice(const QString &title, NoticeUrlType type)
{
    _type = type;
    UILogImpl("UI", 3, "loadNotice: type %d: the notice pages are not part of this version", int(type));
    setWindowTitle(title);
    _titleLabel->setText(ZeTools::truncateString(title, kNoticeTitleWidth, _titleLabel->font()));
}

void NoticeCenterWeb::sendMessage(const QString &msg)
{
    _lastMessage = msg;
    UILogImpl("UI", 3, "sendMessage: kept for a page that is not part of this version");
}

void NoticeCenterWeb::hideLoading() {}

QString NoticeCenterWeb::titleText() const
{
    return _titleLabel->text();
}

bool NoticeCenterWeb::isAnnounceNotice(const QString &msg)
{
    const QJsonObject notice = objectOf(msg);
    if (notice.isEmpty())
        return false;
    return objectOf(notice.value(QStringLiteral("extra")).toString()).contains(QStringLiteral("showType"));
}

int NoticeCenterWeb::getWidgetHeight(const QString &msg, int unreadNum)
{
    _unreadNum = unreadNum;
    const QJsonObject notice = objectOf(msg);
    if (notice.isEmpty())
        return 0;
    int height = 0;
    switch (notice.value(QStringLiteral("msgType")).toVariant().toInt()) {
    case 13:
        height = 208;
        break;
    case 15:
        height = 283;
        break;
    case 5: {
        if (!notice.contains(QStringLiteral("msgDesc")))
            return 0;
        QString desc = notice.value(QStringLiteral("msgDesc")).toVariant().toString();
        QFont font;
        font.setPixelSize(12);
        const int lines = ZeTools::textWrapContent(desc, QFontMetrics(font), kDescWidth);
        height = lines * kDescLineHeight + 168;
        break;
    }
    default:
        break;
    }
    // Without other unread notices the popup drops the line that would count them.
    return height - (unreadNum == 0 ? 30 : 0) + 11;
}

void NoticeCenterWeb::noticeCenter(const QString &msg)
{
    Q_EMIT onReceiveH5Msg(msg);
}

void NoticeCenterWeb::closeClick()
{
    Q_EMIT sigCloseAction();
}

#include "moc_NoticeCenterWeb.cpp"
