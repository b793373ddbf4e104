#pragma once

#include <QWidget>

class QLabel;

/// The number badge a share toolbar button carries: a red pill with a white count on the more
/// button (kind 1, the unread chat count), a transparent badge with small text on the others.
/// Made by its button as a child on first need; the button places and shows it. GUI thread only.
class ShareReminder : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareReminder)
public:
    /// `kind` is the owning button's STBType.
    ShareReminder(QWidget *parent, int kind);
    ~ShareReminder() override;

    /// The text turns 30 % white while the owning button is disabled; the count stays.
    void updateEnable(bool enabled);
    /// Shows `count` ("···" above 99) and sizes the badge to its text.
    void updateNumber(unsigned int count);

    int kind() const { return _kind; }
    bool isBadgeEnabled() const { return _enabled; }
    QLabel *label() const { return _label; }
    QWidget *inner() const { return _inner; }

private:
    QWidget *_inner = nullptr;  // "widget", the pill
    QLabel *_label = nullptr;   // "label", the count
    int _kind = 0;
    bool _enabled = true;
};
