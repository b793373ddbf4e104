#include "ConfJoinLinkDialog.h"

#include "ui_ConfJoinLinkDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>

namespace {

// The link box's height in the form: two lines of a long link fit it.
constexpr int kLinkBoxHeight = 49;

// `link` with a zero-width space after each of the marks a link may break after, so that a label
// wraps it there: a link has no blanks a line could break at.
QString breakableLink(const QString &link)
{
    static const QString marks = QStringLiteral("/.?&=#");
    QString text;
    text.reserve(link.size() * 2);
    for (int i = 0; i < link.size(); ++i) {
        text += link.at(i);
        // Not inside the "//" after the scheme.
        const bool doubled = link.at(i) == QLatin1Char('/') && i + 1 < link.size() && link.at(i + 1) == QLatin1Char('/');
        if (marks.contains(link.at(i)) && !doubled)
            text += QChar(0x200B);
    }
    return text;
}

} // namespace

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
    // The link's box has the dialog's fixed width: a longer link breaks into lines after its
    // slashes, dots and query marks, never inside a name or a number, and the box grows by what
    // its lines lack only where its fixed height cannot hold them. The copy takes the link as is.
    QLabel *label = _ui->lb_link;
    label->ensurePolished();
    label->setWordWrap(true);
    label->setText(breakableLink(_link));
    label->setToolTip(QString());
    const QMargins outer = _ui->verticalLayout->contentsMargins();
    const QMargins inner = _ui->horizontalLayout_2->contentsMargins();
    const int room = minimumWidth() - outer.left() - outer.right() - inner.left() - inner.right();
    const int needed = label->heightForWidth(room) + inner.top() + inner.bottom();
    _ui->widget_link->setFixedHeight(qMax(kLinkBoxHeight, needed));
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
