#include "ZeTestMain.h"
#include "ZeTextFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString kLong = QStringLiteral("Remember the company domain");
const QString kShort = QStringLiteral("View");

int advance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// Each case puts one widget into `parent`, sized from its own font so that the case holds with any font.
using Make = std::function<QWidget *(QWidget *parent)>;

QLabel *label(QWidget *parent, const QString &text, int extraWidth, int lines = 1)
{
    auto *shown = new QLabel(text, parent);
    shown->setGeometry(10, 10, advance(shown, text) + extraWidth, shown->fontMetrics().height() * lines + 4);
    return shown;
}

QLabel *wrapped(QWidget *parent, const QString &text, int widthShare, int lines)
{
    auto *shown = new QLabel(text, parent);
    shown->setWordWrap(true);
    shown->setGeometry(10, 10, advance(shown, text) * widthShare / 100, shown->fontMetrics().lineSpacing() * lines + 2);
    return shown;
}

QLabel *elided(QWidget *parent, bool withTooltip)
{
    auto *shown = new QLabel(parent);
    const int width = advance(shown, kLong) / 2;
    shown->setText(shown->fontMetrics().elidedText(kLong, Qt::ElideRight, width));
    if (withTooltip)
        shown->setToolTip(kLong);
    shown->setGeometry(10, 10, width + 2, shown->fontMetrics().height() + 4);
    return shown;
}

QPushButton *button(QWidget *parent, const QString &text, int extraWidth, const QString &sheet = QString())
{
    auto *shown = new QPushButton(text, parent);
    shown->setStyleSheet(sheet);
    shown->ensurePolished();
    shown->setGeometry(10, 10, advance(shown, text) + extraWidth, shown->fontMetrics().height() + 12);
    return shown;
}

QLineEdit *placeholder(QWidget *parent, int extraWidth)
{
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(kLong);
    edit->setGeometry(10, 10, advance(edit, kLong) + extraWidth, edit->fontMetrics().height() + 12);
    return edit;
}

const QHash<QString, Make> &cases()
{
    static const QHash<QString, Make> made{
        {QStringLiteral("label fits"), [](QWidget *p) { return label(p, kLong, 4); }},
        {QStringLiteral("label cut"), [](QWidget *p) { return label(p, kLong, -20); }},
        {QStringLiteral("label cut by its padding"),
         [](QWidget *p) {
             QLabel *shown = label(p, kShort, 12);
             shown->setStyleSheet(QStringLiteral("QLabel{padding:0 20px;}"));
             shown->ensurePolished();
             return shown;
         }},
        {QStringLiteral("label too low"),
         [](QWidget *p) {
             QLabel *shown = label(p, kShort, 10);
             shown->resize(shown->width(), shown->fontMetrics().height() / 3);
             return shown;
         }},
        {QStringLiteral("line box taller than the label, glyphs inside"),
         [](QWidget *p) {
             // As a keypad's big digit: the font's line box is taller than the label, the digit is not.
             auto *shown = new QLabel(QStringLiteral("5"), p);
             QFont big = shown->font();
             big.setPixelSize(40);
             shown->setFont(big);
             shown->setAlignment(Qt::AlignCenter);
             const QRect ink = shown->fontMetrics().tightBoundingRect(shown->text());
             shown->setGeometry(10, 10, 60, ink.height() + 6);
             return shown;
         }},
        {QStringLiteral("wrapped in two lines, room for three"), [](QWidget *p) { return wrapped(p, kLong, 60, 3); }},
        {QStringLiteral("wrapped in three lines, room for one"), [](QWidget *p) { return wrapped(p, kLong, 40, 1); }},
        {QStringLiteral("wrapped word wider than the label"),
         [](QWidget *p) { return wrapped(p, QStringLiteral("Intercontinental"), 50, 4); }},
        {QStringLiteral("rich text fits"),
         [](QWidget *p) {
             QLabel *shown = label(p, kLong, 20);
             shown->setText(QStringLiteral("<font color=#3876FF>5</font> ") + kLong);
             return shown;
         }},
        {QStringLiteral("rich text cut"),
         [](QWidget *p) {
             QLabel *shown = label(p, kLong, -20);
             shown->setText(QStringLiteral("<b>") + kLong + QStringLiteral("</b>"));
             return shown;
         }},
        {QStringLiteral("rich text wrapped"),
         [](QWidget *p) {
             QLabel *shown = wrapped(p, kLong, 60, 3);
             shown->setText(QStringLiteral("<font color=#3876FF>5</font><br/>") + kLong);
             shown->resize(shown->width(), shown->fontMetrics().lineSpacing() * 4 + 2);
             return shown;
         }},
        {QStringLiteral("rich text wrapped, room for one line"),
         [](QWidget *p) {
             QLabel *shown = wrapped(p, kLong, 60, 1);
             shown->setText(QStringLiteral("<font color=#3876FF>5</font> ") + kLong);
             return shown;
         }},
        {QStringLiteral("elided with its tooltip"), [](QWidget *p) { return elided(p, true); }},
        {QStringLiteral("elided without a tooltip"), [](QWidget *p) { return elided(p, false); }},
        {QStringLiteral("label past its parent's edge"),
         [](QWidget *p) {
             QLabel *shown = label(p, kLong, 4);
             shown->move(p->width() - shown->width() / 2, 10);
             return shown;
         }},
        {QStringLiteral("button fits"), [](QWidget *p) { return button(p, kShort, 24); }},
        {QStringLiteral("button cut"), [](QWidget *p) { return button(p, kLong, -10); }},
        {QStringLiteral("button cut by its padding"),
         [](QWidget *p) { return button(p, kShort, 12, QStringLiteral("QPushButton{padding:0 20px;}")); }},
        {QStringLiteral("button with a mnemonic fits"),
         [](QWidget *p) { return button(p, QStringLiteral("&View"), 16); }},
        {QStringLiteral("check box cut"),
         [](QWidget *p) {
             auto *box = new QCheckBox(kLong, p);
             box->setGeometry(10, 10, advance(box, kLong), box->sizeHint().height());
             return box;
         }},
        {QStringLiteral("placeholder fits"), [](QWidget *p) { return placeholder(p, 24); }},
        {QStringLiteral("placeholder cut"), [](QWidget *p) { return placeholder(p, -20); }},
    };
    return made;
}

} // namespace

// The measure that tells the roads which texts are not shown whole: a table of widgets that show
// their texts whole or cut, wrapped or on one line, in rich text, shortened on purpose.
class tst_ZeTextFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void measuresTheTextInItsRoom_data();
    void measuresTheTextInItsRoom();
    void aRowScrolledOutOfViewIsNotCut();
    void hiddenWidgetsAndPicturesAreNotMeasured();
};

void tst_ZeTextFit::measuresTheTextInItsRoom_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("shortened");

    QTest::newRow("fitting") << QStringLiteral("label fits") << false << false;
    QTest::newRow("cut") << QStringLiteral("label cut") << true << false;
    QTest::newRow("padding") << QStringLiteral("label cut by its padding") << true << false;
    QTest::newRow("too low") << QStringLiteral("label too low") << true << false;
    QTest::newRow("tall line box") << QStringLiteral("line box taller than the label, glyphs inside") << false << false;
    QTest::newRow("wrapped, fits") << QStringLiteral("wrapped in two lines, room for three") << false << false;
    QTest::newRow("wrapped, cut") << QStringLiteral("wrapped in three lines, room for one") << true << false;
    QTest::newRow("wrapped, long word") << QStringLiteral("wrapped word wider than the label") << true << false;
    QTest::newRow("rich, fits") << QStringLiteral("rich text fits") << false << false;
    QTest::newRow("rich, cut") << QStringLiteral("rich text cut") << true << false;
    QTest::newRow("rich, wrapped") << QStringLiteral("rich text wrapped") << false << false;
    QTest::newRow("rich, wrapped, cut") << QStringLiteral("rich text wrapped, room for one line") << true << false;
    QTest::newRow("elided with tooltip") << QStringLiteral("elided with its tooltip") << false << true;
    QTest::newRow("elided without tooltip") << QStringLiteral("elided without a tooltip") << false << false;
    QTest::newRow("past the parent's edge") << QStringLiteral("label past its parent's edge") << true << false;
    QTest::newRow("button, fits") << QStringLiteral("button fits") << false << false;
    QTest::newRow("button, cut") << QStringLiteral("button cut") << true << false;
    QTest::newRow("button, padding") << QStringLiteral("button cut by its padding") << true << false;
    QTest::newRow("button, mnemonic") << QStringLiteral("button with a mnemonic fits") << false << false;
    QTest::newRow("check box, cut") << QStringLiteral("check box cut") << true << false;
    QTest::newRow("placeholder, fits") << QStringLiteral("placeholder fits") << false << false;
    QTest::newRow("placeholder, cut") << QStringLiteral("placeholder cut") << true << false;
}

void tst_ZeTextFit::measuresTheTextInItsRoom()
{
    QFETCH(QString, made);
    QFETCH(bool, cut);
    QFETCH(bool, shortened);

    QWidget window;
    window.resize(420, 200);
    QVERIFY(cases().contains(made));
    QWidget *widget = cases().value(made)(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const ZeTextFit::Measure measure = ZeTextFit::measure(widget);
    QVERIFY(measure.measured);
    QVERIFY2(measure.cut() == cut, qPrintable(QStringLiteral("\"%1\" needs %2x%3 in %4x%5%6")
                                                  .arg(measure.text)
                                                  .arg(measure.needed.width())
                                                  .arg(measure.needed.height())
                                                  .arg(measure.room.width())
                                                  .arg(measure.room.height())
                                                  .arg(measure.clipped ? QStringLiteral(", clipped") : QString())));
    QCOMPARE(measure.shortened, shortened);
    QCOMPARE(measure.whole, shortened ? kLong : QString());
    QVERIFY(!measure.text.contains(QLatin1Char('&')));
}

void tst_ZeTextFit::aRowScrolledOutOfViewIsNotCut()
{
    QScrollArea area;
    area.resize(300, 120);
    auto *content = new QWidget;
    content->resize(280, 600);
    QLabel *below = label(content, kLong, 4);
    below->move(10, 500);
    area.setWidget(content);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QVERIFY(!ZeTextFit::measure(below).cut());
    // The area's own edge does cut a label laid over it.
    QLabel *over = label(&area, kLong, 4);
    over->move(area.width() - 30, 10);
    over->show();
    QVERIFY(ZeTextFit::measure(over).cut());
}

void tst_ZeTextFit::hiddenWidgetsAndPicturesAreNotMeasured()
{
    QWidget window;
    window.resize(300, 100);
    QLabel *hidden = label(&window, kLong, -20);
    hidden->hide();
    auto *picture = new QLabel(&window);
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::red);
    picture->setPixmap(pixmap);
    picture->setGeometry(0, 0, 10, 10);
    auto *typed = placeholder(&window, -20);
    typed->setText(QStringLiteral("8000052"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!ZeTextFit::measure(hidden).measured);
    QVERIFY(!ZeTextFit::measure(picture).measured);
    QVERIFY(!ZeTextFit::measure(typed).measured);
    QVERIFY(!ZeTextFit::measure(nullptr).measured);
}

ZE_TEST_MAIN(tst_ZeTextFit)

#include "tst_ZeTextFit.moc"
