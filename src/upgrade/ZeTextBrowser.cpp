#include "ZeTextBrowser.h"

#include "ui_ZeTextBrowser.h"

#include <QColor>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <QTextBrowser>

namespace {

// A text whose lines reach this length was wrapped for a terminal.
constexpr int kTerminalWrapColumns = 60;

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
    setWindowTitle(tr("开源许可证"));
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

QString ZeTextBrowser::reflowed(const QString &text)
{
    // A licence text comes wrapped for a terminal's 80 columns; the viewer wraps again at its own
    // width, which left every line's last words alone on a line of their own. A line that reaches
    // near the text's wrap column is joined with the next one of its paragraph (not blank, not
    // indented further, as a centred heading is), so the viewer wraps each paragraph once. Short
    // texts and short lines are kept as they are.
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, line.trimmed().isEmpty() ? 0 : line.size());
    if (widest < kTerminalWrapColumns)
        return text;
    const auto indentOf = [](const QString &line) {
        int indent = 0;
        while (indent < line.size() && line.at(indent) == QLatin1Char(' '))
            ++indent;
        return indent;
    };
    QStringList joined;
    QString previous;
    for (const QString &line : lines) {
        const bool continues = !joined.isEmpty() && !previous.trimmed().isEmpty() && !line.trimmed().isEmpty()
                               && previous.size() * 3 >= widest * 2 && indentOf(line) <= indentOf(previous);
        if (continues)
            joined.last() += QLatin1Char(' ') + line.trimmed();
        else
            joined.append(line);
        previous = line;
    }
    return joined.join(QLatin1Char('\n'));
}

void ZeTextBrowser::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    _ui->textBrowser->setPlainText(reflowed(QString::fromUtf8(file.readAll())));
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
