#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

class QEvent;
class QLabel;
class QPoint;
class QShowEvent;

/// The entries of the share toolbar's more menu; the number ends the entry's object name.
enum ShareMoreOption : int {
    ShareMoreOption_Setting = 9,
    ShareMoreOption_Keyboard = 10,
    ShareMoreOption_Hang = 11,
    ShareMoreOption_Chat = 12,
};
Q_DECLARE_METATYPE(ShareMoreOption)

/// The popup of the share toolbar's more button: settings, keypad, hang up and chat, with the
/// unread chat count on the chat entry. A choice hides the popup, then reports. A frameless
/// top-level window the bar makes on first use and closes when it goes. GUI thread only.
class ShareMoreWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareMoreWidget)
public:
    explicit ShareMoreWidget(QWidget *parent = nullptr);
    ~ShareMoreWidget() override;

    /// Moves the popup to `position` (global) and shows it.
    void showWithAnchor(const QPoint &position);
    /// Greys or restores an entry's look; a greyed entry still reports.
    void setEnable(ShareMoreOption option, bool enabled);
    void updateMessageNumber(unsigned int count);

    QLabel *badge() const { return _contentLabel; }

Q_SIGNALS:
    void click(ShareMoreOption option);

protected:
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void _clickButton();
    void _adjustContentLabel();

    QLabel *_contentLabel = nullptr; // the count badge; transparent at 0, never hidden
    QString _contentText;
};
