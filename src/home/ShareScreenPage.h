#pragma once

#include "BasePagerWidget.h"
#include "MeetingStartType.h"
#include "RecentMeetingInfo.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class QListView;
class QModelIndex;
class QStandardItemModel;
struct ZeCallRecord;

namespace Ui {
class ShareScreenPage;
}

/// The share-screen page: shares the screen with a meeting room or terminal without joining with
/// audio and video. The number is typed or picked from a drop-down of recent numbers. The page
/// places no call: it emits (number, start) and the home window starts the share-only meeting; when
/// the bridge then refuses the number as a mobile (1008) or special-service number (1009), it emits
/// ("", failed) and explains why. Its parent must be the home window, whose page changes it
/// follows. GUI thread only.
class ShareScreenPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareScreenPage)
public:
    explicit ShareScreenPage(QWidget *parent = nullptr);
    ~ShareScreenPage() override;

    void onPagerStateChanged(bool) override {}
    QSet<QWidget *> includeDragRegionWidgets() const;
    /// The last text of the number field; the drop-down's delegate colours it.
    QString searchText() const { return _searchText; }

Q_SIGNALS:
    void sigMeetingStart(QString meetingNumber, MeetingStartType type);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void onCallError(int error);
    void onCallHistoryCallback(const QList<ZeCallRecord> &records);
    void homeStackCurrentIndexChanged(int outStackIndex, int confStackIndex);
    void textChanged(const QString &text);
    void on_arrow_buttton_clicked();

private:
    void hiddenListView();
    void showListView(QStandardItemModel *model);
    void listViewClick(const QModelIndex &index);
    void _setArrow(bool up);
    QStandardItemModel *_newModel();
    void _addRow(QStandardItemModel *model, const RecentMeetingInfo &info);

    std::unique_ptr<Ui::ShareScreenPage> _ui;
    QString _searchText;
    QList<RecentMeetingInfo> _recent;
    QPointer<QListView> _listView;                // child of the page while the drop-down is open
    QPointer<QStandardItemModel> _listModel;      // child of the open list
    QMetaObject::Connection _callErrorConnection; // one listening at a time, from a start to its first error
};
