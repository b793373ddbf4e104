#include "QuitHintDialog.h"

#include "ZeFramelessProbe.h"
#include "ui_QuitHintDialog.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QPainter>
#include <QPen>

namespace {

constexpr int kEdgeWidth = 1;
const QColor kEdgeColor(0xC8, 0xC8, 0xC8);

} // namespace

QuitHintDialog::QuitHintDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::QuitHintDialog)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_RePassword.qss")));
    setWindowTitle(tr("安装结束"));
    _composited = ZeFramelessProbe::current().isCompositionEnabled();
    if (_composited) {
        setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
        shadow->setOffset(0, 0);
        shadow->setColor(QColor(QStringLiteral("#444444")));
        shadow->setBlurRadius(5);
        _ui->trueWidget->setGraphicsEffect(shadow);
    } else {
        // Without a compositing manager the shadow's transparent margin would show black: the
        // window stays opaque and gets a thin edge instead (paintEvent).
        layout()->setContentsMargins(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
    }
    connect(_ui->bt_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QuitHintDialog::~QuitHintDialog()
{
    delete _ui;
}

void QuitHintDialog::paintEvent(QPaintEvent *event)
{
    BaseFramelessDialog::paintEvent(event);
    if (_composited)
        return;
    QPainter painter(this);
    painter.setPen(QPen(kEdgeColor, kEdgeWidth));
    painter.drawRect(rect().adjusted(0, 0, -kEdgeWidth, -kEdgeWidth));
}

void QuitHintDialog::setContentText(const QString &text)
{
    _ui->lb_text->setText(text);
}

QString QuitHintDialog::contentText() const
{
    return _ui->lb_text->text();
}

#include "moc_QuitHintDialog.cpp"
