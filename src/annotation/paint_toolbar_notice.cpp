#include "paint_toolbar_notice.h"

#include "ui_paint_toolbar_notice.h"

#include <QEvent>

paint_toolbar_notice::paint_toolbar_notice(int mode, QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::paint_toolbar_notice)
    , _mode(mode)
{
    _ui->setupUi(this);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_whiteboard_clear.qss"));
    setTitleBar(_ui->widget);
    _ui->bt_close->setIcon(QStringLiteral(":/res/AnnotationBoard/notice_close.png"));
    _ui->bt_close->setHoverIcon(QStringLiteral(":/res/AnnotationBoard/notice_close_hover.png"));
    // The close button keeps its picture's square at the bar's right end, however wide the dialog
    // grows for a language's question; the question keeps as far from the right edge as its
    // indent keeps it from the left.
    _ui->bt_close->setFixedSize(24, 24);
    _ui->label_2->setContentsMargins(0, 0, _ui->label_2->indent(), 0);
    connect(_ui->bt_close, &QAbstractButton::clicked, this, [this] {
        Q_EMIT sigClosed();
        close();
    });
    _retranslate();
}

paint_toolbar_notice::~paint_toolbar_notice()
{
    delete _ui;
}

void paint_toolbar_notice::setWhiteboardEnabled(bool enabled)
{
    _whiteboardEnabled = enabled;
    _retranslate();
}

void paint_toolbar_notice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    BaseFramelessDialog::changeEvent(event);
}

void paint_toolbar_notice::on_pushButton_clicked()
{
    switch (_mode) {
    case CloseWhiteboard:
        // Without the right the question only informs; nothing may reach the whiteboard.
        if (_whiteboardEnabled)
            Q_EMIT closeWhiteboard();
        break;
    case ClearWhiteboard:
        Q_EMIT clearDraw();
        break;
    case ClearAnnotation:
        Q_EMIT clearAnnotation(true);
        break;
    default:
        break;
    }
    close();
}

void paint_toolbar_notice::on_pushButton_2_clicked()
{
    if (_mode == ClearAnnotation)
        Q_EMIT clearAnnotation(false);
    Q_EMIT sigClosed();
    close();
}

void paint_toolbar_notice::_retranslate()
{
    QString heading;
    QString message;
    switch (_mode) {
    case CloseWhiteboard:
        heading = tr("关闭白板");
        message = _whiteboardEnabled ? tr("关闭白板将会使通话中的所有人退出白板功能") : tr("您没有权限关闭白板");
        break;
    case ClearAnnotation:
        heading = tr("清除提示");
        message = tr("您将清除所有人的标注内容，请确认是否继续？");
        break;
    default: // mode 2 and anything unknown
        heading = tr("清除白板");
        message = tr("    确定清除白板中的所有内容？");
        break;
    }
    _ui->label->setText(heading);
    // Named by its question's heading, as the window list shows it.
    setWindowTitle(heading);
    _ui->label_2->setText(message);
    _ui->pushButton_2->setText(tr("取消"));
    _ui->pushButton->setText(tr("确定"));
    _ui->pushButton_2->setVisible(_mode != CloseWhiteboard || _whiteboardEnabled);
}

#include "moc_paint_toolbar_notice.cpp"
