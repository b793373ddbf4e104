#pragma once

#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class JoinMeetingNotice;
}

/// A small white notice with an icon and one line of text that hides itself three seconds after it
/// is shown (a link copied, a warning). Without a parent it is a frameless window that stays on top
/// outside the window manager; its owner sizes, places and shows it, and keeps it for reuse.
/// GUI thread only.
class JoinMeetingNotice : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(JoinMeetingNotice)
public:
    enum NoticeIconStyle : int {
        IconWarning = 0,
        IconSuccess = 1,
        IconDisabledFunction = 2,
    };
    Q_ENUM(NoticeIconStyle)
    enum NoticeTextColor : int {
        TextGrey = 0,
        TextRed = 1,
    };
    Q_ENUM(NoticeTextColor)

    explicit JoinMeetingNotice(QWidget *parent = nullptr);
    ~JoinMeetingNotice() override;

    void setNoticeTitle(const QString &text, bool warning);
    void setNoticeTitle(const QString &text);
    void setNotice(const QString &text, NoticeIconStyle icon, NoticeTextColor color);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void _apply(const QString &text, const QString &icon, const QString &textStyle);

    std::unique_ptr<Ui::JoinMeetingNotice> const _ui;
    QTimer *_hideTimer = nullptr; // restarted at every show, so a notice shown again stays its full time
};
