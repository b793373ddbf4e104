#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

/// The start page: starts a meeting in the user's own cloud meeting room. This version shows the
/// room number and the start button; the invitation dialogs come with the full page. It never
/// places a call: the home window does, on `sigMeetingStart`. GUI thread only.
class StartMeetingPage : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(StartMeetingPage)
public:
    explicit StartMeetingPage(QWidget *parent = nullptr);
    ~StartMeetingPage() override;

    void setMainWidget(QWidget *mainWidget);
    void setMeetingNum(const QString &number);
    QString meetingNum() const { return _number; }
    /// The own room's configuration for the invitation texts, in the home window's order.
    void setConfConfig(const QString &roomText, const QString &text2, const QString &text6, const QString &number,
                       const QString &password, const QString &text4, const QString &text5, const QString &text7);
    QStringList confConfig() const { return _confConfig; }
    void closeDialog();
    QSet<QWidget *> includeDragRegionWidgets() const;

Q_SIGNALS:
    void sigMeetingStart(QString callNumber);
    void sigJoinLink(QString shareUrl);
    void sigJoinText();

private:
    QWidget *_mainWidget = nullptr;
    QLabel *_title = nullptr;
    QLabel *_numberLabel = nullptr;
    QPushButton *_startButton = nullptr;
    QString _number;
    QStringList _confConfig;
};
