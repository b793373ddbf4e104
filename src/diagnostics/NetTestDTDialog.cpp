#include "NetTestDTDialog.h"

#include "ImageButton.h"
#include "ui_NetTestDTDialog.h"

#include <QMouseEvent>
#include <QTableWidget>

#include <cmath>
#include <limits>

namespace {

// Added to the inherited window flags: the value of Qt::SubWindow.
constexpr unsigned kDetailWindowBits = 0x12;
// The test probes with a fixed rate; the engine reports no bandwidth figure.
const char kTestBandwidth[] = "2048K";

// The figure without its fraction, toward zero (-1.5 is -1); a value no int holds is pinned to the
// nearest one, and one that is not a number reads as 0.
int wholeFigure(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString withUnit(double value, const QString &unit)
{
    return QString::number(wholeFigure(value)) + unit;
}

} // namespace

NetTestDTDialog::NetTestDTDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui_NetTestDTDialog)
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowFlags(kDetailWindowBits));
    // The title bar keeps the button's words that open it; the window list names what it shows.
    setWindowTitle(tr("网络测试详情"));
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_nettestdt.qss"));
    setAttribute(Qt::WA_TranslucentBackground);
    setBackgroundEnable(true);
    setTitleBar(_ui->title);
    connect(_ui->closeButton, &QPushButton::clicked, this, &NetTestDTDialog::close);
}

NetTestDTDialog::~NetTestDTDialog()
{
    delete _ui;
}

void NetTestDTDialog::setNetTestResult(double rxJitter, double txJitter, double rxLoss, double txLoss,
                                       double rxDisorder, double txDisorder, double rxRtt, double txRtt)
{
    const QString ms = QStringLiteral("ms");
    const QString percent = QStringLiteral("%");
    const QString perMille = QString(QChar(0x2030));
    _ui->lb_bw->setText(QString::fromLatin1(kTestBandwidth));
    _ui->lb_Net->setText(withUnit(rxLoss, percent));
    _ui->lb_Dih->setText(withUnit(rxJitter, ms));
    _ui->lb_Time->setText(withUnit(rxRtt, ms));
    _ui->lb_out->setText(withUnit(rxDisorder, perMille));
    _ui->lb_bw_2->setText(QString::fromLatin1(kTestBandwidth));
    _ui->lb_Net_2->setText(withUnit(txLoss, percent));
    _ui->lb_Dih_2->setText(withUnit(txJitter, ms));
    _ui->lb_Time_2->setText(withUnit(txRtt, ms));
    _ui->lb_out_2->setText(withUnit(txDisorder, perMille));
}

void NetTestDTDialog::changeTableItem(QTableWidget *table, int row, int column, const QString &text)
{
    if (!table)
        return;
    table->setItem(row, column, new QTableWidgetItem(text));
    table->item(row, column)->setTextAlignment(Qt::AlignCenter);
}

void NetTestDTDialog::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void NetTestDTDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
}

void NetTestDTDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_NetTestDTDialog.cpp"
