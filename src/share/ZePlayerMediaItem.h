#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

/// One row of the media player's playlist: the file name and a clear button that shows while the
/// mouse is over the row. The current file's row is marked with a leading dot in the accent colour,
/// and keeps that look under the mouse. Made without parent; the playlist table owns it once it is
/// set into its cell. GUI thread only.
class ZePlayerMediaItem : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZePlayerMediaItem)
public:
    enum ItemState {
        Normal = 0,
        Hovered = 1,
        Current = 2,
    };

    explicit ZePlayerMediaItem(const QString &name);
    ~ZePlayerMediaItem() override;

    void updateItemState(ItemState state);
    ItemState itemState() const { return _state; }
    QString displayName() const { return _name; }
    QLabel *titleLabel() const { return _titleLabel; }
    QPushButton *clearButton() const { return _clearBtn; }

Q_SIGNALS:
    void deleteMedia(ZePlayerMediaItem *item);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private Q_SLOTS:
    void on_clearBtn_pressed();

private:
    QHBoxLayout *_rowLayout = nullptr;
    QWidget *_contentWidget = nullptr;
    QLabel *_titleLabel = nullptr;
    QPushButton *_clearBtn = nullptr;
    ItemState _state = Normal;
    QString _name;
    QString _currentName; // the name with the current file's mark
};
