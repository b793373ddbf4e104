#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "UILogImpl.h"
#include "ZeDebugWidget.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "ui_ZeDebugWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// The diagnostics panel against the stand-in engine: the blocks as the engine's texts give them,
// shown as plain text, the dump switches as a map and a mask, the audio dump.
class tst_ZeDebugWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void tabsInTheirOrderAndDecoded();
    void worstTextsStayPlainText();
    void outsideACallAndWithoutARecord();
    void switchesGoOutAsMapAndMask_data();
    void switchesGoOutAsMapAndMask();
    void audioDumpIsSavedOnce();
    void closeOnlyHides();

private:
    QList<QCheckBox *> _switches(const ZeDebugWidget &panel) const;
    StandinTestClient _standin;
    QTemporaryDir _logs;
};

namespace {

constexpr int kGetDetailStatisticsSlot = 138;
constexpr int kSetMediaDumpMaskSlot = 143;
constexpr int kSaveAudioDumpSlot = 145;

} // namespace

void tst_ZeDebugWidget::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = _logs.path();
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
}

void tst_ZeDebugWidget::init()
{
    _standin.clearAnswer(kGetDetailStatisticsSlot);
    OrvaSdkAdaptor::getInstance()->setDumpStateMap({});
}

QList<QCheckBox *> tst_ZeDebugWidget::_switches(const ZeDebugWidget &panel) const
{
    Ui_ZeDebugWidget *ui = panel.form();
    return {ui->cb_decInputPVRX, ui->cb_decInputCVRX, ui->cb_encOutputPVTX, ui->cb_encOutputCVTX,
            ui->cb_rtpInputPVRX, ui->cb_rtpInputCVRX, ui->cb_rtpOutputPVTX, ui->cb_rtpOutputCVTX};
}

void tst_ZeDebugWidget::tabsInTheirOrderAndDecoded()
{
    ZeDebugWidget panel;
    Ui_ZeDebugWidget *ui = panel.form();
    QCOMPARE(panel.windowTitle(), QStringLiteral("Statistics"));
    // The form's 904 x 480, grown on each side alike by the frame kit's border or shadow.
    const QSize grown = panel.size() - QSize(904, 480);
    QVERIFY2(grown.width() >= 0 && grown.width() == grown.height(), qPrintable(QString::number(grown.width())));
    QStringList tabs;
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        tabs << ui->tabWidget->tabText(i);
    QCOMPARE(tabs, (QStringList{"DBA", "ETC", "ARX", "ATX", "VRX", "VTX", "ROSTER", "CARX", "CATX", "CVRX", "CVTX"}));
    QCOMPARE(ui->tabWidget->currentIndex(), 2);

    // Each field to its own block, whatever the tab order; the roster as UTF-8, the rest Latin-1.
    OrvaSDK::ZeDetailStatistics record;
    const QByteArray cafe("caf\xc3\xa9");
    record.DBA = "dba";
    record.ETC = "etc";
    record.ARX = cafe.constData();
    record.ATX = "atx";
    record.VTX = "vtx";
    record.VRX = "vrx";
    record.ROSTER = cafe.constData();
    record.CARX = "carx";
    record.CATX = "catx";
    record.CVTX = "cvtx";
    record.CVRX = "cvrx";
    panel.showDetail(record);
    const QList<QPair<QTextEdit *, QString>> blocks{
        {ui->dba_text, "dba"},   {ui->etc_text, "etc"},   {ui->arx_text, QString::fromLatin1(cafe)},
        {ui->atx_text, "atx"},   {ui->vtx_text, "vtx"},   {ui->vrx_text, "vrx"},
        {ui->roster_text, QStringLiteral("café")},      {ui->carx_text, "carx"},
        {ui->catx_text, "catx"}, {ui->cvtx_text, "cvtx"}, {ui->cvrx_text, "cvrx"}};
    for (const auto &block : blocks)
        QCOMPARE(block.first->toPlainText(), block.second);
    QCOMPARE(ui->tabWidget->widget(4)->findChild<QTextEdit *>(), ui->vrx_text);
    QCOMPARE(ui->tabWidget->widget(5)->findChild<QTextEdit *>(), ui->vtx_text);
}

void tst_ZeDebugWidget::worstTextsStayPlainText()
{
    ZeDebugWidget panel;
    OrvaSDK::ZeDetailStatistics record;
    const QByteArray markup("<img src=\"file:///etc/hosts\"><b>Mallory</b>\n");
    const QByteArray broken("name: \xff\xfe\xc3(\n");
    record.ROSTER = (markup + broken).constData();
    record.DBA = markup.constData();
    panel.showDetail(record);
    Ui_ZeDebugWidget *ui = panel.form();
    QCOMPARE(ui->roster_text->toPlainText(), QString::fromUtf8(markup + broken));
    QVERIFY(ui->roster_text->toPlainText().contains(QChar(QChar::ReplacementCharacter)));
    QCOMPARE(ui->dba_text->toPlainText(), QString::fromLatin1(markup));
    // Shown as written: no picture was asked for, no bold text made.
    QVERIFY(!ui->roster_text->toHtml().contains(QLatin1String("<img")));
    QVERIFY(ui->roster_text->toHtml().contains(QLatin1String("&lt;img")));

    ui->tabWidget->setCurrentWidget(ui->roster);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ZeWidgetShot::save(&panel, QStringLiteral("diagnostics_panel_markup"));
}

void tst_ZeDebugWidget::outsideACallAndWithoutARecord()
{
    ZeDebugWidget panel;
    Ui_ZeDebugWidget *ui = panel.form();
    // Outside a call the engine's blocks are empty; text typed into a block goes at a refresh.
    QVERIFY(ui->roster_text->toPlainText().isEmpty());
    ui->etc_text->setPlainText(QStringLiteral("typed"));
    QTest::mouseClick(ui->Refresh, Qt::LeftButton);
    QVERIFY(ui->etc_text->toPlainText().isEmpty());

    // No record at all: every block empty.
    ui->dba_text->setPlainText(QStringLiteral("typed"));
    _standin.setAnswer(kGetDetailStatisticsSlot, 0, {});
    QTest::mouseClick(ui->Refresh, Qt::LeftButton);
    QVERIFY(ui->dba_text->toPlainText().isEmpty());
}

void tst_ZeDebugWidget::switchesGoOutAsMapAndMask_data()
{
    QTest::addColumn<QList<int>>("checked"); // the switches checked, by their row
    QTest::addColumn<QList<int>>("kinds");   // the dump kinds in the map
    QTest::addColumn<double>("mask");        // the stand-in's bit of a kind is 1 << kind
    QTest::newRow("DecInputPVRX and RTPOutputCVTX") << QList<int>{0, 7} << QList<int>{6, 10} << double((1 << 10) | (1 << 6));
    QTest::newRow("every switch") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << QList<int>{2, 3, 5, 6, 9, 10, 12, 13}
                                  << double((1 << 10) | (1 << 3) | (1 << 9) | (1 << 2) | (1 << 12) | (1 << 5)
                                            | (1 << 13) | (1 << 6));
    QTest::newRow("none") << QList<int>{} << QList<int>{} << 0.0;
}

void tst_ZeDebugWidget::switchesGoOutAsMapAndMask()
{
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, kinds);
    QFETCH(double, mask);
    // Switches applied before stay in the bridge until replaced.
    OrvaSdkAdaptor::getInstance()->setDumpStateMap({{OrvaSDK::ZeDumpType_EncOutputCVTX, true}});
    ZeDebugWidget panel;
    QList<QCheckBox *> switches = _switches(panel);
    for (int i = 0; i < switches.size(); ++i)
        QCOMPARE(switches.at(i)->isChecked(), i == 3);
    switches.at(3)->setChecked(false);
    for (int row : checked)
        switches.at(row)->setChecked(true);
    const int masks = _standin.requestCount(kSetMediaDumpMaskSlot);
    QTest::mouseClick(panel.form()->bt_updateDump, Qt::LeftButton);

    const QMap<OrvaSDK::ZeDumpType, bool> map = OrvaSdkAdaptor::getInstance()->getDumpStateMap();
    QList<int> mapped;
    for (auto it = map.begin(); it != map.end(); ++it) {
        QVERIFY(it.value());
        mapped << int(it.key());
    }
    QCOMPARE(mapped, kinds);
    QCOMPARE(_standin.requestCount(kSetMediaDumpMaskSlot), masks + 1);
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kSetMediaDumpMaskSlot)).object().value("mask").toDouble(),
             mask);

    // A panel made now shows what was applied.
    ZeDebugWidget next;
    QList<QCheckBox *> shown = _switches(next);
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i)->isChecked(), checked.contains(i));
    // The first panel keeps the boxes it has; it does not read the map again.
    OrvaSdkAdaptor::getInstance()->setDumpStateMap({});
    QCOMPARE(switches.at(0)->isChecked(), checked.contains(0));
}

void tst_ZeDebugWidget::audioDumpIsSavedOnce()
{
    ZeDebugWidget panel;
    _switches(panel).at(1)->setChecked(true);
    QTest::mouseClick(panel.form()->bt_updateDump, Qt::LeftButton);
    const int saves = _standin.requestCount(kSaveAudioDumpSlot);
    QTest::mouseClick(panel.form()->bt_saveDump, Qt::LeftButton);
    QCOMPARE(_standin.requestCount(kSaveAudioDumpSlot), saves + 1);
    QFile log(QDir(_logs.path()).filePath(QStringLiteral("rtcsdk.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("saveAudioDump, media dump mask 8"));
}

void tst_ZeDebugWidget::closeOnlyHides()
{
    ZeDebugWidget panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseClick(panel.form()->bt_close, Qt::LeftButton);
    QVERIFY(!panel.isVisible());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
}

ZE_TEST_MAIN(tst_ZeDebugWidget)

#include "tst_ZeDebugWidget.moc"
