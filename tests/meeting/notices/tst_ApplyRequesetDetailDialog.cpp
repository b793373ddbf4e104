#include "ApplyRequesetDetailDialog.h"
#include "ApplyRequestDetailItem.h"
#include "NoticeTestSupport.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace NoticeTestSupport;

namespace {

QString base64(const QString &name)
{
    return QString::fromLatin1(name.toUtf8().toBase64());
}

ApplySpeakInfo notice(const QString &id, const QString &name, const QString &time,
                      const QString &type = QStringLiteral("requestSpeak"))
{
    ApplySpeakInfo info;
    info.name = base64(name);
    info.type = type;
    info.id = id;
    info.time = time;
    return info;
}

QListWidget *list(const ApplyRequesetDetailDialog &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
}

// The rows from the top: each row's name and time as shown.
QStringList rowsApplyRequesetDetailDialog(const ApplyRequesetDetailDialog &dialog)
{
    QStringList texts;
    QListWidget *widget = list(dialog);
    for (int i = 0; i < widget->count(); ++i) {
        QWidget *row = widget->itemWidget(widget->item(i));
        texts << row->findChild<QLabel *>(QStringLiteral("lb_name"))->text() + QLatin1Char('|')
                     + row->findChild<QLabel *>(QStringLiteral("lb_time"))->text();
    }
    return texts;
}

QString hhmm(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("hh:mm"));
}

} // namespace

// The list of requests to speak: one row per requester, the ending kinds, the order by time and
// its ties, title and count, hiding when the last request ends, clearing, names decoded and cut.
class tst_ApplyRequesetDetailDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameRequesterTwiceGivesOneRow();
    void endingKinds_data();
    void endingKinds();
    void orderByTimeThenId();
    void titleIsTheEarliestRequest();
    void lastEndHidesTheDialog();
    void clearWhileShown();
    void namesAreDecodedAndCut();
    void markupInANameIsShownAsTyped();
    void shot();
};

void tst_ApplyRequesetDetailDialog::initTestCase()
{
    QVERIFY(registerMeetingKit());
}

void tst_ApplyRequesetDetailDialog::sameRequesterTwiceGivesOneRow()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateApplyData(notice("u1", "张三", "1700000000000"));
    dialog.updateApplyData(notice("u1", "张三丰", "1700000600000"));
    QCOMPARE(dialog.getApplySpeakCount(), 1);
    QCOMPARE(rowsApplyRequesetDetailDialog(dialog), QStringList{QStringLiteral("张三丰|") + hhmm(1700000600000)});
    QCOMPARE(dialog.getApplySpeakTitle(), QStringLiteral("张三丰"));
    QVERIFY(!dialog.isVisible());
}

void tst_ApplyRequesetDetailDialog::endingKinds_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("stop") << QStringLiteral("stopSpeak");
    QTest::newRow("other case") << QStringLiteral("RequestSpeak");
    QTest::newRow("empty") << QString();
}

void tst_ApplyRequesetDetailDialog::endingKinds()
{
    QFETCH(QString, type);
    ApplyRequesetDetailDialog dialog;
    dialog.updateApplyData(notice("u1", "张三", "1000"));
    dialog.updateApplyData(notice("u2", "李四", "2000"));
    dialog.updateApplyData(notice("u1", "张三", "3000", type));
    QCOMPARE(dialog.getApplySpeakCount(), 1);
    QCOMPARE(dialog.getApplySpeakTitle(), QStringLiteral("李四"));
    // An id that is not waiting removes nothing.
    dialog.updateApplyData(notice("u9", "王五", "4000", type));
    QCOMPARE(dialog.getApplySpeakCount(), 1);
    QCOMPARE(list(dialog)->count(), 1);
}

void tst_ApplyRequesetDetailDialog::orderByTimeThenId()
{
    ApplyRequesetDetailDialog dialog;
    // Arrival order differs from request order; 999 is earlier than 1000 although it sorts after
    // it as text; equal times keep the order of their ids.
    dialog.updateApplyData(notice("c", "丙", "1000"));
    dialog.updateApplyData(notice("b", "乙", "1000"));
    dialog.updateApplyData(notice("z", "末", "5000"));
    dialog.updateApplyData(notice("a", "甲", "999"));
    dialog.updateApplyData(notice("x", "零", "not a number"));
    QStringList names;
    for (const QString &text : rowsApplyRequesetDetailDialog(dialog))
        names << text.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(names, (QStringList{"零", "甲", "乙", "丙", "末"}));
    // A time that is not a number shows the epoch.
    QCOMPARE(rowsApplyRequesetDetailDialog(dialog).at(0), QStringLiteral("零|") + hhmm(0));
    QCOMPARE(dialog.getApplySpeakCount(), 5);
}

void tst_ApplyRequesetDetailDialog::titleIsTheEarliestRequest()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateApplyData(notice("u2", "李四", "1700000500000"));
    dialog.updateApplyData(notice("u1", "张三", "1700000100000"));
    dialog.updateApplyData(notice("u3", "王五", "1700000900000"));
    QCOMPARE(dialog.getApplySpeakTitle(), QStringLiteral("张三"));
    dialog.updateApplyData(notice("u1", "张三", "0", QStringLiteral("cancel")));
    QCOMPARE(dialog.getApplySpeakTitle(), QStringLiteral("李四"));
    QCOMPARE(dialog.getApplySpeakCount(), 2);
}

void tst_ApplyRequesetDetailDialog::lastEndHidesTheDialog()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateApplyData(notice("u1", "张三", "1000"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.updateApplyData(notice("u1", "张三", "1000", QStringLiteral("endSpeak")));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.getApplySpeakCount(), 0);
    QCOMPARE(dialog.getApplySpeakTitle(), QString());
    QCOMPARE(list(dialog)->count(), 0);
}

void tst_ApplyRequesetDetailDialog::clearWhileShown()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateApplyData(notice("u1", "张三", "1000"));
    dialog.updateApplyData(notice("u2", "李四", "2000"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.clearData();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.getApplySpeakCount(), 0);
    QCOMPARE(list(dialog)->count(), 0);
    // The next meeting's first request starts a fresh list.
    dialog.updateApplyData(notice("u3", "王五", "3000"));
    QCOMPARE(dialog.getApplySpeakCount(), 1);
    QCOMPARE(dialog.getApplySpeakTitle(), QStringLiteral("王五"));
}

void tst_ApplyRequesetDetailDialog::namesAreDecodedAndCut()
{
    QCOMPARE(ApplyRequestDetailItem::decodeName(base64("张三")), QStringLiteral("张三"));
    // Characters outside the alphabet are skipped; bytes after a zero byte are dropped.
    QCOMPARE(ApplyRequestDetailItem::decodeName(QStringLiteral("5by g5Li J\n")), QStringLiteral("张三"));
    QCOMPARE(ApplyRequestDetailItem::decodeName(QString::fromLatin1(QByteArray("Bob\0tail", 8).toBase64())),
             QStringLiteral("Bob"));
    QCOMPARE(ApplyRequestDetailItem::decodeName(QString()), QString());

    ApplyRequestDetailItem item;
    const QString name =
        QStringLiteral("一位名字非常非常非常非常非常非常非常非常非常非常非常非常非常非常非常非常长的参会者");
    item.loadData(base64(name), 1700000000000);
    auto *nameLabel = item.findChild<QLabel *>(QStringLiteral("lb_name"));
    auto *timeLabel = item.findChild<QLabel *>(QStringLiteral("lb_time"));
    QCOMPARE(timeLabel->text(), hhmm(1700000000000));
    const int room = 400 - ZeTools::horizontalAdvance(timeLabel->fontMetrics(), timeLabel->text()) - 50;
    QCOMPARE(nameLabel->text(), nameLabel->fontMetrics().elidedText(name, Qt::ElideRight, room));
    QVERIFY(nameLabel->text().endsWith(QChar(0x2026)));
    QVERIFY(ZeTools::horizontalAdvance(nameLabel->fontMetrics(), nameLabel->text()) <= room);
}

void tst_ApplyRequesetDetailDialog::markupInANameIsShownAsTyped()
{
    ApplyRequestDetailItem item;
    item.loadData(base64("<b>Bo</b>"), 0);
    auto *nameLabel = item.findChild<QLabel *>(QStringLiteral("lb_name"));
    QCOMPARE(nameLabel->text(), QStringLiteral("<b>Bo</b>"));
    QCOMPARE(nameLabel->textFormat(), Qt::PlainText);
}

void tst_ApplyRequesetDetailDialog::shot()
{
    ApplyRequesetDetailDialog dialog;
    dialog.updateApplyData(notice("u1", "张三", "1700000100000"));
    dialog.updateApplyData(
        notice("u2", "Alexander Maximilian Fitzgerald-Worthington the Third of Kent", "1700000200000"));
    dialog.updateApplyData(notice("u3", "<b>李四</b>", "1700000300000"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!ZeWidgetShot::save(&dialog, QStringLiteral("ApplyRequesetDetailDialog")).isEmpty());
}

ZE_TEST_MAIN(tst_ApplyRequesetDetailDialog)
#include "tst_ApplyRequesetDetailDialog.moc"
