#include "HostMeetingPage.h"

#include "CompereWindow.h"
#include "HostMeetingItem.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ui_HostMeetingPage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QListView>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

constexpr int kListHeight = 182;
constexpr int kNameWidth = 410;
constexpr int kRecordRole = Qt::UserRole + 1;

QString ownRoomNumber()
{
    return OrvaSdkAdaptor::getInstance()->userInfoCopy().meetingRoomNumber;
}

QString ownRoomName()
{
    return OrvaSdkAdaptor::getInstance()->userInfoCopy().meetingRoomName;
}

} // namespace

HostMeetingPage::HostMeetingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(std::make_unique<Ui::HostMeetingPage>())
{
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_conf_hostmeeting.qss")));
    _ui->setupUi(this);
    clearData();
    qRegisterMetaType<OrvaSDK::ZeCloudMeetingRoomResult>("ZeCloudMeetingRoomResult");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigCallHistory, this, &HostMeetingPage::onCallHistoryCallback);
    onCallHistoryCallback(bridge->currentCallHestoryList());
    connect(_ui->number_input, &QLineEdit::textChanged, this, &HostMeetingPage::onTextChanged);
    connect(_ui->input_host_btn, &QPushButton::clicked, this, &HostMeetingPage::onHostMeeting);
    connect(_ui->list_host_btn, &QPushButton::clicked, this, &HostMeetingPage::onHostMineMeeting);
    connect(bridge, &OrvaSdkAdaptor::sigMeetingRoomConfig, this, &HostMeetingPage::onConfConfigJson);
    onUpdateUserProfile();
    refreshMeetingnNumber();
    _ui->historyBtn->setIconSize(QSize(12, 12));
    _setArrow(false);
}

HostMeetingPage::~HostMeetingPage()
{
    delete _compereWindow.data();
}

QSet<QWidget *> HostMeetingPage::includeDragRegionWidgets() const
{
    return {_ui->title_label};
}

// The host console

bool HostMeetingPage::isCompereWindowVisible() const
{
    return _compereWindow && _compereWindow->isVisible();
}

void HostMeetingPage::hideAndResetCompereWindow()
{
    if (!_compereWindow)
        return;
    CompereWindow *window = _compereWindow;
    _compereWindow = nullptr;
    window->hide();
    window->reset();
    window->deleteLater();
}

void HostMeetingPage::destroyCompereWindow()
{
    if (!_compereWindow)
        return;
    CompereWindow *window = _compereWindow;
    _compereWindow = nullptr;
    window->close();
    window->deleteLater();
}

void HostMeetingPage::hideCompereWindow()
{
    if (_compereWindow)
        _compereWindow->hide();
}

CompereWindow *HostMeetingPage::getCompereWindow() const
{
    return _compereWindow;
}

void HostMeetingPage::openCompereWindow(const QString &title, const QString &url)
{
    destroyCompereWindow();
    _compereWindow = new CompereWindow(nullptr);
    _compereWindow->loadCompere(title, url, false);
}

void HostMeetingPage::_requestHostUrl(const QString &number)
{
    _pendingNumber = number;
    _requestPending = true;
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigHostMeetingUrl, this, &HostMeetingPage::onHostMeetingUrl,
            Qt::UniqueConnection);
    OrvaSdkAdaptor::getInstance()->getHostMeetingUrl(number);
}

void HostMeetingPage::onHostMineMeeting()
{
    _requestHostUrl(ownRoomNumber());
}

void HostMeetingPage::onHostMeeting()
{
    const QString number = _ui->number_input->text();
    if (number.isEmpty())
        return;
    _requestHostUrl(number);
}

void HostMeetingPage::onHostMeetingUrl(const QString &url, const QString &mdisplayName)
{
    if (!_requestPending) {
        UILogImpl("UI", 2, "%s: no request of this page waits, ignored", "HostMeetingPage::onHostMeetingUrl");
        return;
    }
    disconnect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigHostMeetingUrl, this,
               &HostMeetingPage::onHostMeetingUrl);
    _requestPending = false;
    const QString requested = _pendingNumber;
    _pendingNumber.clear();
    if (url.isEmpty()) {
        ZeToast::instance()->show(this, tr("云会议号输入有误，请核对后重新输入"), ZeToast::Info);
        return;
    }
    const QString own = ownRoomNumber();
    QString name;
    QString number;
    const ZeCallRecord picked =
        _listView ? _listView->currentIndex().data(kRecordRole).value<ZeCallRecord>() : ZeCallRecord();
    if (!own.isEmpty() && requested == own) {
        name = ownRoomName();
        number = own;
    } else if (!picked.number.isEmpty() && picked.number == requested) {
        name = picked.displayName;
        number = picked.number;
    } else {
        name = mdisplayName;
        number = requested;
    }
    openCompereWindow(QStringLiteral("%1(%2)").arg(name, number), url);
}

// Own room labels

void HostMeetingPage::onUpdateUserProfile()
{
    _ui->self_conf_name->setText(
        QFontMetrics(_ui->self_conf_name->font()).elidedText(ownRoomName(), Qt::ElideRight, kNameWidth));
}

void HostMeetingPage::refreshMeetingnNumber()
{
    _ui->self_conf_num->setText(ownRoomNumber());
}

void HostMeetingPage::onConfConfigJson(const OrvaSDK::ZeCloudMeetingRoomResult &)
{
    onUpdateUserProfile();
}

// The drop-down of recent calls

void HostMeetingPage::clearData()
{
    if (!_historyModel) {
        _historyModel = new QStandardItemModel(this);
        _filterModel = new QSortFilterProxyModel(listView());
        _filterModel->setSourceModel(_historyModel);
        _filterModel->setFilterCaseSensitivity(Qt::CaseSensitive);
        _listView->setModel(_filterModel);
    }
    _filterModel->setFilterFixedString(QString());
    _historyModel->clear();
}

void HostMeetingPage::onCallHistoryCallback(const QList<ZeCallRecord> &records)
{
    clearData();
    for (const ZeCallRecord &record : records) {
        auto *item = new QStandardItem(record.displayName + record.number);
        item->setData(QVariant::fromValue(record), kRecordRole);
        item->setEditable(false);
        _historyModel->appendRow(item);
    }
}

QListView *HostMeetingPage::listView()
{
    if (_listView)
        return _listView;
    _listView = new QListView(this);
    _listView->setObjectName(QStringLiteral("hostHistoryList"));
    _listView->setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_host_listview.qss")));
    _listView->setSelectionMode(QAbstractItemView::SingleSelection);
    _delegate = new HostMeetingItem(_listView);
    _listView->setItemDelegate(_delegate);
    _listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _listView->viewport()->setAttribute(Qt::WA_Hover);
    _listView->setMouseTracking(true);
    auto *shadow = new QGraphicsDropShadowEffect(_listView);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 66));
    _listView->setGraphicsEffect(shadow);
    _listView->hide();
    _ui->historyBtn->setChecked(false);
    connect(_listView, &QListView::clicked, this, &HostMeetingPage::onListViewDidClicked);
    connect(_ui->historyBtn, &QPushButton::clicked, this, &HostMeetingPage::setListViewVisible);
    return _listView;
}

void HostMeetingPage::_setArrow(bool up)
{
    _ui->historyBtn->setIcon(up ? QStringLiteral(":/res/home/ic_arrow_up.png")
                                : QStringLiteral(":/res/home/ic_arrow_down.png"));
    _ui->historyBtn->setHoverIcon(up ? QStringLiteral(":/res/home/ic_arrow_up_hover.png")
                                     : QStringLiteral(":/res/home/ic_arrow_down_hover.png"));
}

void HostMeetingPage::setListViewVisible(bool visible)
{
    if (_ui->historyBtn->isChecked() != visible)
        _ui->historyBtn->setChecked(visible);
    QListView *list = listView();
    if (visible == list->isVisible())
        return;
    if (visible && _filterModel && _filterModel->rowCount() > 0) {
        QWidget *input = _ui->inputView;
        const QSize size(input->width(), kListHeight);
        list->setMaximumSize(size);
        list->resize(size);
        list->move(input->mapTo(this, QPoint(input->geometry().left(), input->geometry().bottom() + 4)));
        list->show();
        list->raise();
        _setArrow(true);
        return;
    }
    list->hide();
    _setArrow(false);
}

void HostMeetingPage::onTextChanged(const QString &arg)
{
    if (!_filterModel)
        return;
    const int before = _filterModel->rowCount();
    _delegate->searchText(arg);
    // A fixed string: "*" and "." in a number are themselves, as the highlighting takes them.
    _filterModel->setFilterFixedString(arg);
    setListViewVisible(_filterModel->rowCount() > 0);
    if (_filterModel->rowCount() == before)
        _listView->viewport()->update();
}

void HostMeetingPage::onListViewDidClicked(const QModelIndex &index)
{
    const ZeCallRecord record = index.data(kRecordRole).value<ZeCallRecord>();
    _ui->number_input->setText(record.number);
    _filterModel->setFilterFixedString(QString());
    setListViewVisible(false);
}

// Events

void HostMeetingPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setListViewVisible(false);
}

void HostMeetingPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    setListViewVisible(false);
    refreshMeetingnNumber();
}

void HostMeetingPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _ui->number_input->clear();
    if (_filterModel)
        _filterModel->setFilterFixedString(QString());
    setListViewVisible(false);
}

void HostMeetingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        onUpdateUserProfile();
        refreshMeetingnNumber();
    }
    QWidget::changeEvent(event);
}

#include "moc_HostMeetingPage.cpp"
