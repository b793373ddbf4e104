#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "EditUserHeadWidget.h"
#include "ProfileWidget.h"

class QPushButton;
class ZeImageView;

/// The signed-in user's round picture at the top of the home window's module bar. A click opens or
/// closes the profile popup; a press anywhere outside the open popup closes it. The button owns the
/// popup (made at once, hidden) and the avatar editor (made on first use). Its parent must be the
/// module bar: the popup becomes a child of the bar's grandparent, the window's content widget.
/// GUI thread only.
class HomeAvaterWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HomeAvaterWidget)
public:
    explicit HomeAvaterWidget(QWidget *parent = nullptr);
    ~HomeAvaterWidget() override;

    ProfileWidget *profilePopup() const { return _popup; }
    EditUserHeadWidget *editor() const { return _editor; }
    bool isLoaded() const { return _loaded; }
    QRectF ringRect() const { return _ringRect; }

public Q_SLOTS:
    void popupProfileWidget();
    void updateUserPhoto();
    void showEditUserInfoDialog(const QString &path);

Q_SIGNALS:
    void onProfileCreateClicked();
    void onEditedUserPhotoError();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int _ringWidth = 1;
    bool _loaded = false;
    QRectF _ringRect;
    ZeImageView *_picture = nullptr;
    QPushButton *_clickButton = nullptr;
    QPointer<ProfileWidget> _popup;       // deleted by the destructor
    QPointer<EditUserHeadWidget> _editor; // deleted by the destructor
};
