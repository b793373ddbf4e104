#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class QPropertyAnimation;
class QTimer;

/// The white panel with a turning icon that a web view lays over itself while a server page
/// loads. A child of the web view's parent; it follows the parent's size (an event filter on the
/// parent) and the view places it. One turn a second while loading; after a stop the turning ends
/// a second later unless loading starts again meanwhile, so a quick stop and start does not jump.
/// GUI thread only.
class LoadingView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(LoadingView)
    Q_PROPERTY(int rotation READ rotation WRITE setRotation)
public:
    explicit LoadingView(QWidget *parent = nullptr);
    ~LoadingView() override;

    /// Loads the icon from `path` (replacing the current one) and hides the view.
    void setIcon(const QString &path);
    void setIconSize(int width, int height);
    void setIconSize(const QSize &size);

    void startLoading();
    void stopLoading();
    bool isLoading() const;

    int rotation() const { return _rotation; }
    void setRotation(int rotation);

    QPropertyAnimation *animation() const { return _animation.get(); }
    /// The pending delayed stop, null when none is pending.
    QTimer *stopTimer() const { return _stopTimer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int _rotation = 0;
    QPixmap _icon;
    QString _iconPath;
    int _iconWidth = 32;
    int _iconHeight = 32;
    std::unique_ptr<QPropertyAnimation> _animation;
    bool _stopped = false;
    int _centerX = 0;
    int _centerY = 0;
    int _halfIconWidth = 0;
    int _halfIconHeight = 0;
    QTimer *_stopTimer = nullptr;
};
