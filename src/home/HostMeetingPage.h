#pragma once

#include "BasePagerWidget.h"
#include "ZeCallRecord.h"
#include "ZeEngineMetaTypes.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class CompereWindow;
class HostMeetingItem;
class QListView;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace Ui {
class HostMeetingPage;
}

/// The host page of the meetings stack: the user's own cloud meeting room with its host button,
/// and a field (with a drop-down of recent calls) to host any other room. Hosting places no call:
/// the page asks the bridge for the room's host-console address and opens the host console
/// (`CompereWindow`) on it. The page owns that window, which has no parent; the home window asks
/// the page about it and hides, hands on or destroys it around meetings. GUI thread only.
class HostMeetingPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HostMeetingPage)
public:
    explicit HostMeetingPage(QWidget *parent = nullptr);
    ~HostMeetingPage() override;

    void refreshMeetingnNumber();
    bool isCompereWindowVisible() const;
    void hideAndResetCompereWindow();
    void destroyCompereWindow();
    void hideCompereWindow();
    CompereWindow *getCompereWindow() const;
    QSet<QWidget *> includeDragRegionWidgets() const;

    void onPagerStateChanged(bool) override {}

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onTextChanged(const QString &arg);
    void onListViewDidClicked(const QModelIndex &index);
    void onHostMeeting();
    void onHostMineMeeting();
    void onUpdateUserProfile();
    void onHostMeetingUrl(const QString &url, const QString &mdisplayName);
    void onConfConfigJson(const OrvaSDK::ZeCloudMeetingRoomResult &result);
    void onCallHistoryCallback(const QList<ZeCallRecord> &records);

private:
    void openCompereWindow(const QString &title, const QString &url);
    QListView *listView();
    void setListViewVisible(bool visible);
    void clearData();
    void _requestHostUrl(const QString &number);
    void _setArrow(bool up);

    std::unique_ptr<Ui::HostMeetingPage> _ui;
    QPointer<CompereWindow> _compereWindow;        // no parent; deleted by this page
    QStandardItemModel *_historyModel = nullptr;   // child of the page
    QSortFilterProxyModel *_filterModel = nullptr; // child of the list
    QListView *_listView = nullptr;                // child of the page, made on first use
    HostMeetingItem *_delegate = nullptr;          // child of the list
    // The number of the one host-console request this page waits for; replies without one are
    // another window's.
    QString _pendingNumber;
    bool _requestPending = false;
};
