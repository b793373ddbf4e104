#include "NetWorkDataShow.h"

#include "ImageButton.h"
#include "NetworkCellWidget.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeUiCompat.h"
#include "ui_NetWorkDataShow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include <memory>

using OrvaSDK::ZeAudioStreamStatistics;
using OrvaSDK::ZeStatistics;
using OrvaSDK::ZeVideoStreamStatistics;

namespace {

constexpr int kStatisticsColumns = 6;
constexpr int kStatisticsRowHeight = 40;
// The figures change once a second; a hidden window is not refreshed.
constexpr int kStatisticsRefreshMs = 1000;
const QColor kStatisticsBackground(19, 21, 22);
const char kNoFigure[] = "----";

QString statLatin1(const char *text)
{
    return QString::fromLatin1(text ? text : "");
}

QString statUtf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// Received video names come as Base64 of the UTF-8 name, shown up to its first zero byte. A name
// that is not Base64 is shown as it came.
QString statReceivedName(const char *text)
{
    const QByteArray received(text ? text : "");
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(received, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return QString::fromUtf8(received);
    const QByteArray bytes = decoded.decoded;
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

template <typename Streams>
int statStreamCount(const Streams &streams)
{
    return std::max(0, int(streams.size()));
}

template <typename Streams>
int statBitrateSum(const Streams &streams)
{
    int sum = 0;
    for (int i = 0; i < statStreamCount(streams); ++i)
        sum += streams[i].bitrateKbps;
    return sum;
}

QString statNumber(int value)
{
    return QString::number(value);
}

} // namespace

NetWorkDataShow::NetWorkDataShow(QWidget *parent)
    : BaseFramelessWidget(parent)
    , _ui(new Ui_NetWorkDataShow)
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_NetWorkDataShow.qss")));
    setTitleBar(_ui->titlebar, true);
    setBackgroundColor(kStatisticsBackground);

    connect(_ui->bt_min, &QPushButton::clicked, this, [this] {
        showMinimized();
        _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"));
    });
    connect(_ui->bt_max, &QPushButton::clicked, this, [this] {
        if (windowState() & Qt::WindowMaximized) {
            showNormal();
            _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"));
        } else {
            showMaximized();
            _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"));
        }
    });
    connect(_ui->bt_close, &QPushButton::clicked, this, &NetWorkDataShow::close);

    _table = new QTableWidget(0, kStatisticsColumns, _ui->content);
    _table->setObjectName(QStringLiteral("statisticsTable"));
    _table->horizontalHeader()->hide();
    _table->verticalHeader()->hide();
    _table->setSelectionMode(QAbstractItemView::NoSelection);
    _table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    _table->verticalHeader()->setDefaultSectionSize(kStatisticsRowHeight);
    _table->setFocusPolicy(Qt::NoFocus);
    _table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _ui->contentLayout->insertWidget(0, _table);

    _centreOnScreen();
}

NetWorkDataShow::~NetWorkDataShow()
{
    if (_refreshTimer)
        _refreshTimer->stop();
    delete _ui;
}

void NetWorkDataShow::_centreOnScreen()
{
    QScreen *screen = ZeUiCompat::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()).topLeft());
}

QTimer *NetWorkDataShow::_timer()
{
    if (!_refreshTimer) {
        _refreshTimer = new QTimer(this);
        connect(_refreshTimer, &QTimer::timeout, this, &NetWorkDataShow::onTimeout);
    }
    return _refreshTimer;
}

void NetWorkDataShow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    _timer()->start(kStatisticsRefreshMs);
}

void NetWorkDataShow::hideEvent(QHideEvent *event)
{
    if (_refreshTimer)
        _refreshTimer->stop();
    BaseFramelessWidget::hideEvent(event);
}

void NetWorkDataShow::closeEvent(QCloseEvent *event)
{
    if (_refreshTimer)
        _refreshTimer->stop();
    // The owner closes the window once more when it deletes it: one signal is all it needs.
    if (!_closeEmitted) {
        _closeEmitted = true;
        Q_EMIT closeNetWorkDataShow();
    }
    BaseFramelessWidget::closeEvent(event);
}

void NetWorkDataShow::onTimeout()
{
    const ZeStatistics *record = OrvaSdkAdaptor::getInstance()->getStatistics();
    if (!record) {
        if (!_recordMissing)
            UILogImpl("UI", 1, "%s, the engine gave no call statistics, the table is kept", __FUNCTION__);
        _recordMissing = true;
        return;
    }
    _recordMissing = false;
    showStatistics(*record);
}

void NetWorkDataShow::showStatistics(const ZeStatistics &statistics)
{
    // One copy per tick: the engine may reuse its record once the call returns.
    const auto copy = std::make_unique<ZeStatistics>(statistics);
    const ZeStatistics &s = *copy;
    const auto title = [](const QString &text) { return Row{Row::Title, {{text, kStatisticsColumns}}}; };
    const auto header = [](QVector<QPair<QString, int>> cells) { return Row{Row::Header, std::move(cells)}; };
    const auto data = [](QVector<QPair<QString, int>> cells) { return Row{Row::Data, std::move(cells)}; };

    QVector<Row> rows;
    rows << title(tr("网络探测"));
    const int sent = statBitrateSum(s.peopleStats.audioTxStreams) + statBitrateSum(s.peopleStats.videoTxStreams)
                     + statBitrateSum(s.contentStats.audioTxStreams) + statBitrateSum(s.contentStats.videoTxStreams);
    const int received = statBitrateSum(s.peopleStats.audioRxStreams) + statBitrateSum(s.peopleStats.videoRxStreams)
                         + statBitrateSum(s.contentStats.audioRxStreams)
                         + statBitrateSum(s.contentStats.videoRxStreams);
    rows << header({{tr("通道名称"), 1},
                    {tr("网络带宽(kbps)"), 1},
                    {tr("使用带宽(kbps)"), 1},
                    {tr("丢包率(%)"), 1},
                    {tr("往返延时(ms)"), 1},
                    {tr("抖动(ms)"), 1}});
    rows << data({{tr("发送 "), 1},
                  {statNumber(s.txBandwidthKbps), 1},
                  {statNumber(sent), 1},
                  {statNumber(s.txLossPercent), 1},
                  {statNumber(s.rttMs), 1},
                  {statNumber(s.txJitterMs), 1}});
    rows << data({{tr("接收 "), 1},
                  {statNumber(s.rxBandwidthKbps), 1},
                  {statNumber(received), 1},
                  {statNumber(s.rxLossPercent), 1},
                  {statNumber(s.rttMs), 1},
                  {statNumber(s.rxJitterMs), 1}});

    const OrvaSDK::ZeAVSessionStatistics &content = s.contentStats;
    const int contentStreams = statStreamCount(content.audioRxStreams) + statStreamCount(content.audioTxStreams)
                               + statStreamCount(content.videoRxStreams) + statStreamCount(content.videoTxStreams);
    const auto audioRow = [&data](const QString &channel, const ZeAudioStreamStatistics &stream) {
        return data({{channel, 2},
                     {statLatin1(stream.codecName), 1},
                     {QString::fromLatin1(kNoFigure), 1},
                     {QString::fromLatin1(kNoFigure), 1},
                     {statNumber(stream.bitrateKbps), 1}});
    };
    const auto videoRow = [&data](const QString &channel, const ZeVideoStreamStatistics &stream) {
        return data({{channel, 2},
                     {statLatin1(stream.codecName), 1},
                     {statLatin1(stream.resolutionText), 1},
                     {statNumber(stream.frameRateFps), 1},
                     {statNumber(stream.bitrateKbps), 1}});
    };
    if (contentStreams > 0) {
        rows << title(tr("内容分享"));
        rows << header({{tr("通道名称"), 2}, {QStringLiteral("Codec"), 1}, {tr("分辨率 "), 1}, {tr("帧率(fps)"), 1},
                        {tr("码率(kbps)"), 1}});
        // Of the received content audio only the strongest stream counts; on a tie the later one.
        int best = -1;
        for (int i = 0; i < statStreamCount(content.audioRxStreams); ++i) {
            if (best < 0 || content.audioRxStreams[i].bitrateKbps >= content.audioRxStreams[best].bitrateKbps)
                best = i;
        }
        if (best >= 0)
            rows << audioRow(tr("音频接收 "), content.audioRxStreams[best]);
        for (int i = 0; i < statStreamCount(content.audioTxStreams); ++i)
            rows << audioRow(tr("音频发送 "), content.audioTxStreams[i]);
        for (int i = 0; i < statStreamCount(content.videoRxStreams); ++i)
            rows << videoRow(tr("视频接收 "), content.videoRxStreams[i]);
        for (int i = 0; i < statStreamCount(content.videoTxStreams); ++i)
            rows << videoRow(tr("视频发送 "), content.videoTxStreams[i]);
    }

    rows << title(tr("媒体加密"));
    rows << header({{tr("加密算法"), 3}, {statUtf8(s.encryptionName), 3}});

    rows << title(tr("与会者"));
    rows << header({{tr("名称"), 1},
                    {tr("通道名称"), 1},
                    {tr("编解码器"), 1},
                    {tr("分辨率 "), 1},
                    {tr("帧率(fps)"), 1},
                    {tr("码率(kbps)"), 1}});
    const OrvaSDK::ZeAVSessionStatistics &people = s.peopleStats;
    const auto personAudio = [&data](const QString &name, const QString &channel,
                                     const ZeAudioStreamStatistics &stream) {
        return data({{name, 1},
                     {channel, 1},
                     {statLatin1(stream.codecName), 1},
                     {QString::fromLatin1(kNoFigure), 1},
                     {QString::fromLatin1(kNoFigure), 1},
                     {statNumber(stream.bitrateKbps), 1}});
    };
    const auto personVideo = [&data](const QString &name, const QString &channel,
                                     const ZeVideoStreamStatistics &stream) {
        return data({{name, 1},
                     {channel, 1},
                     {statLatin1(stream.codecName), 1},
                     {statLatin1(stream.resolutionText), 1},
                     {statNumber(stream.frameRateFps), 1},
                     {statNumber(stream.bitrateKbps), 1}});
    };
    // The people's received audio is one mixed row: the strongest stream, the first on a tie.
    int loudest = -1;
    for (int i = 0; i < statStreamCount(people.audioRxStreams); ++i) {
        if (loudest < 0 || people.audioRxStreams[i].bitrateKbps > people.audioRxStreams[loudest].bitrateKbps)
            loudest = i;
    }
    if (loudest >= 0)
        rows << personAudio(QString(), tr("音频接收 "), people.audioRxStreams[loudest]);
    for (int i = 0; i < statStreamCount(people.audioTxStreams); ++i)
        rows << personAudio(statUtf8(people.audioTxStreams[i].participantName), tr("音频发送 "),
                            people.audioTxStreams[i]);
    for (int i = 0; i < statStreamCount(people.videoRxStreams); ++i)
        rows << personVideo(statReceivedName(people.videoRxStreams[i].participantName), tr("视频接收 "),
                            people.videoRxStreams[i]);
    for (int i = 0; i < statStreamCount(people.videoTxStreams); ++i)
        rows << personVideo(statUtf8(people.videoTxStreams[i].participantName), tr("视频发送 "),
                            people.videoTxStreams[i]);

    _fillTable(rows);
}

void NetWorkDataShow::_fillTable(const QVector<Row> &rows)
{
    // The table is made anew with every tick; the scroll position is put back afterwards so that
    // the view does not jump.
    QScrollBar *scrollBar = _table->verticalScrollBar();
    const int scrolled = scrollBar->value();
    // From one second to the next the rows rarely change, only their figures: the cells of the
    // same rows and spans are kept and given the new texts. Making and styling a large meeting's
    // hundreds of cells anew every second would hold the GUI thread for a large part of it.
    if (_sameShape(rows)) {
        for (int r = 0; r < rows.size(); ++r) {
            int column = 0;
            for (const QPair<QString, int> &cell : rows.at(r).cells) {
                if (column >= kStatisticsColumns)
                    break;
                if (auto *widget = qobject_cast<NetworkCellWidget *>(_table->cellWidget(r, column)))
                    widget->setText(cell.first);
                column += cell.second;
            }
        }
        return;
    }
    _shape.clear();
    for (const Row &row : rows) {
        QVector<int> spans{int(row.kind)};
        for (const QPair<QString, int> &cell : row.cells)
            spans << cell.second;
        _shape << spans;
    }
    _table->clearSpans();
    _table->setRowCount(0);
    _table->setRowCount(rows.size());
    _rowCount = 0;
    QWidget *viewport = _table->viewport();
    for (const Row &row : rows) {
        const int r = _rowCount++;
        int column = 0;
        for (int i = 0; i < row.cells.size() && column < kStatisticsColumns; ++i) {
            const QPair<QString, int> &cell = row.cells.at(i);
            NetworkCellWidget::borderType type = NetworkCellWidget::Title;
            if (row.kind == Row::Header)
                type = i == 0 ? NetworkCellWidget::HeaderFirst : NetworkCellWidget::Header;
            else if (row.kind == Row::Data)
                type = i == 0 ? NetworkCellWidget::RowFirst : NetworkCellWidget::Row;
            auto *widget = new NetworkCellWidget(viewport, type, row.kind != Row::Title);
            widget->setText(cell.first);
            if (cell.second > 1)
                _table->setSpan(r, column, 1, cell.second);
            _table->setCellWidget(r, column, widget);
            column += cell.second;
        }
    }
    _table->doItemsLayout();
    scrollBar->setValue(scrolled);
}

bool NetWorkDataShow::_sameShape(const QVector<Row> &rows) const
{
    if (rows.size() != _shape.size() || _table->rowCount() != rows.size())
        return false;
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        const QVector<int> &spans = _shape.at(r);
        if (spans.size() != row.cells.size() + 1 || spans.at(0) != int(row.kind))
            return false;
        for (int i = 0; i < row.cells.size(); ++i) {
            if (spans.at(i + 1) != row.cells.at(i).second)
                return false;
        }
    }
    return true;
}

#include "moc_NetWorkDataShow.cpp"
