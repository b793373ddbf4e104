#include "ZeLabelElide.h"
#include "ZeLabelLine.h"
#include "ZeRowFit.h"
#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

// The helpers that give a longer language's texts their room in a window of fixed size: a row of
// tick boxes that stands them one under the other where they would not fit side by side, and a
// title that keeps its font's line where its form fixes a lower height.
class tst_TextRoom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowStacksWhereItsTextsDoNotFit_data();
    void rowStacksWhereItsTextsDoNotFit();
    void titleHoldsItsLine();
    void labelShortensOnlyWhereItsRoomEnds_data();
    void labelShortensOnlyWhereItsRoomEnds();
    void inkFitsWithinItsGlyphs_data();
    void inkFitsWithinItsGlyphs();
};

void tst_TextRoom::rowStacksWhereItsTextsDoNotFit_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("short texts side by side") << QStringLiteral("入会时关闭摄像头") << QStringLiteral("入会时静音") << false;
    QTest::newRow("long texts one under the other")
        << QStringLiteral("Remember the company domain") << QStringLiteral("Find my company domain") << true;
}

void tst_TextRoom::rowStacksWhereItsTextsDoNotFit()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, stacked);
    // As the sign-on page: a window of fixed width, the row between fields.
    QWidget window;
    window.setFixedSize(272, 160);
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    auto *one = new QCheckBox(first, &window);
    auto *two = new QCheckBox(second, &window);
    row->addWidget(one);
    row->addStretch(1);
    row->addWidget(two);
    column->addLayout(row);
    column->addStretch(1);
    ZeRowFit *fit = ZeRowFit::install(row, &window);
    QVERIFY(fit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(fit->stacked(), stacked);
    QTRY_VERIFY2(!ZeTextFit::measure(one).cut() && !ZeTextFit::measure(two).cut(), qPrintable(first + second));
    ZeWidgetShot::save(&window, QStringLiteral("ZeRowFit_") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    // A shorter text later: side by side again.
    two->setText(QStringLiteral("Go"));
    one->setText(QStringLiteral("Remember"));
    QTRY_VERIFY(!fit->stacked());
}

void tst_TextRoom::titleHoldsItsLine()
{
    QWidget window;
    window.resize(300, 100);
    auto *title = new QLabel(QStringLiteral("Download completed"), &window);
    title->setStyleSheet(QStringLiteral("font-size: 24px;"));
    title->setFixedHeight(16);
    auto *bar = new QWidget(&window);
    bar->setFixedHeight(12);
    auto *inBar = new QLabel(QStringLiteral("验证邮箱"), bar);
    inBar->setStyleSheet(QStringLiteral("font-size: 20px;"));
    ZeLabelLine::holdLine(title);
    ZeLabelLine::holdLineIn(bar, inBar);
    QCOMPARE(title->height(), title->fontMetrics().height());
    QCOMPARE(bar->height(), inBar->fontMetrics().height());
    // A line that fits the form's height keeps it.
    auto *small = new QLabel(QStringLiteral("Version"), &window);
    small->setFixedHeight(40);
    ZeLabelLine::holdLine(small);
    QCOMPARE(small->height(), 40);
}

void tst_TextRoom::inkFitsWithinItsGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::newRow("one line, Latin") << QStringLiteral("Initiate Content Sharing") << int(Qt::AlignTop);
    QTest::newRow("one line, Chinese, centred") << QStringLiteral("建议使用双声道扬声器") << int(Qt::AlignVCenter);
    QTest::newRow("three lines from the top")
        << QStringLiteral("检测到您正在使用单声道扬声器\n为保证高保真音频分享\n关闭共享时采集电脑声音。") << int(Qt::AlignTop);
    QTest::newRow("lines ending deep") << QStringLiteral("Other participants\nare sharing") << int(Qt::AlignTop);
}

// A label's text fits a height where its glyphs do, though the font's last line box reaches past
// it by blank leading or descent; a pixel less than the glyphs need does not fit.
void tst_TextRoom::inkFitsWithinItsGlyphs()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QLabel label(text);
    label.setStyleSheet(QStringLiteral("font-size: 14px;"));
    label.setAlignment(Qt::AlignLeft | Qt::Alignment(alignment));
    label.ensurePolished();
    const QFontMetrics metrics = label.fontMetrics();
    const int block = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text).height();
    // The least height found by trying, from the whole line boxes down.
    int least = block;
    while (least > 0 && ZeLabelLine::inkFits(&label, text, least - 1))
        --least;
    QVERIFY(ZeLabelLine::inkFits(&label, text, block));
    QVERIFY(!ZeLabelLine::inkFits(&label, text, least - 1));
    // What the glyphs take: no less than the ink of the lines' last, laid out from the first.
    const QString last = text.section(QLatin1Char('\n'), -1);
    const QRect ink = metrics.tightBoundingRect(last);
    if (text.contains(QLatin1Char('\n')))
        QCOMPARE(least, block - qMax(0, metrics.descent() - ink.bottom() - 1));
    else
        QVERIFY2(least >= ink.height() && least <= metrics.height(), qPrintable(QString::number(least)));
}

void tst_TextRoom::labelShortensOnlyWhereItsRoomEnds_data()
{
    // The pixels the title's room has beyond what its text needs.
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("wide bar") << 900 << false;
    QTest::newRow("just wide enough") << 0 << false;
    QTest::newRow("a pixel short") << -1 << true;
    QTest::newRow("far too narrow") << -60 << true;
}

void tst_TextRoom::labelShortensOnlyWhereItsRoomEnds()
{
    QFETCH(int, spare);
    QFETCH(bool, shortened);
    const QString subject = QStringLiteral("Demo User's room(6000001)");
    // As a title bar: a fixed margin, the title, three buttons.
    QWidget bar;
    auto *row = new QHBoxLayout(&bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(75);
    auto *title = new QLabel(&bar);
    row->addWidget(title);
    row->addSpacing(90);
    QFont font = title->font();
    font.setPixelSize(14);
    title->setFont(font);
    // Given before the bar has its size, as a window is filled before it shows.
    ZeLabelElide::show(title, subject);
    const int width = 75 + title->fontMetrics().horizontalAdvance(subject) + spare + 90;
    bar.resize(width, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.width(), width);
    QTRY_COMPARE(title->text().endsWith(QChar(0x2026)), shortened);
    QCOMPARE(title->toolTip(), shortened ? subject : QString());
    QCOMPARE(ZeLabelElide::whole(title), subject);
    const ZeTextFit::Measure fit = ZeTextFit::measure(title);
    QVERIFY(!fit.cut());
    QCOMPARE(fit.shortened, shortened);
    // Room given back shows the whole again; a long text does not widen its bar.
    bar.resize(1251, 30);
    QTRY_COMPARE(title->text(), subject);
    QVERIFY(title->toolTip().isEmpty());
    ZeLabelElide::show(title, subject.repeated(20));
    QCOMPARE(bar.width(), 1251);
    QVERIFY(title->text().endsWith(QChar(0x2026)));
}

ZE_TEST_MAIN(tst_TextRoom)

#include "tst_TextRoom.moc"
