#include "BaseLineEdit.h"
#include "BasePullWidget.h"
#include "ImageButton.h"
#include "ZeComboBox.h"
#include "ZeQLineEdit.h"
#include "ZeSlider.h"
#include "ZeSwitchButton.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

void focus(QWidget *widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &event);
}

QFrame *popupOf(QComboBox *combo)
{
    return combo->findChild<QFrame *>();
}

} // namespace

// The shared input controls: the line edit with its clear or arrow button, the click-reporting line
// edit, the wheel-proof combo box, the pull-down list, the centre-marking slider and the switch.
class tst_InputWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearButtonOnlyWhileFocusedWithText();
    void clearButtonEmptiesTheField();
    void actionModeReportsInsteadOfClearing();
    void iconSizeAndDownArrow();
    void downArrowKeepsItsRoomAfterAResize();
    void numberInputTakesDigitsOnly();
    void paddingAndReadOnly();
    void clickLineEditSwallowsSelectionAndClipboard();
    void comboBoxIgnoresTheWheelAndDropsItsList();
    void pullWidgetReportsThePressedRow();
    void sliderMarks_data();
    void sliderMarks();
    void switchAnimatesAndReportsOnArrival();
    void switchSetCheckedIsQuiet();
    void narrowSwitchStillArrives();
};

void tst_InputWidgets::clearButtonOnlyWhileFocusedWithText()
{
    QWidget window;
    auto *edit = new BaseLineEdit(&window);
    edit->setGeometry(10, 10, 260, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ImageButton *action = edit->actionButton();
    QSignalSpy focusIn(edit, &BaseLineEdit::focusIn);
    QSignalSpy focusOut(edit, &BaseLineEdit::focusOut);

    edit->setText(QStringLiteral("8000001"));
    QVERIFY(action->isHidden());
    focus(edit, QEvent::FocusIn);
    QVERIFY(edit->isFocused());
    QCOMPARE(focusIn.count(), 1);
    QVERIFY(!action->isHidden());
    QCOMPARE(edit->textMargins().right(), action->width() + 16);
    ZeWidgetShot::save(&window, QStringLiteral("BaseLineEdit_clear"));

    edit->clear();
    QVERIFY(action->isHidden());
    QCOMPARE(edit->textMargins().right(), 0);
    edit->setText(QStringLiteral("8"));
    QVERIFY(!action->isHidden());
    focus(edit, QEvent::FocusOut);
    QVERIFY(!edit->isFocused());
    QCOMPARE(focusOut.count(), 1);
    QVERIFY(action->isHidden());
}

void tst_InputWidgets::clearButtonEmptiesTheField()
{
    QWidget window;
    auto *edit = new BaseLineEdit(&window);
    edit->setGeometry(10, 10, 260, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy actions(edit, &BaseLineEdit::actionClicked);
    QSignalSpy clicks(edit, &BaseLineEdit::clicked);
    focus(edit, QEvent::FocusIn);
    edit->setText(QStringLiteral("会议密码"));
    QTest::mouseClick(edit->actionButton(), Qt::LeftButton);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(edit->isFocused());
    QVERIFY(edit->actionButton()->isHidden());
    QCOMPARE(actions.count(), 0);

    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, 16));
    QTest::mouseClick(edit, Qt::RightButton, Qt::NoModifier, QPoint(20, 16));
    QCOMPARE(clicks.count(), 1);
}

void tst_InputWidgets::actionModeReportsInsteadOfClearing()
{
    BaseLineEdit edit;
    edit.setClearMode(false);
    QVERIFY(!edit.isClearMode());
    edit.setIconVisible(true);
    edit.setText(QStringLiteral("HTTP"));
    QSignalSpy actions(&edit, &BaseLineEdit::actionClicked);
    QTest::mouseClick(edit.actionButton(), Qt::LeftButton);
    QCOMPARE(actions.count(), 1);
    QCOMPARE(edit.text(), QStringLiteral("HTTP"));
    // Out of clear mode the button's visibility is the owner's.
    focus(&edit, QEvent::FocusOut);
    edit.updateCloseButtonState();
    QVERIFY(!edit.actionButton()->isHidden());
}

void tst_InputWidgets::iconSizeAndDownArrow()
{
    BaseLineEdit edit;
    edit.setTextMargins(1, 2, 3, 4);
    edit.setIconSize(QSize(16, 16));
    QCOMPARE(edit.textMargins(), QMargins(1, 2, 3, 4));
    QCOMPARE(edit.actionButton()->size(), QSize(16, 16));

    edit.createDownArrowView();
    QVERIFY(edit.isReadOnly());
    QVERIFY(!edit.isClearMode());
    QVERIFY(!edit.actionButton()->isHidden());
    QCOMPARE(edit.actionButton()->size(), QSize(12, 12));
    QCOMPARE(edit.actionButton()->iconSize(), QSize(12, 12));
    QCOMPARE(edit.actionButton()->icon(), QStringLiteral(":/res/home/ic_arrow_down.png"));
    QCOMPARE(edit.actionButton()->hoverIcon(), QStringLiteral(":/res/home/ic_arrow_down_hover.png"));
    // The right side is the arrow's; the owner's other margins stay.
    QCOMPARE(edit.textMargins(), QMargins(1, 2, 12, 4));
}

void tst_InputWidgets::downArrowKeepsItsRoomAfterAResize()
{
    // A laid-out drop-down field: its right-aligned text must end before the arrow, not under it.
    BaseLineEdit edit;
    edit.createDownArrowView();
    edit.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit.setText(QStringLiteral("+86"));
    edit.resize(69, 32);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCOMPARE(edit.textMargins().right(), edit.actionButton()->width() + 16);
    // In clear mode the hidden button takes no room.
    BaseLineEdit clearing;
    clearing.setText(QStringLiteral("abc"));
    clearing.resize(120, 32);
    clearing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clearing));
    QCOMPARE(clearing.textMargins().right(), 16);
}

void tst_InputWidgets::numberInputTakesDigitsOnly()
{
    BaseLineEdit edit;
    edit.numberInput(6);
    QTest::keyClicks(&edit, QStringLiteral("12ab34-5678"));
    QCOMPARE(edit.text(), QStringLiteral("123456"));
}

void tst_InputWidgets::paddingAndReadOnly()
{
    BaseLineEdit edit;
    edit.setPaddingRight(20);
    QCOMPARE(edit.layout()->contentsMargins().right(), 20);
    QCOMPARE(edit.textMargins().right(), 20);
    edit.setReadOnly(true);
    QCOMPARE(edit.styleSheet(), QStringLiteral("selection-color: black;selection-background-color: transparent;"));
    edit.setReadOnly(false);
    QVERIFY(!edit.isReadOnly());
    QVERIFY(!edit.styleSheet().isEmpty());
}

void tst_InputWidgets::clickLineEditSwallowsSelectionAndClipboard()
{
    ZeQLineEdit edit;
    edit.resize(200, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setText(QStringLiteral("13800138000"));
    QSignalSpy clicks(&edit, &ZeQLineEdit::clicked);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    QCOMPARE(clicks.count(), 1);

    QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    QVERIFY(edit.selectedText().isEmpty());
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(edit.selectedText().isEmpty());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("13800138000"));
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("1380013800"));
}

void tst_InputWidgets::comboBoxIgnoresTheWheelAndDropsItsList()
{
    QWidget window;
    window.resize(300, 200);
    auto *plain = new QComboBox(&window);
    auto *combo = new ZeComboBox(&window);
    for (QComboBox *box : {static_cast<QComboBox *>(plain), static_cast<QComboBox *>(combo)}) {
        box->addItems({QStringLiteral("自动"), QStringLiteral("HTTP"), QStringLiteral("SOCKS5")});
        box->setGeometry(20, 20, 160, 30);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWheelEvent wheel(QPointF(10, 10), combo->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(combo->currentIndex(), 0);

    plain->showPopup();
    QTRY_VERIFY(popupOf(plain) && popupOf(plain)->isVisible());
    const QPoint plainPos = popupOf(plain)->pos();
    plain->hidePopup();
    combo->showPopup();
    QTRY_VERIFY(popupOf(combo) && popupOf(combo)->isVisible());
    QCOMPARE(popupOf(combo)->pos(), plainPos + QPoint(0, 4));
    combo->hidePopup();
    QTRY_VERIFY(!popupOf(combo)->isVisible());
}

void tst_InputWidgets::pullWidgetReportsThePressedRow()
{
    BasePullWidget empty(nullptr, nullptr);
    QCOMPARE(empty.listWidget()->count(), 0);
    QCOMPARE(empty.objectName(), QStringLiteral("BasePullWidget"));

    const QList<QString> items{QStringLiteral("不使用代理"), QStringLiteral("HTTP代理"), QStringLiteral("SOCKS5代理")};
    BasePullWidget pull(nullptr, &items);
    pull.resize(240, 120);
    pull.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pull));
    ZeWidgetShot::save(&pull, QStringLiteral("BasePullWidget"));
    QCOMPARE(pull.listWidget()->count(), 3);
    QCOMPARE(pull.listWidget()->item(2)->text(), QStringLiteral("SOCKS5代理"));
    QSignalSpy clicked(&pull, &BasePullWidget::listClicked);
    const QRect third = pull.listWidget()->visualItemRect(pull.listWidget()->item(2));
    QTest::mouseClick(pull.listWidget()->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);
}

void tst_InputWidgets::sliderMarks_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("dot");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QLine>("line");
    // A 200 x 20 slider: the centre of 0..100 is at x 100.
    QTest::newRow("at the centre") << 0 << 100 << 50 << false << false << QLine();
    QTest::newRow("45: dot only") << 0 << 100 << 45 << true << false << QLine();
    QTest::newRow("59: dot only") << 0 << 100 << 59 << true << false << QLine();
    QTest::newRow("80: bar from the left of the value") << 0 << 100 << 80 << true << true << QLine(143, 10, 100, 10);
    QTest::newRow("20: bar from the right of the value") << 0 << 100 << 20 << true << true << QLine(57, 10, 100, 10);
    QTest::newRow("range with its centre at the maximum") << -1 << 0 << -1 << false << false << QLine();
}

void tst_InputWidgets::sliderMarks()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, dot);
    QFETCH(bool, bar);
    QFETCH(QLine, line);
    ZeSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(minimum, maximum);
    slider.setValue(value);
    slider.resize(200, 20);
    const ZeSlider::Marks marks = slider.marks();
    QCOMPARE(marks.dot, dot);
    QCOMPARE(marks.bar, bar);
    if (dot)
        QCOMPARE(marks.centre, QPoint(100, 10));
    if (bar)
        QCOMPARE(marks.line, line);
    slider.grab();
}

void tst_InputWidgets::switchAnimatesAndReportsOnArrival()
{
    ZeSwitchButton button;
    button.setTextOn(QStringLiteral("开"));
    button.setTextOff(QStringLiteral("关"));
    button.resize(100, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(button.isChecked());
    QCOMPARE(button.sliderRect(), QRect(1, 1, 49, 28));
    ZeWidgetShot::save(&button, QStringLiteral("ZeSwitchButton_checked"));
    QSignalSpy changed(&button, &ZeSwitchButton::sigCheckedChanged);

    // A click on the side already chosen does nothing.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    QVERIFY(!button.isAnimating());

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(75, 15));
    QVERIFY(!button.isChecked());
    QVERIFY(button.isAnimating());
    QVERIFY(changed.isEmpty());
    QVERIFY(changed.wait(20000));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(button.sliderRect().left(), 50);
    QCOMPARE(button.sliderRect().width(), 49);
    QVERIFY(!button.isAnimating());

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15), 0);
    QVERIFY(button.isChecked());
    QVERIFY(changed.wait(20000));
    QCOMPARE(changed.at(1).at(0).toBool(), true);
    QCOMPARE(button.sliderRect().left(), 1);
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(75, 15));
    QVERIFY(button.isChecked());
}

void tst_InputWidgets::switchSetCheckedIsQuiet()
{
    ZeSwitchButton button;
    button.resize(100, 30);
    QSignalSpy changed(&button, &ZeSwitchButton::sigCheckedChanged);
    button.setChecked(false);
    QVERIFY(!button.isChecked());
    QCOMPARE(button.sliderRect().left(), 49);
    QVERIFY(!button.isAnimating());
    // A change during the slide stops it without a late signal.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    QVERIFY(button.isAnimating());
    button.setChecked(false);
    QVERIFY(!button.isAnimating());
    QCOMPARE(changed.count(), 0);
}

void tst_InputWidgets::narrowSwitchStillArrives()
{
    ZeSwitchButton button;
    button.resize(8, 6);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy changed(&button, &ZeSwitchButton::sigCheckedChanged);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(6, 3));
    QVERIFY(changed.wait(20000));
    QCOMPARE(changed.at(0).at(0).toBool(), false);
}

ZE_TEST_MAIN(tst_InputWidgets)
#include "tst_InputWidgets.moc"
