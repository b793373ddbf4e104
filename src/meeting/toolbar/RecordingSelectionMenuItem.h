#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

/// One item of the recording menu: a title and a small recording icon on a panel that lights up
/// under the mouse. A left press and release on it report a click. GUI thread only.
class RecordingSelectionMenuItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordingSelectionMenuItem)
public:
    enum TitleColor {
        TitleColorNormal = 0,
        TitleColorDisabled = 1,
    };
    static const QString RecordingMenuItemTitleKey;
    static const QString RecordingMenuItemTitleColorKey;
    static const QString RecordingMenuItemIconVisibilityKey;

    RecordingSelectionMenuItem(QWidget *parent, const QString &title, bool iconVisible);
    ~RecordingSelectionMenuItem() override;

    void setTitle(const QString &title);
    QString title() const { return _title; }
    void setTitleColor(TitleColor color);
    void setIconVisible(bool visible);
    bool isIconVisible() const { return _isIconVisible; }
    /// The width the title and icon need in one line, with the panel's margins.
    QSize getMenuItemSizeHint() const;

Q_SIGNALS:
    void sigMenuItemDidClicked(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *_containerWidget = nullptr;
    QHBoxLayout *_containerLayout = nullptr;
    QLabel *_labelTitle = nullptr;
    QLabel *_labelIcon = nullptr;
    QString _title;
    bool _isIconVisible = false;
    bool _isPressed = false;
};
