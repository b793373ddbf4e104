#include "FirstVideoDialog.h"

#include "UIConfig.h"
#include "ui_FirstVideoDialog.h"

#include <QGraphicsDropShadowEffect>

FirstVideoDialog::FirstVideoDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::FirstVideoDialog>())
{
    _ui->setupUi(this);
    setWindowTitle(UIConfig::getInstance()->getAppName());
    resize(440, 234);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_firstvideodialog.qss")));
    setModal(true);
    setAttribute(Qt::WA_TranslucentBackground);
    _ui->label->setScaledContents(true);
    _ui->bt_close->setIconSize(QSize(12, 12));
    auto *shadow = new QGraphicsDropShadowEffect(_ui->container);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 0x4D));
    shadow->setBlurRadius(5);
    _ui->container->setGraphicsEffect(shadow);
    connect(_ui->bt_close, &QPushButton::clicked, this, [this] {
        Q_EMIT sigCall188(true);
        done(1);
    });
    connect(_ui->bt_call188, &QPushButton::clicked, this, [this] {
        Q_EMIT sigCall188(false);
        done(1);
    });
}

FirstVideoDialog::~FirstVideoDialog() = default;

#include "moc_FirstVideoDialog.cpp"
