#include "ZeCutTextWatch.h"
#include "ZeTestMain.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <algorithm>
#include <functional>

// Named: the folder's tests are built together, each with helpers of its own.
namespace cutwatch {

const QString kWhole = QStringLiteral("Demo User's room (6000001)");
const QString kProgram = QStringLiteral("Please enter your business email address");
const QString kLink = QStringLiteral("https://meeting.example.com:39763/j/6000001");
const QString kCountry = QStringLiteral("United Arab Emirates");

// The program's own texts in these cases: its placeholder, "Loading…" and a text with an argument.
bool isProgramText(const QString &text)
{
    return text == kProgram || text == QStringLiteral("Loading\u2026")
           || text.endsWith(QStringLiteral(" said to everyone:"));
}

int advance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// A label `width` wide showing `shown`, with `tooltip`.
QLabel *label(QWidget *parent, const QString &shown, int width, const QString &tooltip = QString())
{
    auto *made = new QLabel(shown, parent);
    made->setToolTip(tooltip);
    made->setGeometry(10, 10, width, made->fontMetrics().height() + 4);
    return made;
}

QString elided(const QWidget *widget, const QString &text, int width, Qt::TextElideMode mode = Qt::ElideRight)
{
    return widget->fontMetrics().elidedText(text, mode, width);
}

// Paints each row's name into a box of the given width, clipped to it, as a list's delegate may.
// `elide`: shortened to the box first, as a delegate that knows its room does.
class BoxDelegate : public QStyledItemDelegate
{
public:
    BoxDelegate(int width, bool elide, QObject *parent)
        : QStyledItemDelegate(parent)
        , _width(width)
        , _elide(elide)
    {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect box(option.rect.left() + 16, option.rect.top() + 5, _width, option.fontMetrics.height());
        const QString name = index.data().toString();
        painter->drawText(box, 0, _elide ? option.fontMetrics.elidedText(name, Qt::ElideRight, _width) : name);
    }

private:
    int _width;
    bool _elide;
};

// A list of two countries, its rows painted into boxes `share` per cent of the longer name's width.
QListView *list(QWidget *parent, int share, bool elide = false, bool tooltip = false)
{
    auto *view = new QListView(parent);
    auto *model = new QStandardItemModel(view);
    for (const QString &name : {QStringLiteral("Albania"), kCountry}) {
        auto *item = new QStandardItem(name);
        if (tooltip)
            item->setToolTip(name);
        model->appendRow(item);
    }
    view->setModel(model);
    view->setItemDelegate(new BoxDelegate(advance(view, kCountry) * share / 100, elide, view));
    view->setGeometry(10, 10, 300, 120);
    return view;
}

using Make = std::function<void(QWidget *parent)>;

QHash<QString, Make> cases()
{
    QHash<QString, Make> made;
    // Shortened by the code to a fixed width, with room for the whole beside it.
    made.insert(QStringLiteral("elided, no tooltip, room"), [](QWidget *parent) {
        QLabel *shown = label(parent, QString(), 380);
        shown->setText(elided(shown, kWhole, advance(shown, kWhole) / 2));
    });
    made.insert(QStringLiteral("whole"), [](QWidget *parent) {
        QLabel *shown = label(parent, kWhole, 380);
        Q_UNUSED(shown)
    });
    made.insert(QStringLiteral("elided, tooltip, room"), [](QWidget *parent) {
        QLabel *shown = label(parent, QString(), 380, kWhole);
        shown->setText(elided(shown, kWhole, advance(shown, kWhole) / 2));
    });
    made.insert(QStringLiteral("elided, tooltip, no room"), [](QWidget *parent) {
        QLabel *shown = label(parent, QString(), 0, kWhole);
        const int width = advance(shown, kWhole) / 2;
        shown->setText(elided(shown, kWhole, width));
        shown->resize(width + 2, shown->height());
    });
    made.insert(QStringLiteral("program's text elided, tooltip"), [](QWidget *parent) {
        QLabel *shown = label(parent, QString(), 0, kProgram);
        const int width = advance(shown, kProgram) / 2;
        shown->setText(elided(shown, kProgram, width));
        shown->resize(width + 2, shown->height());
    });
    made.insert(QStringLiteral("program's ellipsis"),
                [](QWidget *parent) { label(parent, QStringLiteral("Loading\u2026"), 200); });
    made.insert(QStringLiteral("argument elided"), [](QWidget *parent) {
        QLabel *shown = label(parent, QString(), 380);
        shown->setText(QStringLiteral("Alice Wa\u2026 said to everyone:"));
    });
    made.insert(QStringLiteral("placeholder cut"), [](QWidget *parent) {
        auto *edit = new QLineEdit(parent);
        edit->setPlaceholderText(kProgram);
        edit->setGeometry(10, 10, advance(edit, kProgram) * 3 / 4, 30);
    });
    made.insert(QStringLiteral("placeholder cut by its margin"), [](QWidget *parent) {
        auto *edit = new QLineEdit(parent);
        edit->setPlaceholderText(kProgram);
        edit->setTextMargins(40, 0, 0, 0);
        edit->setGeometry(10, 10, advance(edit, kProgram) + 30, 30);
    });
    made.insert(QStringLiteral("placeholder whole"), [](QWidget *parent) {
        auto *edit = new QLineEdit(parent);
        edit->setPlaceholderText(kProgram);
        edit->setGeometry(10, 10, advance(edit, kProgram) + 30, 30);
    });
    made.insert(QStringLiteral("rows cut by their box"), [](QWidget *parent) { list(parent, 66); });
    made.insert(QStringLiteral("rows whole in their box"), [](QWidget *parent) { list(parent, 104); });
    made.insert(QStringLiteral("rows elided, no tooltip"), [](QWidget *parent) { list(parent, 66, true); });
    made.insert(QStringLiteral("rows elided, tooltip"), [](QWidget *parent) { list(parent, 66, true, true); });
    made.insert(QStringLiteral("rows past the list's side"), [](QWidget *parent) {
        QListView *view = list(parent, 104);
        view->resize(advance(view, kCountry) * 2 / 3, view->height());
    });
    made.insert(QStringLiteral("wrapped, cut at the bottom"), [](QWidget *parent) {
        auto *shown = new QLabel(kProgram, parent);
        shown->setWordWrap(true);
        const QFontMetrics metrics = shown->fontMetrics();
        // Three lines' width, two lines' height.
        shown->setGeometry(10, 10, advance(shown, kProgram) / 3 + 10, metrics.lineSpacing() * 2);
    });
    made.insert(QStringLiteral("wrapped, covered at the bottom"), [](QWidget *parent) {
        auto *shown = new QLabel(kProgram, parent);
        shown->setWordWrap(true);
        const QFontMetrics metrics = shown->fontMetrics();
        shown->setGeometry(10, 10, advance(shown, kProgram) / 3 + 10, metrics.lineSpacing() * 4);
        // A button laid over its last line, as a bubble's row of buttons may be.
        auto *button = new QLabel(parent);
        button->setAutoFillBackground(true);
        button->setGeometry(10, 10 + metrics.lineSpacing() * 2 + 2, shown->width(), 30);
        button->raise();
    });
    made.insert(QStringLiteral("wrapped whole"), [](QWidget *parent) {
        auto *shown = new QLabel(kProgram, parent);
        shown->setWordWrap(true);
        shown->setGeometry(10, 10, advance(shown, kProgram) / 3 + 10, shown->fontMetrics().lineSpacing() * 4);
    });
    made.insert(QStringLiteral("link elided in its middle"), [](QWidget *parent) {
        QLabel *shown = label(parent, QString(), 0, kLink);
        const int width = advance(shown, kLink) / 2;
        shown->setText(elided(shown, kLink, width, Qt::ElideMiddle));
        shown->resize(width + 2, shown->height());
    });
    made.insert(QStringLiteral("link in lines"), [](QWidget *parent) {
        auto *shown = new QLabel(QStringLiteral("https://meeting.example.com:39763/\nj/6000001"), parent);
        shown->setGeometry(10, 10, advance(shown, kLink), shown->fontMetrics().lineSpacing() * 2 + 4);
    });
    return made;
}

} // namespace cutwatch

// The roads' watch for texts not shown whole: one small widget of each kind of cut, which the
// watch must find, and its whole counterpart, which it must let pass.
class tst_ZeCutTextWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findsEachKindOfCut_data();
    void findsEachKindOfCut();
    void notesACutRowThatLasts();
};

void tst_ZeCutTextWatch::findsEachKindOfCut_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<bool>("cut");

    QTest::newRow("whole") << QStringLiteral("whole") << false;
    QTest::newRow("elided by the code, no tooltip") << QStringLiteral("elided, no tooltip, room") << true;
    QTest::newRow("elided where the whole fits") << QStringLiteral("elided, tooltip, room") << true;
    QTest::newRow("elided, whole in the tooltip") << QStringLiteral("elided, tooltip, no room") << false;
    QTest::newRow("program's text elided") << QStringLiteral("program's text elided, tooltip") << true;
    QTest::newRow("program's own ellipsis") << QStringLiteral("program's ellipsis") << false;
    QTest::newRow("a name elided in a program's text") << QStringLiteral("argument elided") << true;
    QTest::newRow("placeholder cut") << QStringLiteral("placeholder cut") << true;
    QTest::newRow("placeholder cut by its margin") << QStringLiteral("placeholder cut by its margin") << true;
    QTest::newRow("placeholder whole") << QStringLiteral("placeholder whole") << false;
    QTest::newRow("list rows cut") << QStringLiteral("rows cut by their box") << true;
    QTest::newRow("list rows whole") << QStringLiteral("rows whole in their box") << false;
    QTest::newRow("list rows elided, no tooltip") << QStringLiteral("rows elided, no tooltip") << true;
    QTest::newRow("list rows elided, tooltip") << QStringLiteral("rows elided, tooltip") << false;
    QTest::newRow("list rows past its side") << QStringLiteral("rows past the list's side") << true;
    QTest::newRow("cut at the bottom") << QStringLiteral("wrapped, cut at the bottom") << true;
    QTest::newRow("covered at the bottom") << QStringLiteral("wrapped, covered at the bottom") << true;
    QTest::newRow("wrapped whole") << QStringLiteral("wrapped whole") << false;
    QTest::newRow("link elided in its middle") << QStringLiteral("link elided in its middle") << true;
    QTest::newRow("link in lines") << QStringLiteral("link in lines") << false;
}

void tst_ZeCutTextWatch::findsEachKindOfCut()
{
    using cutwatch::isProgramText;
    using cutwatch::kCountry;
    QFETCH(QString, made);
    QFETCH(bool, cut);

    QWidget window;
    window.resize(420, 200);
    QVERIFY(cutwatch::cases().contains(made));
    cutwatch::cases().value(made)(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList faults = ZeCutTextWatch::faultsIn(&window, isProgramText);
    QVERIFY2(faults.isEmpty() != cut, qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_ZeCutTextWatch::notesACutRowThatLasts()
{
    using cutwatch::isProgramText;
    using cutwatch::kCountry;
    ZeCutTextWatch::install(isProgramText, [] { return false; });
    QWidget window;
    window.resize(420, 200);
    cutwatch::cases().value(QStringLiteral("rows cut by their box"))(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto noted = [] {
        const QStringList cuts = ZeCutTextWatch::cuts();
        return std::any_of(cuts.cbegin(), cuts.cend(), [](const QString &cut) { return cut.contains(kCountry); });
    };
    QTRY_VERIFY(noted());
    QVERIFY(!ZeCutTextWatch::passed());
}

ZE_TEST_MAIN(tst_ZeCutTextWatch)

#include "tst_ZeCutTextWatch.moc"
