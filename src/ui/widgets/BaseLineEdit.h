#pragma once

#include <QLineEdit>
#include <QSize>

class ImageButton;
class QHBoxLayout;

/// The line edit of the login, join, host, share and proxy forms: a trailing icon button that
/// clears the text (clear mode, shown while the field has the focus and text) or reports a click
/// (a drop-down field). It reports clicks and focus changes. GUI thread only.
class BaseLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(BaseLineEdit)
public:
    explicit BaseLineEdit(QWidget *parent = nullptr);
    ~BaseLineEdit() override;

    void setIcon(const QString &path);
    void setHoverIcon(const QString &path);
    void setIconSize(const QSize &size);
    void setIconVisible(bool visible);
    void setClearMode(bool on);
    bool isClearMode() const { return _clearMode; }
    void setPaddingRight(int padding);
    void setReadOnly(bool readOnly);
    /// Digits only, at most `maxLength` of them.
    void numberInput(int maxLength);
    /// A read-only field with a down arrow; its owner opens a list on `clicked` and `actionClicked`.
    void createDownArrowView();
    void updateCloseButtonState();
    bool isFocused() const { return _focused; }
    ImageButton *actionButton() const { return _actionButton; }

Q_SIGNALS:
    void actionClicked();
    void clicked();
    void focusIn();
    void focusOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void actionClick();
    void updateCloseButton(const QString &text);

private:
    // The text's right margin, room for the button; the other sides keep what the owner set.
    void _setRightTextMargin(int right);

    ImageButton *_actionButton = nullptr;
    bool _focused = false;
    int _paddingRight = 16;
    QHBoxLayout *_layout = nullptr;
    bool _clearMode = true;
    QSize _iconSize = QSize(16, 16);
};
