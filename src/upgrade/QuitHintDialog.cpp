#include "QuitHintDialog.h"

#include "ui_QuitHintDialog.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>

QuitHintDialog::QuitHintDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::QuitHintDialog)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_RePassword.qss")));
    setWindowTitle(tr("确认"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#444444")));
    shadow->setBlurRadius(5);
    _ui->trueWidget->setGraphicsEffect(shadow);
    connect(_ui->bt_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QuitHintDialog::~QuitHintDialog()
{
    delete _ui;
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
