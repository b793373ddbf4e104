#include "ZeApplicationStyle.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// The program's style as the program sets it: scroll bars that no style sheet styles get a thumb
// darker than their groove (Fusion's own is lighter, so the bar reads upside down); a style-sheeted
// bar keeps its sheet's look.
class tst_ZeApplicationStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void thumbIsDarkerThanItsGroove_data();
    void thumbIsDarkerThanItsGroove();
    void styleSheetedBarKeepsItsSheet();
};

namespace {

// The middle of the thumb, and a point of the groove away from it, in the bar's picture.
void thumbAndGroove(QScrollBar *bar, QColor *thumb, QColor *groove)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
    const QImage picture = bar->grab().toImage();
    *thumb = picture.pixelColor(handle.center());
    *groove = picture.pixelColor(page.center());
}

} // namespace

void tst_ZeApplicationStyle::initTestCase()
{
    QApplication::setStyle(new ZeApplicationStyle);
}

void tst_ZeApplicationStyle::thumbIsDarkerThanItsGroove_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("vertical") << int(Qt::Vertical);
    QTest::newRow("horizontal") << int(Qt::Horizontal);
}

void tst_ZeApplicationStyle::thumbIsDarkerThanItsGroove()
{
    QFETCH(int, orientation);
    QListWidget list;
    list.resize(240, 200);
    for (int i = 0; i < 60; ++i)
        list.addItem(QStringLiteral("A row long enough to need a horizontal scroll bar as well, number %1").arg(i));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QScrollBar *bar = orientation == Qt::Vertical ? list.verticalScrollBar() : list.horizontalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    QColor thumb;
    QColor groove;
    thumbAndGroove(bar, &thumb, &groove);
    QVERIFY2(thumb.lightness() + 30 < groove.lightness(),
             qPrintable(QStringLiteral("thumb %1, groove %2").arg(thumb.name(), groove.name())));
    ZeWidgetShot::save(&list,
                       QStringLiteral("application_style_list_%1")
                           .arg(orientation == Qt::Vertical ? QLatin1String("vertical") : QLatin1String("horizontal")));
}

void tst_ZeApplicationStyle::styleSheetedBarKeepsItsSheet()
{
    QListWidget list;
    list.resize(240, 200);
    for (int i = 0; i < 60; ++i)
        list.addItem(QString::number(i));
    list.verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:12px;background:#FFFFFF;margin:0px;border:none;}"
                       "QScrollBar::handle:vertical{background:#FF0000;min-height:40px;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QColor thumb;
    QColor groove;
    thumbAndGroove(list.verticalScrollBar(), &thumb, &groove);
    QCOMPARE(thumb, QColor(Qt::red));
    QCOMPARE(groove, QColor(Qt::white));
}

ZE_TEST_MAIN(tst_ZeApplicationStyle)
#include "tst_ZeApplicationStyle.moc"
