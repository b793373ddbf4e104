#include "ShareScreenPage.h"

#include "HomeWidget.h"
#include "MuItemDelegate.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCallRecord.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ui_ShareScreenPage.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QListView>
#include <QStandardItemModel>

namespace {

// The refusals the bridge reports for numbers that cannot take a shared screen.
constexpr int kErrorMobileNumber = 1008;
constexpr int kErrorServiceNumber = 1009;
constexpr int kShareListHeight = 150;

} // namespace

ShareScreenPage::ShareScreenPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui::ShareScreenPage>())
{
    qRegisterMetaType<RecentMeetingInfo>("RecentMeetingInfo");
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_screen_share.qss")));
    _ui->setupUi(this);
    _ui->number_lineEdit->setPlaceholderText(tr("请输入云会议号或终端号"));
    _ui->arrow_buttton->setIconSize(QSize(12, 12));

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, &ShareScreenPage::onCallHistoryCallback);
    onCallHistoryCallback(bridge->currentCallHestoryList());
    connect(_ui->number_lineEdit, &QLineEdit::textChanged, this, &ShareScreenPage::textChanged);
    if (auto *home = qobject_cast<HomeWidget *>(parent))
        connect(home, &HomeWidget::sigStackCurrentIndexChanged, this, &ShareScreenPage::homeStackCurrentIndexChanged);
    else
        UILogImpl("UI", 1, "%s: made without the home window; page changes are not followed", "ShareScreenPage");
    connect(_ui->number_lineEdit, &QLineEdit::returnPressed, this, &ShareScreenPage::on_pushButton_clicked);
    // A call that connected was not refused: later errors belong to the meeting, not to the start.
    connect(bridge, &OrvaSdkAdaptor::sigConfStateChanged, this, [this](const OrvaSDK::ZeCallStateInfo &info) {
        if (info.callState == OrvaSDK::ZeCallState_Connected)
            disconnect(_callErrorConnection);
    });
    _setArrow(false);
}

ShareScreenPage::~ShareScreenPage() = default;

QSet<QWidget *> ShareScreenPage::includeDragRegionWidgets() const
{
    return {_ui->tv_title};
}

void ShareScreenPage::_setArrow(bool up)
{
    _ui->arrow_buttton->setIcon(up ? QStringLiteral(":/res/home/ic_arrow_up.png")
                                   : QStringLiteral(":/res/home/ic_arrow_down.png"));
    _ui->arrow_buttton->setHoverIcon(up ? QStringLiteral(":/res/home/ic_arrow_up_hover.png")
                                        : QStringLiteral(":/res/home/ic_arrow_down_hover.png"));
}

void ShareScreenPage::onCallHistoryCallback(const QList<ZeCallRecord> &records)
{
    UILogImpl("UI", 2, "%s %d", "onCallHistoryCallback", static_cast<int>(records.size()));
    if (records.isEmpty())
        return;
    _recent.clear();
    for (const ZeCallRecord &record : records)
        _recent.append({record.number, record.displayName});
}

QStandardItemModel *ShareScreenPage::_newModel()
{
    return new QStandardItemModel(this);
}

void ShareScreenPage::_addRow(QStandardItemModel *model, const RecentMeetingInfo &info)
{
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(info), Qt::UserRole + 1);
    model->appendRow(item);
}

void ShareScreenPage::textChanged(const QString &text)
{
    _searchText = text;
    if (text.isEmpty()) {
        hiddenListView();
        return;
    }
    _setArrow(false);
    UILogImpl("UI", 2, "%s %d", "textChanged", static_cast<int>(_recent.size()));
    if (_recent.isEmpty()) {
        hiddenListView();
        return;
    }
    QStandardItemModel *model = _newModel();
    for (const RecentMeetingInfo &info : qAsConst(_recent))
        if (info.number.contains(text) || info.displayName.contains(text))
            _addRow(model, info);
    if (model->rowCount() > 0) {
        showListView(model);
    } else {
        delete model;
        hiddenListView();
    }
}

void ShareScreenPage::on_arrow_buttton_clicked()
{
    if (_listView) {
        hiddenListView();
        return;
    }
    _setArrow(true);
    UILogImpl("UI", 2, "%s %d", "on_arrow_buttton_clicked", static_cast<int>(_recent.size()));
    const UserInfo user = OrvaSdkAdaptor::getInstance()->userInfoCopy();
    QStandardItemModel *model = _newModel();
    _addRow(model, {user.meetingRoomNumber, user.meetingRoomName});
    for (const RecentMeetingInfo &info : qAsConst(_recent))
        if (info.number != user.meetingRoomNumber)
            _addRow(model, info);
    showListView(model);
}

void ShareScreenPage::showListView(QStandardItemModel *model)
{
    if (!_listView) {
        _listView = new QListView(this);
        _listView->setObjectName(QStringLiteral("recentListView"));
        _listView->setStyleSheet(QStringLiteral("QListView{border:none}"));
        _listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *shadow = new QGraphicsDropShadowEffect(_listView);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(QStringLiteral("#4D000000")));
        shadow->setBlurRadius(10);
        _listView->setGraphicsEffect(shadow);
        _listView->setItemDelegate(new ShareScreenA::MuItemDelegate(this));
        _listView->viewport()->setAttribute(Qt::WA_Hover);
        _listView->viewport()->setCursor(Qt::PointingHandCursor);
        const QRect frame(_ui->frame->mapTo(this, QPoint(0, 0)), _ui->frame->size());
        _listView->move(frame.left(), frame.top() + (frame.height() - 1) + 5);
        _listView->resize(frame.width(), kShareListHeight);
        _listView->show();
        _listView->raise();
        connect(_listView, &QListView::clicked, this, &ShareScreenPage::listViewClick);
    }
    QStandardItemModel *previous = _listModel;
    model->setParent(_listView);
    _listView->setModel(model);
    _listModel = model;
    delete previous;
}

void ShareScreenPage::hiddenListView()
{
    _setArrow(false);
    if (!_listView)
        return;
    _listView->hide();
    // The delegate is the page's child; it goes with the list it served.
    if (QAbstractItemDelegate *delegate = _listView->itemDelegate())
        delegate->deleteLater();
    _listView->deleteLater();
    _listView = nullptr;
    _listModel = nullptr;
}

void ShareScreenPage::listViewClick(const QModelIndex &index)
{
    const RecentMeetingInfo info = index.data(Qt::UserRole + 1).value<RecentMeetingInfo>();
    _ui->number_lineEdit->setText(info.number);
    _ui->number_lineEdit->setFocus(Qt::OtherFocusReason);
    hiddenListView();
}

void ShareScreenPage::on_pushButton_clicked()
{
    const QString number = _ui->number_lineEdit->text();
    if (number.isEmpty()) {
        ZeToast::instance()->show(this, tr("请输入云会议号或终端号"), ZeToast::Info);
        return;
    }
    Q_EMIT sigMeetingStart(number, MeetingStartType_Start);
    _ui->number_lineEdit->clear();
    // Only the errors that follow a start of this page are its own; one listening at a time, so
    // a refusal is reported once however often the user pressed start.
    disconnect(_callErrorConnection);
    _callErrorConnection = connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigCallError, this,
                                   &ShareScreenPage::onCallError, Qt::UniqueConnection);
}

void ShareScreenPage::onCallError(int error)
{
    disconnect(_callErrorConnection);
    if (error == kErrorMobileNumber) {
        Q_EMIT sigMeetingStart(QString(), MeetingStartType_StartFailed);
        ZeToast::instance()->show(this, tr("暂不支持与手机号共享桌面,请重新输入云会议室号或终端号"), ZeToast::Info);
    } else if (error == kErrorServiceNumber) {
        Q_EMIT sigMeetingStart(QString(), MeetingStartType_StartFailed);
        ZeToast::instance()->show(this, tr("暂不支持与特服号共享桌面，请重新输入云会议号或终端号"), ZeToast::Info);
    }
}

void ShareScreenPage::homeStackCurrentIndexChanged(int outStackIndex, int confStackIndex)
{
    if (outStackIndex == 0 && confStackIndex == 1)
        return;
    _ui->number_lineEdit->clear();
    hiddenListView();
}

void ShareScreenPage::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    hiddenListView();
}

void ShareScreenPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        _ui->number_lineEdit->setPlaceholderText(tr("请输入云会议号或终端号"));
    }
    QWidget::changeEvent(event);
}

#include "moc_ShareScreenPage.cpp"
