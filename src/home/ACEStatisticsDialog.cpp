#include "ACEStatisticsDialog.h"

#include "ui_ACEStatisticsDialog.h"

ACEStatisticsDialog::ACEStatisticsDialog(QWidget *parent, const QString &dataFolder)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::ACEStatisticsDialog>())
{
    _ui->setupUi(this);
    setWindowTitle(tr("Aec 调试开关窗口"));
    _ui->closeButton->setIcon(QStringLiteral(":/res/login/login_close.png"));
    _ui->closeButton->setHoverIcon(QStringLiteral(":/res/login/login_close_hover.png"));
    _ui->closeButton->setIconSize(QSize(12, 12));
    _ui->textEdit->setTextColor(QColor(QStringLiteral("red")));
    _ui->textEdit->setEnabled(false);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    const QStringList notice{
        tr("调试AEC用户须知:"),
        tr("1.本窗口作为音频调试使用;"),
        tr("2.打开调试开关之后，将会在通话过程中生成调试文件（保存路径：%1）"),
        tr("3.本文件不会自动上传；如果用户有音频方面问题，可以打开调试开关进行通话，通话结束之后把调试"
           "文件发送给Vemora科技的研发人员；"),
        tr("4.APP关闭之后，调试开关自动关闭，无需用户再次打开调试窗口关闭调试。"),
    };
    _ui->textEdit->setText(notice.join(QLatin1Char('\n')).arg(dataFolder + QStringLiteral("/AEDumper")));
    connect(_ui->sureButton, &QPushButton::clicked, this, [this] {
        if (_ui->checkBox->isChecked())
            Q_EMIT sigEnableAudioDump();
        close();
    });
    connect(_ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

ACEStatisticsDialog::~ACEStatisticsDialog() = default;

#include "moc_ACEStatisticsDialog.cpp"
