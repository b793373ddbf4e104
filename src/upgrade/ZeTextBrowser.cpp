#include "ZeTextBrowser.h"

#include "ui_ZeTextBrowser.h"

#include <QColor>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

const char kScrollBarStyle[] =
    "QScrollBar:vertical{width:16px;background:rgba(230,230,230,1);margin:16px 0px 16px 0px;border:none;}"
    "QScrollBar::handle:vertical{background:rgba(0,0,0,0.2);min-height:60px;}"
    "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,0.4);}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"
    "QScrollBar::sub-line:vertical{height:16px;width:16px;subcontrol-position:top;subcontrol-origin:margin;"
    "border:none;image:url(:/res/Common/scrollBar_up_normal.png);}"
    "QScrollBar::sub-line:vertical:hover{image:url(:/res/Common/scrollBar_up_hover.png);}"
    "QScrollBar::sub-line:vertical:pressed{image:url(:/res/Common/scrollBar_up_pressed.png);}"
    "QScrollBar::add-line:vertical{height:16px;width:16px;subcontrol-position:bottom;subcontrol-origin:margin;"
    "border:none;image:url(:/res/Common/scrollBar_down_normal.png);}"
    "QScrollBar::add-line:vertical:hover{image:url(:/res/Common/scrollBar_down_hover.png);}"
    "QScrollBar::add-line:vertical:pressed{image:url(:/res/Common/scrollBar_down_pressed.png);}";

} // namespace

ZeTextBrowser::ZeTextBrowser(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::ZeTextBrowser)
{
    _ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_Zelicense.qss")));
    setWindowTitle(QStringLiteral("license"));
    auto *shadow = new QGraphicsDropShadowEffect(_ui->trueWidget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#444444")));
    shadow->setBlurRadius(5);
    _ui->trueWidget->setGraphicsEffect(shadow);
    _ui->textBrowser->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kScrollBarStyle));
    _ui->bt_close->setIconSize(QSize(12, 12));
    _ui->bt_close->setIcon(QStringLiteral(":/res/dialog/ic_close.png"));
    _ui->bt_close->setHoverIcon(QStringLiteral(":/res/dialog/ic_close_hover.png"));
}

ZeTextBrowser::~ZeTextBrowser()
{
    delete _ui;
}

void ZeTextBrowser::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    _ui->textBrowser->setPlainText(QString::fromUtf8(file.readAll()));
}

QString ZeTextBrowser::text() const
{
    return _ui->textBrowser->toPlainText();
}

void ZeTextBrowser::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void ZeTextBrowser::on_bt_close_clicked()
{
    close();
}

#include "moc_ZeTextBrowser.cpp"
