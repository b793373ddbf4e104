#include "UILogImpl.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList g_lines;

void collect(const char *line)
{
    g_lines << QString::fromUtf8(line);
}

} // namespace

class tst_UILogImpl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void lineFormat_data();
    void lineFormat();
    void cutAt499Bytes();
    void levelsWriteAlike();
    void droppedWithoutSink();
};

void tst_UILogImpl::init()
{
    g_lines.clear();
    ZeLogSink::install(collect);
}

void tst_UILogImpl::cleanup()
{
    ZeLogSink::install(nullptr);
}

void tst_UILogImpl::lineFormat_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("nullTag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tag, blank, text") << QByteArray("UI") << false << QStringLiteral("UI onSchemeReceived 7 会议");
    QTest::newRow("null tag starts with the blank") << QByteArray() << true << QStringLiteral(" onSchemeReceived 7 会议");
    QTest::newRow("latin-1 tag") << QByteArray("[UILayout]") << false
                                 << QStringLiteral("[UILayout] onSchemeReceived 7 会议");
}

void tst_UILogImpl::lineFormat()
{
    QFETCH(QByteArray, tag);
    QFETCH(bool, nullTag);
    QFETCH(QString, expected);
    UILogImpl(nullTag ? nullptr : tag.constData(), 2, "%s %d %s", "onSchemeReceived", 7, "会议");
    QCOMPARE(g_lines, QStringList{expected});
}

void tst_UILogImpl::cutAt499Bytes()
{
    const QByteArray exact(499, 'a');
    UILogImpl("T", 2, "%s", exact.constData());
    const QByteArray over = QByteArray(499, 'b') + 'c';
    UILogImpl("T", 2, "%s", over.constData());
    QCOMPARE(g_lines.size(), 2);
    QCOMPARE(g_lines.at(0), QStringLiteral("T ") + QString::fromLatin1(exact));
    QCOMPARE(g_lines.at(1), QStringLiteral("T ") + QString(499, QLatin1Char('b')));
}

void tst_UILogImpl::levelsWriteAlike()
{
    UILogImpl("UI", 0, "same %s", "line");
    UILogImpl("UI", 3, "same %s", "line");
    QCOMPARE(g_lines.size(), 2);
    QCOMPARE(g_lines.at(0), g_lines.at(1));
}

void tst_UILogImpl::droppedWithoutSink()
{
    ZeLogSink::install(nullptr);
    UILogImpl("UI", 2, "%s", "nowhere");
    QVERIFY(g_lines.isEmpty());
}

ZE_TEST_MAIN(tst_UILogImpl)
#include "tst_UILogImpl.moc"
