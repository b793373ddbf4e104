#include "NetTestDialog.h"

#include "ImageButton.h"
#include "ZeTools.h"
#include "ui_NetTestDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kSpinIntervalMs = 15;
constexpr int kSpinStepDegrees = 5;
constexpr int kSpinFullTurn = 359;
constexpr int kProgressIntervalMs = 1000;
// The real test ends within seconds; after two minutes without an answer it is taken as lost.
constexpr int kNoAnswerTicks = 120;
constexpr int kTestingPage = 0;
constexpr int kResultPage = 1;
constexpr int kErrorPage = 2;
// The result page's two columns: 70 px at either side and 83 px between them, each at least as
// wide as its 98 px icon.
constexpr int kColumnMargin = 70;
constexpr int kColumnGap = 83;
constexpr int kIconWidth = 98;
// Added to the inherited window flags: the value of Qt::SubWindow.
constexpr unsigned kNetTestWindowBits = 0x12;

// Every dialog turns the same picture on from where the last one stopped.
int g_spinAngle = 0;

// The estimated percentage after `n` seconds: quick at first, slower towards the end, never 100.
int estimatedPercent(int n)
{
    double p = 99;
    if (n <= 20)
        p = 3.5 * n;
    else if (n <= 30)
        p = 70 + (n - 20);
    else if (n <= 50)
        p = 80 + 0.5 * (n - 30);
    else if (n <= 90)
        p = 90 + 0.225 * (n - 50);
    return int(p);
}

struct LevelLook
{
    const char *receiveIcon;
    const char *sendIcon;
    const char *word;
};

// Levels 0 to 3 have their own look; every other value shows the last one.
const LevelLook kLevelLooks[] = {
    {":/res/net_test/net_test_recv_nice.png", ":/res/net_test/net_test_send_nice.png", QT_TRANSLATE_NOOP("NetTestDialog", "非常好")},
    {":/res/net_test/net_test_recv_good.png", ":/res/net_test/net_test_send_good.png", QT_TRANSLATE_NOOP("NetTestDialog", "较好")},
    {":/res/net_test/net_test_recv_commonly.png", ":/res/net_test/net_test_send_commonly.png",
     QT_TRANSLATE_NOOP("NetTestDialog", "一般")},
    {":/res/net_test/net_test_recv_poor.png", ":/res/net_test/net_test_send_poor.png", QT_TRANSLATE_NOOP("NetTestDialog", "较弱")},
    {":/res/net_test/net_test_recv_veak.png", ":/res/net_test/net_test_send_veak.png", QT_TRANSLATE_NOOP("NetTestDialog", "很弱")},
};

const LevelLook &lookOfLevel(int level)
{
    constexpr int kWorst = int(sizeof kLevelLooks / sizeof kLevelLooks[0]) - 1;
    return kLevelLooks[level >= 0 && level < kWorst ? level : kWorst];
}

} // namespace

NetTestDialog::NetTestDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui_NetTestDialog)
{
    _ui->setupUi(this);
    _spinTimer = new QTimer(this);
    connect(_spinTimer, &QTimer::timeout, this, &NetTestDialog::update);
    setWindowFlags(windowFlags() | Qt::WindowFlags(kNetTestWindowBits));
    setWindowTitle(tr("网络测试"));
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_nettest.qss"));
    setAttribute(Qt::WA_TranslucentBackground);
    setTitleBar(_ui->title);
    setBackgroundEnable(true);
    _ui->lb_net_test->setScaledContents(true);
    _testPicture.load(QStringLiteral(":/res/RouteLInes/networktest_testing@2x@3x.png"));
    _progressTimer = new QTimer(this);

    connect(_ui->closeButton, &QPushButton::clicked, this, &NetTestDialog::close);
    connect(_ui->generalNetTestButton0, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn2);
    connect(_ui->generalNetTestButton1, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn1);
    connect(_ui->btn_ReTest, &QPushButton::clicked, this, &NetTestDialog::onCloseReturn1);
    connect(_progressTimer, &QTimer::timeout, this, &NetTestDialog::onTimeout);
}

NetTestDialog::~NetTestDialog()
{
    delete _ui;
}

int NetTestDialog::spinAngle()
{
    return g_spinAngle;
}

void NetTestDialog::startNetTest(const QString &route)
{
    _ui->lb_line->setText(QStringLiteral(": ") + route);
    _ui->stackedWidget->setCurrentIndex(kTestingPage);
    _ticks = 0;
    _answered = false;
    _ui->labelProgress->setText(QStringLiteral("0"));
    _progressTimer->start(kProgressIntervalMs);
    _spinTimer->start(kSpinIntervalMs);
}

void NetTestDialog::setNetTestResult(int rxLevel, int txLevel)
{
    _answered = true;
    _stopTimers();
    _ui->stackedWidget->setCurrentIndex(kResultPage);
    updateNettested(rxLevel, txLevel);
}

void NetTestDialog::setNetTestError()
{
    // The timers go on: the owner's next start restarts them.
    _answered = true;
    _ui->stackedWidget->setCurrentIndex(kErrorPage);
}

void NetTestDialog::updateNettested(int rxLevel, int txLevel)
{
    const LevelLook &receive = lookOfLevel(rxLevel);
    _ui->labelImageDown->setPixmap(QPixmap(QString::fromLatin1(receive.receiveIcon)));
    _ui->labelDownResult->setText(tr(receive.word));
    const LevelLook &send = lookOfLevel(txLevel);
    _ui->labelImageUp->setPixmap(QPixmap(QString::fromLatin1(send.sendIcon)));
    _ui->labelUpResult->setText(tr(send.word));
    _fitResultColumns();
}

void NetTestDialog::_fitResultColumns()
{
    // Each column is as wide as its line of words ("Network received: excellent") or its icon.
    // Where both fit beside the margins and the gap (as the Chinese words do) those hold; a
    // language whose words need more takes the room from the margins and the gap alike, so that
    // no line is cut at its edge.
    const auto lineWidth = [](QLabel *text, QLabel *word) {
        const int textWidth = ZeTools::horizontalAdvance(text->fontMetrics(), text->text());
        const int wordWidth = ZeTools::horizontalAdvance(word->fontMetrics(), word->text());
        text->setMinimumWidth(textWidth);
        word->setMinimumWidth(wordWidth);
        return textWidth + wordWidth;
    };
    const int down = qMax(kIconWidth, lineWidth(_ui->labelTextDown, _ui->labelDownResult));
    const int up = qMax(kIconWidth, lineWidth(_ui->labelTextUp, _ui->labelUpResult));
    const int room = width() - down - up;
    int margin = kColumnMargin;
    int gap = kColumnGap;
    if (room < 2 * kColumnMargin + kColumnGap) {
        margin = qMax(0, room) * kColumnMargin / (2 * kColumnMargin + kColumnGap);
        gap = qMax(0, room - 2 * margin);
    }
    _ui->columnsLayout->setContentsMargins(margin, 0, margin, 0);
    _ui->columnsLayout->setSpacing(gap);
}

void NetTestDialog::onTimeout()
{
    ++_ticks;
    _ui->labelProgress->setText(QString::number(estimatedPercent(_ticks)) + QLatin1Char('%'));
    if (_ticks >= kNoAnswerTicks && !_answered) {
        _stopTimers();
        _ui->stackedWidget->setCurrentIndex(kErrorPage);
        Q_EMIT sigNetTestTimeout();
    }
}

void NetTestDialog::update()
{
    g_spinAngle = g_spinAngle <= kSpinFullTurn ? g_spinAngle + kSpinStepDegrees : 0;
    const int width = _testPicture.width();
    const int height = _testPicture.height();
    QPixmap turned(_testPicture.size());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(width / 2, height / 2);
    painter.rotate(g_spinAngle);
    painter.translate(-(width / 2), -(height / 2));
    painter.drawPixmap(QRect(0, 0, width, width), _testPicture);
    painter.end();
    _ui->lb_net_test->setPixmap(turned);
}

void NetTestDialog::onCloseReturn1()
{
    done(1);
}

void NetTestDialog::onCloseReturn2()
{
    done(2);
}

void NetTestDialog::_stopTimers()
{
    _spinTimer->stop();
    _progressTimer->stop();
}

void NetTestDialog::closeEvent(QCloseEvent *event)
{
    _stopTimers();
    BaseFramelessDialog::closeEvent(event);
    event->accept();
}

void NetTestDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        // Setting an empty text on a label whose text is already empty keeps its picture: the
        // pictures go until the next tick or result sets them again.
        _ui->lb_net_test->clear();
        _ui->labelImageDown->clear();
        _ui->labelImageUp->clear();
        _fitResultColumns();
    }
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_NetTestDialog.cpp"
