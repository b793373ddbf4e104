#include "HomeAvaterWidget.h"

#include "EditUserHeadWidget.h"
#include "FrameLayout.h"
#include "HomeAccount.h"
#include "ProfileWidget.h"
#include "ZeImageView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

const char kDefaultPicture[] = ":/res/home/contact_big.png";

} // namespace

HomeAvaterWidget::HomeAvaterWidget(QWidget *parent)
    : QWidget(parent)
{
    // The frame layout does not install itself: without this the picture and the click area keep
    // their default geometry and a real click on the avatar misses the button.
    auto *layout = new FrameLayout(this, 2 * _ringWidth, 0, 0);
    setLayout(layout);
    _picture = new ZeImageView(this);
    _picture->setObjectName(QStringLiteral("avatarPicture"));
    _picture->enableCircleImage();
    layout->addWidget(_picture);
    updateUserPhoto();
    _clickButton = new QPushButton(this);
    _clickButton->setObjectName(QStringLiteral("avatarButton"));
    _clickButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    layout->addWidget(_clickButton);
    connect(_clickButton, &QPushButton::clicked, this, &HomeAvaterWidget::popupProfileWidget);

    QWidget *grandparent = parentWidget() && parentWidget()->parentWidget()
                               ? parentWidget()->parentWidget()->parentWidget()
                               : nullptr;
    _popup = new ProfileWidget(grandparent ? grandparent : parentWidget());
    _popup->hide();
    connect(_popup, &ProfileWidget::on_edit_user_info_clicked, this, &HomeAvaterWidget::showEditUserInfoDialog);
    connect(_popup, &ProfileWidget::on_profile_create_clicked, this, &HomeAvaterWidget::onProfileCreateClicked);
    connect(_picture, &ZeImageView::sigImageLoadFinished, this, [this] {
        _loaded = true;
        update();
    });
}

HomeAvaterWidget::~HomeAvaterWidget()
{
    qApp->removeEventFilter(this);
    if (_popup) {
        _popup->hide();
        delete _popup;
    }
    if (_editor) {
        if (_editor->isVisible())
            _editor->close();
        delete _editor;
    }
}

void HomeAvaterWidget::popupProfileWidget()
{
    if (!_popup)
        return;
    if (_popup->isHidden()) {
        if (QWidget *bar = parentWidget())
            _popup->move(bar->x() + bar->width() + 2, bar->y() + 24);
        _popup->updateUserInfo();
        _popup->show();
        _popup->raise();
    } else {
        _popup->hide();
    }
}

void HomeAvaterWidget::updateUserPhoto()
{
    _loaded = false;
    const QString picture = HomeAccount::profilePicture();
    _picture->setFailedPixmap(QLatin1String(kDefaultPicture));
    _picture->setUrl(picture.isEmpty() ? QLatin1String(kDefaultPicture) : picture, false, false);
    if (_popup && !_popup->isHidden())
        _popup->updateUserInfo();
    update();
}

void HomeAvaterWidget::showEditUserInfoDialog(const QString &path)
{
    if (!_editor) {
        _editor = new EditUserHeadWidget(window());
        connect(_editor, &EditUserHeadWidget::sig_upload_user_photo_clicked, this, &HomeAvaterWidget::updateUserPhoto);
        if (_popup)
            connect(_editor, &EditUserHeadWidget::sig_upload_user_photo_clicked, _popup,
                    &ProfileWidget::updateUserPhoto);
        connect(_editor, &EditUserHeadWidget::onEditedUserPhotoError, this, &HomeAvaterWidget::onEditedUserPhotoError);
    }
    if (path.isEmpty())
        _editor->onReLoadImage();
    else
        _editor->onLoadImage(path);
    _editor->show();
}

bool HomeAvaterWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || !_popup)
        return QWidget::eventFilter(watched, event);
    if (watched == this || watched == _popup || watched->inherits("QWidgetWindow"))
        return false;
    if (_popup->isHidden())
        return false;
    // An unaccepted press inside the popup travels on to the popup's parent: where it happened
    // decides, not who receives it.
    const QRect popupArea(_popup->mapToGlobal(QPoint(0, 0)), _popup->size());
    if (popupArea.contains(static_cast<QMouseEvent *>(event)->globalPos()))
        return false;
    if (_popup->isShouldIntercept(watched)) {
        _popup->hide();
        return true;
    }
    return false;
}

void HomeAvaterWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.setPen(QPen(Qt::white, _ringWidth));
    if (!_loaded) {
        painter.drawArc(_ringRect, 0, 5760);
    } else {
        painter.setBrush(Qt::white);
        painter.drawEllipse(_ringRect);
    }
}

void HomeAvaterWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const qreal side = qMin(width(), height());
    _ringRect = QRectF(_ringWidth - side / 2, _ringWidth - side / 2, side - 2 * _ringWidth, side - 2 * _ringWidth);
}

void HomeAvaterWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
}

void HomeAvaterWidget::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

#include "moc_HomeAvaterWidget.cpp"
