#include "ZeTestMain.h"
#include "ZeToolkitTranslator.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QWidget>

namespace {

// Counts the language changes a window is told about.
class LanguageWatcher : public QWidget
{
public:
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

} // namespace

// The toolkit's table beside the program's: its texts are found, and putting it in place tells the
// program's windows nothing (they would translate their forms again and lose what they show).
class tst_ZeToolkitTranslator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textsFoundWithoutTellingTheWindows();
};

void tst_ZeToolkitTranslator::textsFoundWithoutTellingTheWindows()
{
    LanguageWatcher window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZeToolkitTranslator table(nullptr);
    QVERIFY(table.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    // Qt reports a table that calls itself empty as not installed, yet asks it for texts.
    QCoreApplication::installTranslator(&table);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
    QCOMPARE(window.changes, 0);
    QCoreApplication::removeTranslator(&table);
}

ZE_TEST_MAIN(tst_ZeToolkitTranslator)
#include "tst_ZeToolkitTranslator.moc"
