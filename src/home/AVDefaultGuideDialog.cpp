#include "AVDefaultGuideDialog.h"

#include "ZEFL.h"
#include "ui_AVDefaultGuideDialog.h"

#include <QEvent>

AVDefaultGuideDialog::AVDefaultGuideDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::AVDefaultGuideDialog>())
{
    _ui->setupUi(this);
    setBackgroundEnable(true);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_avdefaultguidedialog.qss"));
    setAttribute(Qt::WA_TranslucentBackground);
    setTitleBar(_ui->trueWidget);
    setFramelessAttribute(ZEFL::Moveable, false);
    _ui->lb_subtitle->setText(tr("您可以进入设置 > 视频/音频，配置入会时默认关闭摄像头和麦克风"));
    _ui->bt_close->setIconSize(QSize(12, 12));
    connect(_ui->bt_close, &QPushButton::clicked, this, [this] { Q_EMIT sigGoSetting(false); });
    connect(_ui->bt_cancel, &QPushButton::clicked, this, [this] { Q_EMIT sigGoSetting(false); });
    connect(_ui->bt_gosetting, &QPushButton::clicked, this, [this] {
        Q_EMIT sigGoSetting(true);
        close();
    });
}

AVDefaultGuideDialog::~AVDefaultGuideDialog() = default;

void AVDefaultGuideDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_AVDefaultGuideDialog.cpp"
