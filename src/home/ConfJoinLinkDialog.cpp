#include "ConfJoinLinkDialog.h"

#include "ui_ConfJoinLinkDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>

ConfJoinLinkDialog::ConfJoinLinkDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::ConfJoinLinkDialog>())
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_confjoinlink.qss"));
    setWindowTitle(tr("入会链接邀请"));
    _ui->bt_close->setIconSize(QSize(12, 12));
    setTitleBar(_ui->trueWidget);
    setBackgroundEnable(true);
    connect(_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(_ui->bt_copy, &QPushButton::clicked, this, &ConfJoinLinkDialog::onCopyClicked);
}

ConfJoinLinkDialog::~ConfJoinLinkDialog() = default;

void ConfJoinLinkDialog::setLink(const QString &link)
{
    _ui->lb_link->setText(link);
}

void ConfJoinLinkDialog::onCopyClicked()
{
    QApplication::clipboard()->setText(_ui->lb_link->text(), QClipboard::Clipboard);
    close();
    Q_EMIT sigCloseDialog();
}

void ConfJoinLinkDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The link label holds data, not a form text, so it survives the form's translation.
        const QString link = _ui->lb_link->text();
        _ui->retranslateUi(this);
        _ui->lb_link->setText(link);
        setWindowTitle(tr("入会链接邀请"));
    }
    BaseFramelessDialog::changeEvent(event);
}

void ConfJoinLinkDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The dialog does not move with the mouse while its backdrop is up.
    Q_UNUSED(event)
}

#include "moc_ConfJoinLinkDialog.cpp"
