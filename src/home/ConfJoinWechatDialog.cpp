#include "ConfJoinWechatDialog.h"

#include "ui_ConfJoinWechatDialog.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <qrencode.h>

namespace {

// The smallest symbol version tried; the library moves to a larger one when the text needs it.
constexpr int kMinimumVersion = 2;
// Pixels per module before the picture is scaled to the label.
constexpr int kModuleScale = 10;

} // namespace

ConfJoinWechatDialog::ConfJoinWechatDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::confJoinWechatDialog>())
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_ConfJoinWeChatDialog.qss"));
    setWindowTitle(tr("微信邀请"));
    _ui->bt_close->setIconSize(QSize(12, 12));
    setTitleBar(this);
    setBackgroundEnable(true);
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
}

ConfJoinWechatDialog::~ConfJoinWechatDialog() = default;

void ConfJoinWechatDialog::setUrl(const QString &url)
{
    _url = url;
    QPixmap picture;
    GernerateQRCode(url, picture, kModuleScale);
    if (picture.isNull()) {
        _ui->label_2->clear();
        return;
    }
    _ui->label_2->setPixmap(picture.scaled(_ui->label_2->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ConfJoinWechatDialog::GernerateQRCode(const QString &text, QPixmap &out, int scale)
{
    if (text.isEmpty() || scale < 1)
        return;
    const QByteArray bytes = text.toUtf8();
    QRcode *code = QRcode_encodeString(bytes.constData(), kMinimumVersion, QR_ECLEVEL_Q, QR_MODE_8, 1);
    if (!code)
        return;
    const int modules = code->width < 1 ? 1 : code->width;
    const int side = modules * scale;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, side, side);
    painter.setBrush(Qt::black);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            if (code->data[row * modules + column] & 0x01)
                painter.drawRect(column * scale, row * scale, scale, scale);
        }
    }
    painter.end();
    out = QPixmap::fromImage(image);
    QRcode_free(code);
}

void ConfJoinWechatDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The dialog does not move with the mouse while its backdrop is up.
    Q_UNUSED(event)
}

void ConfJoinWechatDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    setUrl(_url);
}

void ConfJoinWechatDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->lb_title1->setText(tr("微信邀请"));
        _ui->lb_note->setText(tr("微信扫描二维码，邀请朋友一键入会"));
    }
    QWidget::changeEvent(event);
}

#include "moc_ConfJoinWechatDialog.cpp"
