#include "ScheduleMeetingDialog.h"

#include "H5LoadWidget.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeFramelessHelper.h"
#include "ZeTools.h"
#include "ui_ScheduleMeetingDialog.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString engineText(const OrvaSDK::ZeString &value)
{
    return QString::fromUtf8(value.c_str());
}

QString clock(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm"));
}

} // namespace

ScheduleMeetingDialog::ScheduleMeetingDialog(const OrvaSDK::ZeScheduleMeetingInfo &info, QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::ScheduleMeetingDialog>())
    , _info(info)
{
    _ui->setupUi(this);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_scheduleMeetingDialog.qss"));
    setAttribute(Qt::WA_TranslucentBackground);
    setTitleBar(_ui->content_frame);
    _ui->time_label->setText(clock(info.startTime) + QLatin1Char('-') + clock(info.endTime));
    _ui->title_label->setText(engineText(info.title));
    _ui->host_label->setText(ZeTools::joinLabel(tr("发起人:"), engineText(info.hostName)));
    setWindowTitle(tr("会议提醒"));
    if (ZeApplication::currentLanguage() == QLatin1String("en_US"))
        _ui->join_button->setFixedWidth(100);
    setBackgroundEnable(true);
    setFramelessAttribute(ZEFL::Moveable, false);
}

ScheduleMeetingDialog::~ScheduleMeetingDialog() = default;

void ScheduleMeetingDialog::showParentWidget(QWidget *parent)
{
    if (_closed)
        return;
    _parentWindow = parent;
    raise();
    // Already running modally: a second run would only be refused by the dialog.
    if (isVisible())
        return;
    exec();
}

QUrl ScheduleMeetingDialog::detailsAddress(const QString &page, bool userInEnterprise, const QString &securityKey,
                                           int random, const QString &language, const QString &scheduleId)
{
    const QUrl base(page);
    if (base.scheme() != QLatin1String("https") || base.host().isEmpty()) {
        UILogImpl("UI", 1, "%s: the details page is not an https address, nothing opened", "detailsAddress");
        return QUrl();
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("userInEnterprise"),
                       userInEnterprise ? QStringLiteral("true") : QStringLiteral("false"));
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("3.3.0"));
    query.addQueryItem(QStringLiteral("securityKey"), QString::fromLatin1(QUrl::toPercentEncoding(securityKey)));
    query.addQueryItem(QStringLiteral("random"), QString::number(random));
    query.addQueryItem(QStringLiteral("locale"), QString::fromLatin1(QUrl::toPercentEncoding(language)));
    query.addQueryItem(QStringLiteral("id"), QString::fromLatin1(QUrl::toPercentEncoding(scheduleId)));
    QUrl address = base;
    address.setQuery(query);
    return address;
}

QUrl ScheduleMeetingDialog::_detailsAddress() const
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QString page = engineText(bridge->serverConfig().text7);
    // A value modulo 9999 plus 1000: four or five digits.
    const int random = int(QRandomGenerator::global()->generate() % 9999) + 1000;
    return detailsAddress(page, bridge->userInfoCopy().accountFlag9, bridge->getSecurityKey(), random,
                          ZeApplication::currentLanguage(), engineText(_info.scheduleId));
}

void ScheduleMeetingDialog::on_join_button_clicked()
{
    Q_EMIT sigmeetingStart(engineText(_info.number), engineText(_info.scheduleId));
}

void ScheduleMeetingDialog::on_detail_button_clicked()
{
    const QUrl address = _detailsAddress();
    if (address.isEmpty())
        return;
    // The key stays out of the log.
    QUrlQuery logged(address);
    logged.removeAllQueryItems(QStringLiteral("securityKey"));
    QUrl loggedAddress = address;
    loggedAddress.setQuery(logged);
    _details = new H5LoadWidget(_parentWindow, true);
    _details->loadUrl(address);
    hide();
    _details->show();
    ZeFramelessHelper::moveToFrameLessCenter(_details, _parentWindow);
    _showingDetails = true;
    connect(_details, &H5LoadWidget::sigH5LoadViewClose, this, &ScheduleMeetingDialog::h5Close);
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("ScheduleMeetingDialog::on_detail_button_clicked ")
                                       + loggedAddress.toString());
}

void ScheduleMeetingDialog::on_close_button_clicked()
{
    closeDialog();
}

void ScheduleMeetingDialog::refreshDetail(const OrvaSDK::ZeScheduleMeetingInfo &info)
{
    _info = info;
    const QUrl address = _detailsAddress();
    if (_details && !address.isEmpty())
        _details->loadUrl(address);
}

void ScheduleMeetingDialog::closeDialog()
{
    if (_closed)
        return;
    _closed = true;
    if (_details) {
        _details->close();
        _details->deleteLater();
    }
    hide();
    deleteLater();
    Q_EMIT sigScheduleDialogClose();
}

void ScheduleMeetingDialog::h5Close()
{
    if (_details)
        _details->deleteLater();
    closeDialog();
}

void ScheduleMeetingDialog::closeEvent(QCloseEvent *event)
{
    BaseFramelessDialog::closeEvent(event);
    _showingDetails = false;
}

#include "moc_ScheduleMeetingDialog.cpp"
