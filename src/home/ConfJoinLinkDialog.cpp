#include "ConfJoinLinkDialog.h"

#include "ui_ConfJoinLinkDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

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
    _link = link;
    _showLink();
}

void ConfJoinLinkDialog::_showLink()
{
    // The link's box has the dialog's fixed width: a longer link is shortened in its middle, whole
    // in the tooltip, and copied whole.
    QLabel *label = _ui->lb_link;
    label->ensurePolished();
    const QMargins outer = _ui->verticalLayout->contentsMargins();
    const QMargins inner = _ui->horizontalLayout_2->contentsMargins();
    const int room = minimumWidth() - outer.left() - outer.right() - inner.left() - inner.right();
    const QString shown = label->fontMetrics().elidedText(_link, Qt::ElideMiddle, room);
    label->setText(shown);
    label->setToolTip(shown == _link ? QString() : _link);
}

void ConfJoinLinkDialog::onCopyClicked()
{
    QApplication::clipboard()->setText(_link, QClipboard::Clipboard);
    close();
    Q_EMIT sigCloseDialog();
}

void ConfJoinLinkDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The link label holds data, not a form text, so it survives the form's translation.
        _ui->retranslateUi(this);
        _showLink();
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
