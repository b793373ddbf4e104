#include "UpgradeTestSupport.h"
#include "ZeTestMain.h"
#include "ZeTextBrowser.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextCodec>

// The licence viewer: the file read as UTF-8 whatever the locale, a file that cannot be read, the
// resource's licence text, modality, closing and that it does not move.
class tst_ZeTextBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsUtf8WhateverTheLocale();
    void unreadableFileChangesNothing();
    void licenceResourceIsTheDebianText();
    void modalClosesAndDeletesItself();
    void reflowJoinsTerminalWrappedParagraphs_data();
    void reflowJoinsTerminalWrappedParagraphs();
    void licenceParagraphsWrapOnce();
};

void tst_ZeTextBrowser::readsUtf8WhateverTheLocale()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral("许可协议 — Lizenz ©\nsecond line");
    file.write(text.toUtf8());
    file.close();
    QTextCodec *saved = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    ZeTextBrowser viewer;
    viewer.loadFile(path);
    QTextCodec::setCodecForLocale(saved);
    QCOMPARE(viewer.text(), text);
    // Named as what it shows, in the language of the program (the tests run in Chinese).
    QCOMPARE(viewer.windowTitle(), QStringLiteral("开源许可证"));
}

void tst_ZeTextBrowser::unreadableFileChangesNothing()
{
    ZeTextBrowser viewer;
    viewer.loadFile(QStringLiteral("/nonexistent/licence.txt"));
    QVERIFY(viewer.text().isEmpty());
    viewer.loadFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt"));
    const QString shown = viewer.text();
    QVERIFY(!shown.isEmpty());
    viewer.loadFile(QStringLiteral("/nonexistent/licence.txt"));
    QCOMPARE(viewer.text(), shown);
}

void tst_ZeTextBrowser::licenceResourceIsTheDebianText()
{
    QFile resource(QStringLiteral(":/res/LICENSE.LGPLv3.txt"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray bytes = resource.readAll();
    QVERIFY(bytes.contains("GNU LESSER GENERAL PUBLIC LICENSE"));
    QVERIFY(bytes.contains("Version 3, 29 June 2007"));
    QFile debian(QStringLiteral("/usr/share/common-licenses/LGPL-3"));
    if (debian.open(QIODevice::ReadOnly))
        QCOMPARE(bytes, debian.readAll());
}

void tst_ZeTextBrowser::modalClosesAndDeletesItself()
{
    QWidget other;
    other.show();
    QPointer<ZeTextBrowser> viewer = new ZeTextBrowser(nullptr);
    viewer->loadFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt"));
    viewer->resize(420, 480);
    viewer->move(300, 200);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer, kZeTestWaitMs));
    // It blocks the application's other windows while it is shown.
    QCOMPARE(QApplication::activeModalWidget(), viewer.data());
    QVERIFY(QApplication::activeModalWidget() != &other);
    QVERIFY(!viewer->findChild<QTextBrowser *>()->verticalScrollBar()->styleSheet().isEmpty());

    // Moving the pointer over it does not move it.
    const QPoint at = viewer->pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 10), QPointF(viewer->mapToGlobal(QPoint(100, 10))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(160, 60), QPointF(viewer->mapToGlobal(QPoint(160, 60))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer, &move);
    QCoreApplication::processEvents();
    QCOMPARE(viewer->pos(), at);
    ZeWidgetShot::save(viewer, QStringLiteral("licence-viewer-alone"));

    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QTRY_VERIFY(!viewer);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void tst_ZeTextBrowser::reflowJoinsTerminalWrappedParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString wide = QString(70, QLatin1Char('w'));
    QTest::newRow("short lines stay") << "first line\nsecond line" << "first line\nsecond line";
    QTest::newRow("a wrapped paragraph becomes one line")
        << QStringLiteral("  %1\nends here.\n\nNext.").arg(wide)
        << QStringLiteral("  %1 ends here.\n\nNext.").arg(wide);
    QTest::newRow("a more indented line starts a line of its own")
        << QStringLiteral("%1\n        Centred").arg(wide) << QStringLiteral("%1\n        Centred").arg(wide);
    QTest::newRow("a short line ends its paragraph's joining")
        << QStringLiteral("%1\nshort\nnext").arg(wide) << QStringLiteral("%1 short\nnext").arg(wide);
}

void tst_ZeTextBrowser::reflowJoinsTerminalWrappedParagraphs()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ZeTextBrowser::reflowed(text), shown);
}

void tst_ZeTextBrowser::licenceParagraphsWrapOnce()
{
    ZeTextBrowser viewer(nullptr);
    viewer.loadFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt"));
    viewer.resize(420, 480);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer, kZeTestWaitMs));
    auto *browser = viewer.findChild<QTextBrowser *>();
    QTRY_VERIFY(browser->document()->documentLayout()->documentSize().height() > browser->viewport()->height());
    // A line of text that the viewer wraps is a whole paragraph, followed by a blank line: the
    // file's own line ends no longer split a paragraph into wrapped pieces.
    int wrapped = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() < 2)
            continue;
        ++wrapped;
        const QTextBlock next = block.next();
        QVERIFY2(!next.isValid() || next.text().trimmed().isEmpty(), qPrintable(block.text().left(60)));
    }
    QVERIFY(wrapped > 10);
    QVERIFY(viewer.text().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    ZeWidgetShot::save(&viewer, QStringLiteral("licence-viewer-paragraphs"));
}

ZE_TEST_MAIN(tst_ZeTextBrowser)
#include "tst_ZeTextBrowser.moc"
