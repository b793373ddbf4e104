#include "InfoShow.h"

#include "AutoResizeHandler.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeToast.h"
#include "ZeTools.h"

#include "ui_InfoShow.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int kInfoArrowWidth = 15;
constexpr int kInfoArrowHeight = 10;
constexpr int kInfoArrowTop = 20;
constexpr int kInfoCornerRadius = 5;
// A hidden row gives its 18 px back; the remaining rows then stand further apart.
constexpr int kInfoRowHeight = 18;
constexpr int kInfoSpacingWithPassword = 4;
constexpr int kInfoSpacingWithoutRow = 8;
// The single-line card keeps the top margin, the title and the bottom margin.
constexpr int kInfoSingleLineCut = 70;
// English captions are longer than the form's widths; they get their measured width and a margin.
constexpr int kInfoEnglishCaptionMargin = 4;

const char kInfoCopyTextColour[] = "#4A4A4A";
const char kInfoCopyBackground[] = "white";

} // namespace

InfoShow::InfoShow(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::info_show)
{
    _ui->setupUi(this);
    _styleSheet = AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_Info.qss"));
    setStyleSheet(_styleSheet);
    // The card stays a child of the owner's strip, which places it in its own coordinates and keeps
    // it above the video; a tool window of its own would leave the meeting window's stacking.
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);

    // Names, numbers and links come from the service or other users: never read as markup.
    for (QLabel *label : {_ui->label_MeetingDisplay, _ui->label_MeetingNumInfo, _ui->label_CodenumInfo,
                          _ui->label_MeetingLinkInfo})
        label->setTextFormat(Qt::PlainText);
    const QPixmap copyIcon(QStringLiteral(":/res/meeting/bt_link_copy.png"));
    for (QLabel *icon : {_ui->copy_link_icon, _ui->copy_number_icon}) {
        if (!copyIcon.isNull())
            icon->setPixmap(copyIcon.scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        icon->setAttribute(Qt::WA_Hover);
        icon->installEventFilter(this);
    }
    _ui->pushButton_CopyNum->installEventFilter(this);
    _ui->pushButton_Copylink->installEventFilter(this);
    _tallSize = maximumSize();
    _shortSize = minimumSize();
}

InfoShow::~InfoShow()
{
    delete _ui;
}

bool InfoShow::copySharingAllowed()
{
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    return cloud->getValue(QStringLiteral("enableMeetingShare")) == QLatin1String("true")
           && cloud->getValue(QStringLiteral("meetingShareMode")).contains(QLatin1String("enableShareMeetingByCOPY"));
}

void InfoShow::setOffest(int offset)
{
    _offset = offset;
}

void InfoShow::_hideLinkRow()
{
    setFixedSize(width(), height() - kInfoRowHeight);
    _ui->linkWidget->hide();
    _ui->contentWidget->layout()->setSpacing(kInfoSpacingWithoutRow);
}

void InfoShow::setLinkVisible(bool allowed)
{
    _linkAllowed = allowed;
    if (!allowed)
        _hideLinkRow();
    else if (copySharingAllowed())
        _ui->linkWidget->show();
}

void InfoShow::setInviteInfo(const InviteInfo &info, bool showDetail)
{
    Q_UNUSED(showDetail)
    _info = info;
    QLabel *title = _ui->label_MeetingDisplay;
    title->setText(title->fontMetrics().elidedText(info.inviteTitle, Qt::ElideRight, title->width()).trimmed());

    QLabel *number = _ui->label_MeetingNumInfo;
    number->setText(info.inviteNumber);
    number->setFixedWidth(ZeTools::horizontalAdvance(number->fontMetrics(), info.inviteNumber));

    if (info.inviteDetail.isEmpty()) {
        setFixedSize(_shortSize);
        _ui->pwdWidget->hide();
        _ui->contentWidget->layout()->setSpacing(kInfoSpacingWithoutRow);
    } else {
        setFixedSize(_tallSize);
        _ui->pwdWidget->show();
        _ui->contentWidget->layout()->setSpacing(kInfoSpacingWithPassword);
        _ui->label_CodenumInfo->setText(info.inviteDetail);
    }

    if (info.inviteLink.isEmpty() || !_linkAllowed || !copySharingAllowed()) {
        _hideLinkRow();
    } else {
        _ui->linkWidget->show();
        // A link that already has a query gets the customer key appended with "&".
        const QString link = OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(
            info.inviteLink, info.inviteLink.contains(QLatin1Char('?')));
        QLabel *label = _ui->label_MeetingLinkInfo;
        label->setText(label->fontMetrics().elidedText(link, Qt::ElideRight, label->width()));
    }

    if (ZeApplication::currentLanguage().contains(QLatin1String("en"))) {
        for (QLabel *caption : {_ui->label_MeetingNum, _ui->label_Codenum, _ui->label_MeetingLink})
            caption->setFixedWidth(ZeTools::horizontalAdvance(caption->fontMetrics(), caption->text())
                                   + kInfoEnglishCaptionMargin);
    }
    update();
}

void InfoShow::setSingleInfo(const QString &text)
{
    _ui->linkWidget->hide();
    _ui->pwdWidget->hide();
    _ui->numWidget->hide();
    _ui->label_MeetingDisplay->setText(text.trimmed());
    setFixedSize(width(), _tallSize.height() - kInfoSingleLineCut);
}

void InfoShow::_showCopiedToast(const QString &text)
{
    ZeToast::instance()->showCustomToast(text, parentWidget(), ZeToast::Top, QLatin1String(kInfoCopyTextColour),
                                         QLatin1String(kInfoCopyBackground), false, QString(), true, QPoint());
}

void InfoShow::on_pushButton_CopyNum_pressed()
{
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, __FUNCTION__);
    hide();
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(_info.inviteNumber, QClipboard::Clipboard);
    UILogImpl("UI", 2, "%s, after set text:%s, text:%s", __FUNCTION__,
              clipboard->text(QClipboard::Clipboard).toUtf8().constData(), _info.inviteNumber.toUtf8().constData());
    _showCopiedToast(tr("云会议号已复制到剪切板中"));
    Q_EMIT sigCopyFinished(_info.inviteNumber, QStringLiteral("number"));
}

void InfoShow::on_pushButton_Copylink_pressed()
{
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, __FUNCTION__);
    hide();
    const QString link = OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(
        _info.inviteLink, _info.inviteLink.contains(QLatin1Char('?')));
    QApplication::clipboard()->setText(link, QClipboard::Clipboard);
    _showCopiedToast(tr("入会链接已复制到剪切板中"));
    Q_EMIT sigCopyFinished(link, QStringLiteral("link"));
}

bool InfoShow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _ui->copy_link_icon || watched == _ui->copy_number_icon || watched == _ui->pushButton_CopyNum
        || watched == _ui->pushButton_Copylink) {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::Enter)
            setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
            setCursor(Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

void InfoShow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->localPos().toPoint();
    const bool overArrow = pos.x() >= _arrowLeft && pos.x() <= _arrowLeft + kInfoArrowWidth;
    // Leaving through the transparent strip above the panel, beside the arrow, means the pointer
    // went back up to the title bar: the card goes.
    if (!overArrow && pos.y() < _arrowTop + _arrowHeight) {
        UILogImpl("UI", 3, "will hide info_show");
        hide();
    }
    QWidget::mouseMoveEvent(event);
}

void InfoShow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int panelTop = _arrowTop + _arrowHeight;
    QPainterPath path;
    path.addRoundedRect(QRectF(0, panelTop, width(), height() - panelTop), _radius, _radius);
    QPainterPath arrow;
    arrow.moveTo(_arrowLeft, panelTop);
    arrow.lineTo(_arrowLeft + _arrowWidth / 2, _arrowTop);
    arrow.lineTo(_arrowLeft + _arrowWidth, panelTop);
    arrow.closeSubpath();
    painter.fillPath(path.united(arrow), QColor(255, 255, 255));
}

void InfoShow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _arrowWidth = kInfoArrowWidth;
    _arrowHeight = kInfoArrowHeight;
    _arrowTop = kInfoArrowTop;
    _radius = kInfoCornerRadius;
    _arrowLeft = _offset + (width() - kInfoArrowWidth) / 2;
}

void InfoShow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

#include "moc_InfoShow.cpp"
