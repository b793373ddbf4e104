#include "InvitedCallingDialog.h"
#include "NoticeTestSupport.h"
#include "ZeImageView.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace NoticeTestSupport;

namespace {

QPushButton *button(const InvitedCallingDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

int advance(const QWidget &widget, const QString &text)
{
    return ZeTools::horizontalAdvance(QFontMetrics(widget.font()), text);
}

// The longest run of `unit` repeated that stays within `room` pixels in the widget's font.
QString repeatedWithin(const QWidget &widget, const QString &unit, int room)
{
    QString text;
    while (advance(widget, text + unit) <= room)
        text += unit;
    return text;
}

} // namespace

// The invitation during a meeting: one answer per dialog by accept, drop, the close button or any
// window close; the name over at most two lines; the avatar's default picture.
class tst_InvitedCallingDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eachWayAnswersOnce_data();
    void eachWayAnswersOnce();
    void closeAfterAcceptSaysNothingMore();
    void elidedLineTextByLines();
    void nameExactlyFillingOneLine();
    void nameOverMoreThanTwoLines();
    void nameLabelIsPlainText();
    void avatarFallsBackToTheContactPicture();
    void shot();
};

void tst_InvitedCallingDialog::initTestCase()
{
    QVERIFY(registerMeetingKit());
}

void tst_InvitedCallingDialog::eachWayAnswersOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accept") << QStringLiteral("btInviteAccept") << true;
    QTest::newRow("drop") << QStringLiteral("btInviteDrop") << false;
    QTest::newRow("close button") << QStringLiteral("buttonClose") << false;
    QTest::newRow("close()") << QStringLiteral("close") << false;
    QTest::newRow("window system close") << QStringLiteral("event") << false;
}

void tst_InvitedCallingDialog::eachWayAnswersOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, accepted);
    InvitedCallingDialog dialog;
    dialog.setInvitedName(QStringLiteral("张三"));
    QSignalSpy accepts(&dialog, &QDialog::accepted);
    QSignalSpy rejects(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (how == QLatin1String("close")) {
        dialog.close();
    } else if (how == QLatin1String("event")) {
        QCloseEvent event;
        QCoreApplication::sendEvent(&dialog, &event);
    } else {
        QTest::mouseClick(button(dialog, how.toLatin1().constData()), Qt::LeftButton);
    }
    QCOMPARE(accepts.count(), accepted ? 1 : 0);
    QCOMPARE(rejects.count(), accepted ? 0 : 1);
    QVERIFY(dialog.isAnswered());
    QVERIFY(!dialog.isVisible());

    // Later closes answer nothing more.
    dialog.show();
    dialog.close();
    QCOMPARE(accepts.count() + rejects.count(), 1);
}

void tst_InvitedCallingDialog::closeAfterAcceptSaysNothingMore()
{
    InvitedCallingDialog dialog;
    QSignalSpy rejects(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.accept();
    dialog.show();
    QCloseEvent event;
    QCoreApplication::sendEvent(&dialog, &event);
    QCOMPARE(rejects.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_InvitedCallingDialog::elidedLineTextByLines()
{
    QLabel label;
    label.setFixedWidth(120);
    const QString text = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
    QCOMPARE(InvitedCallingDialog::elidedLineText(&label, 0, text), QString());
    QCOMPARE(InvitedCallingDialog::elidedLineText(&label, 1, text),
             QFontMetrics(label.font()).elidedText(text, Qt::ElideRight, 120));
    QCOMPARE(InvitedCallingDialog::elidedLineText(&label, 2, QString()), QString());
    QCOMPARE(InvitedCallingDialog::elidedLineText(&label, 2, QStringLiteral("短")), QStringLiteral("短"));
    // A label too narrow for one character still ends.
    QLabel narrow;
    narrow.setFixedWidth(1);
    QCOMPARE(InvitedCallingDialog::elidedLineText(&narrow, 2, QStringLiteral("ab")).count(QLatin1Char('\n')), 1);
}

void tst_InvitedCallingDialog::nameExactlyFillingOneLine()
{
    InvitedCallingDialog dialog;
    auto *name = dialog.findChild<QLabel *>(QStringLiteral("invitedCallName"));
    QCOMPARE(name->width(), 265);
    const QString full = repeatedWithin(*name, QStringLiteral("i"), 264);
    QCOMPARE(InvitedCallingDialog::elidedLineText(name, 2, full), full);
    // One character more moves that character to the second line.
    QCOMPARE(InvitedCallingDialog::elidedLineText(name, 2, full + QLatin1Char('W')), full + QStringLiteral("\nW"));
    dialog.setInvitedName(full + QLatin1Char('W'));
    QCOMPARE(name->text(), full + QStringLiteral("\nW"));
}

void tst_InvitedCallingDialog::nameOverMoreThanTwoLines()
{
    InvitedCallingDialog dialog;
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("invitedCallName"));
    QString name;
    for (int i = 0; advance(*label, name) < 3 * 265; ++i)
        name += QString::number(i % 10) + QStringLiteral("名");
    const QStringList lines = InvitedCallingDialog::elidedLineText(label, 2, name).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(1).endsWith(QStringLiteral("...")));
    QVERIFY(advance(*label, lines.at(0)) <= 264);
    QVERIFY(advance(*label, lines.at(1)) <= 264);
    // The first line is the start of the name, the second continues it without a gap or repeat.
    const QString second = lines.at(1).chopped(3);
    QVERIFY(name.startsWith(lines.at(0) + second));
    QVERIFY(advance(*label, name.left(lines.at(0).size() + 1)) > 264);
}

void tst_InvitedCallingDialog::nameLabelIsPlainText()
{
    InvitedCallingDialog dialog;
    dialog.setInvitedName(QStringLiteral("<b>Bo</b>"));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("invitedCallName"));
    QCOMPARE(label->text(), QStringLiteral("<b>Bo</b>"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    dialog.setInvitedName(QString());
    QCOMPARE(label->text(), QString());
}

void tst_InvitedCallingDialog::avatarFallsBackToTheContactPicture()
{
    InvitedCallingDialog dialog;
    auto *avatar = dialog.findChild<ZeImageView *>(QStringLiteral("avatarWidget"));
    QVERIFY(avatar);
    QTRY_COMPARE(avatar->loadState(), int(ZeImageView::Succeeded));
    QVERIFY(!avatar->succeededPixmap().isNull());
    dialog.setInvitedName(QStringLiteral("张三"));
    dialog.setInvitedAvatar(QString());
    QTRY_COMPARE(avatar->loadState(), int(ZeImageView::Succeeded));
    QVERIFY(!avatar->failedPixmap().isNull());
    // A local picture that does not load falls back to the contact picture.
    dialog.setInvitedAvatar(QStringLiteral("/nonexistent/avatar.png"));
    QVERIFY(!avatar->failedPixmap().isNull());
}

void tst_InvitedCallingDialog::shot()
{
    InvitedCallingDialog dialog;
    dialog.setInvitedName(QStringLiteral("张三 (Alexander Maximilian Fitzgerald-Worthington of the Northern Office)"));
    dialog.setInvitedAvatar(QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!ZeWidgetShot::save(&dialog, QStringLiteral("InvitedCallingDialog")).isEmpty());
}

ZE_TEST_MAIN(tst_InvitedCallingDialog)
#include "tst_InvitedCallingDialog.moc"
