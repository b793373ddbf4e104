#pragma once

#include "ShareSource.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <utility>

class QTimer;
class ZeShareWindowPictures;

namespace Ui {
class ZeShareSelectionCell;
}

/// One tile of the share picker: a white card with the source's picture above a one-line caption.
/// It shows hover and selection, tells a single click (reported 200 ms after the press) from a
/// double click, and reports the source it shows. The picker's form makes twelve and reuses them
/// for every page. GUI thread only.
class ZeShareSelectionCell : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeShareSelectionCell)
public:
    /// How long a press waits for a second click before it counts as a single click.
    static constexpr int kClickDelayMs = 200;

    explicit ZeShareSelectionCell(QWidget *parent = nullptr);
    ~ZeShareSelectionCell() override;

    /// Shows a source. A tile that already shows the same screen (same name), the same window
    /// (same handle) or the same fixed kind keeps its picture and caption.
    void setSource(const ShareSource &source);
    const ShareSource &source() const { return _source; }
    /// Whether the tile shows `source`; the tile takes the selected look when it does, the normal
    /// look otherwise.
    bool compare(const ShareSource &source);
    /// Takes the selected look and reports the source as a single click, as the picker's automatic
    /// first selection does.
    void select();
    /// The picker window; the picture's rectangle is kept in its coordinates.
    void setTopLevelRenderWidget(QWidget *widget);
    /// Keeps the tile's connection to the picker, dropping the one held before.
    void setConnection(const QMetaObject::Connection &connection);

    bool isSelected() const { return _state == 1; }
    QString caption() const;
    QRect pictureRect() const { return _pictureRect; }
    QTimer *clickTimer() const { return _clickTimer; }
    /// The look now shown: 0 normal, 1 highlight, 2 selected.
    int look() const { return _look; }

    /// The picker's pictures of its windows, read once for all its tiles; without them (a tile on
    /// its own) a window's tile reads its window at each refresh.
    void setWindowPictures(std::shared_ptr<ZeShareWindowPictures> pictures) { _windowPictures = std::move(pictures); }
    /// A window's tile shows the window's picture, or a drawn window where no picture can be read;
    /// other tiles ignore these.
    void refresh();
    void updateThumbnail(const ShareSource &source);
    void updateThrumbil(const ShareSource &source);

Q_SIGNALS:
    void selectedSource(ShareSource source, bool doubleClick);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _onClickTimeout();
    void _setLookSheet(const QString &sheet);
    void _showNormalLook();
    void _showHighlightLook();
    void _showSelectedLook();
    void _unregisterThumbnail();
    void _updatePictureRect();
    void _showScreenPicture();

    std::unique_ptr<Ui::ZeShareSelectionCell> const _ui;
    QPointer<QWidget> _topLevelRenderWidget; // the picker; not owned
    QRect _pictureRect;
    int _state = 0; // 0 normal, 1 selected
    int _look = 0;
    ShareSource _source;
    QTimer *_clickTimer = nullptr;
    QMetaObject::Connection _connection;
    qreal _devicePixelRatio = 1.0;
    std::shared_ptr<ZeShareWindowPictures> _windowPictures; // shared with the picker; may be null
};
