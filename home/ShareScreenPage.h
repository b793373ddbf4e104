#pragma once

#include "MeetingStartType.h"

#include <QSet>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

/// The share-screen page: joins a meeting to share content only. This version has the number
/// field and the share button; it reports a start, and a refusal the bridge reports as call error
/// 1008 or 1009 while that start is under way. It listens to the home window's page changes. GUI
/// thread only.
class ShareScreenPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareScreenPage)
public:
    explicit ShareScreenPage(QWidget *parent = nullptr);
    ~ShareScreenPage() override;

    QSet<QWidget *> includeDragRegionWidgets() const;

Q_SIGNALS:
    void sigMeetingStart(QString meetingNumber, MeetingStartType type);

private:
    void _onShareClicked();

    QLabel *_title = nullptr;
    QLineEdit *_numberEdit = nullptr;
    QPushButton *_shareButton = nullptr;
    QString _startingNumber;
};
