#include "BaseLineEdit.h"
#include "ImageButton.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeModifyNameDialog.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

namespace {

// The service's list form: ";"-separated sets, each character written as \uXXXX.
QString allowedList(const QStringList &sets)
{
    QStringList encoded;
    for (const QString &set : sets) {
        QString entry;
        for (QChar c : set)
            entry += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        encoded << entry;
    }
    return encoded.join(QLatin1Char(';'));
}

const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

} // namespace

// The rename dialog: the name rules, what OK reports, and how it closes.
class tst_ZeModifyNameDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void formAndFlags();
    void presetCannotBeConfirmed();
    void rules_data();
    void rules();
    void twoPressesReportTwice();
    void cancelAndCloseSendNothing_data();
    void cancelAndCloseSendNothing();

private:
    struct Parts
    {
        BaseLineEdit *input;
        QPushButton *sure;
        QLabel *tip;
    };
    static Parts _parts(const ZeModifyNameDialog &dialog);
};

void tst_ZeModifyNameDialog::initTestCase()
{
    // The character lists are per-user settings of the signed-in account.
    ZeCache::instance()->initWithUserId(10001);
    QVERIFY(QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR")
                                        + QStringLiteral("/bin/ZeMeetingkit.rcc")));
}

void tst_ZeModifyNameDialog::init()
{
    ZeCache::instance()->set(QString(), ZeCacheKey::nameSupportCharacters());
    ZeCache::instance()->set(QString(), ZeCacheKey::nameDefaultSupportCharacters());
}

tst_ZeModifyNameDialog::Parts tst_ZeModifyNameDialog::_parts(const ZeModifyNameDialog &dialog)
{
    return {dialog.findChild<BaseLineEdit *>(QStringLiteral("inputLine")),
            dialog.findChild<QPushButton *>(QStringLiteral("sureBtn")),
            dialog.findChild<QLabel *>(QStringLiteral("label_error"))};
}

void tst_ZeModifyNameDialog::formAndFlags()
{
    ZeModifyNameDialog dialog;
    QCOMPARE(dialog.size(), QSize(420, 186));
    QCOMPARE(dialog.maximumSize(), QSize(420, 186));
    QCOMPARE(unsigned(dialog.windowFlags()), 0x81Bu);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog.findChild<ImageButton *>(QStringLiteral("closeBtn")));
    const Parts parts = _parts(dialog);
    QVERIFY(parts.input && parts.sure && parts.tip);
    QVERIFY(!parts.sure->isEnabled());
    dialog.setPlaceHolderName(QStringLiteral("张三"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!parts.tip->isVisible());
    const QRect buttons = parts.sure->geometry();
    ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("ZeModifyNameDialog"));
    // The tip comes in its own place: nothing moves.
    parts.input->setText(QStringLiteral("  "));
    QVERIFY(parts.tip->isVisible());
    QCOMPARE(parts.tip->text(), QStringLiteral("不支持输入表情和特殊符号"));
    QCOMPARE(parts.sure->geometry(), buttons);
    ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("ZeModifyNameDialog-tip"));
}

void tst_ZeModifyNameDialog::presetCannotBeConfirmed()
{
    ZeModifyNameDialog dialog;
    dialog.setPlaceHolderName(QStringLiteral("abc"));
    const Parts parts = _parts(dialog);
    QCOMPARE(parts.input->text(), QStringLiteral("abc"));
    QCOMPARE(dialog.getDisplayName(), QStringLiteral("abc"));
    QVERIFY(!parts.sure->isEnabled());
    parts.input->setText(QStringLiteral("abcd"));
    QVERIFY(parts.sure->isEnabled());
    parts.input->setText(QStringLiteral("abc"));
    QVERIFY(!parts.sure->isEnabled());
}

void tst_ZeModifyNameDialog::rules_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("defaultList");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<QString>("reported");
    const QString none;
    const QString blanksAndLetters = allowedList({kLetters, QStringLiteral(" ")});
    QTest::newRow("1 character") << none << none << QStringLiteral("a") << false << false << none;
    QTest::newRow("2 characters") << none << none << QStringLiteral("ab") << true << false << QStringLiteral("ab");
    QTest::newRow("40 characters") << none << none << QString(40, QLatin1Char('x')) << true << false
                                   << QString(40, QLatin1Char('x'));
    QTest::newRow("41 characters") << none << none << QString(41, QLatin1Char('x')) << false << false << none;
    QTest::newRow("two blanks") << none << none << QStringLiteral("  ") << false << true << none;
    QTest::newRow("empty lists: anything")
        << none << none << QStringLiteral("王😀!") << true << false << QStringLiteral("王😀!");
    QTest::newRow("list refuses a character")
        << allowedList({kLetters}) << none << QStringLiteral("ab1") << false << true << none;
    QTest::newRow("list accepts") << allowedList({kLetters}) << none << QStringLiteral("abz") << true << false
                                  << QStringLiteral("abz");
    QTest::newRow("default list when the list is empty")
        << none << allowedList({QStringLiteral("王五")}) << QStringLiteral("王五") << true << false
        << QStringLiteral("王五");
    QTest::newRow("default list refuses")
        << none << allowedList({QStringLiteral("王五")}) << QStringLiteral("王六") << false << true << none;
    QTest::newRow("the list wins over the default") << allowedList({kLetters}) << allowedList({QStringLiteral("王五")})
                                                    << QStringLiteral("王五") << false << true << none;
    // OK reports the trimmed text, so its length and difference count; characters count untrimmed.
    QTest::newRow("blanks around kl, blanks allowed")
        << blanksAndLetters << none << QStringLiteral("  kl  ") << true << false << QStringLiteral("kl");
    QTest::newRow("blanks around kl, blanks not allowed")
        << allowedList({kLetters}) << none << QStringLiteral("  kl  ") << false << true << none;
    QTest::newRow("one letter between blanks")
        << blanksAndLetters << none << QStringLiteral(" a ") << false << false << none;
    QTest::newRow("the preset with a blank")
        << blanksAndLetters << none << QStringLiteral("abc ") << false << false << none;
    QTest::newRow("40 letters and a blank")
        << blanksAndLetters << none << QString(40, QLatin1Char('q')) + QLatin1Char(' ') << true << false
        << QString(40, QLatin1Char('q'));
}

void tst_ZeModifyNameDialog::rules()
{
    QFETCH(QString, list);
    QFETCH(QString, defaultList);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, tip);
    QFETCH(QString, reported);
    ZeCache::instance()->set(list, ZeCacheKey::nameSupportCharacters());
    ZeCache::instance()->set(defaultList, ZeCacheKey::nameDefaultSupportCharacters());
    ZeModifyNameDialog dialog;
    dialog.setPlaceHolderName(QStringLiteral("abc"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const Parts parts = _parts(dialog);
    parts.input->setText(text);
    QCOMPARE(parts.sure->isEnabled(), enabled);
    QCOMPARE(parts.tip->isVisible(), tip);
    if (!enabled)
        return;
    QSignalSpy sure(&dialog, &ZeModifyNameDialog::sigSureBtnClicked);
    QTest::mouseClick(parts.sure, Qt::LeftButton);
    QCOMPARE(sure.count(), 1);
    QCOMPARE(sure.at(0).at(0).toString(), reported);
    QCOMPARE(dialog.getDisplayName(), reported);
}

void tst_ZeModifyNameDialog::twoPressesReportTwice()
{
    ZeModifyNameDialog dialog;
    dialog.setPlaceHolderName(QStringLiteral("abc"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const Parts parts = _parts(dialog);
    parts.input->setText(QStringLiteral("Alice Wang"));
    QSignalSpy sure(&dialog, &ZeModifyNameDialog::sigSureBtnClicked);
    QTest::mouseClick(parts.sure, Qt::LeftButton);
    QTest::mouseClick(parts.sure, Qt::LeftButton);
    QCOMPARE(sure.count(), 2);
    // It waits for the meeting window's answer.
    QVERIFY(dialog.isVisible());
}

void tst_ZeModifyNameDialog::cancelAndCloseSendNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << QStringLiteral("cancelBtn");
    QTest::newRow("close") << QStringLiteral("closeBtn");
}

void tst_ZeModifyNameDialog::cancelAndCloseSendNothing()
{
    QFETCH(QString, button);
    ZeModifyNameDialog dialog;
    dialog.setPlaceHolderName(QStringLiteral("abc"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    _parts(dialog).input->setText(QStringLiteral("new name"));
    QSignalSpy sure(&dialog, &ZeModifyNameDialog::sigSureBtnClicked);
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(sure.count(), 0);
    QCOMPARE(dialog.getDisplayName(), QStringLiteral("abc"));
}

ZE_TEST_MAIN(tst_ZeModifyNameDialog)
#include "tst_ZeModifyNameDialog.moc"
