#include "FrameLayout.h"
#include "ImageButton.h"
#include "ZeIconPixmaps.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Pictures of different sizes, so the shown one can be told apart by its size.
const QString kSmall = QStringLiteral(":/res/Common/title_min.png");       // 24 x 24
const QString kLarge = QStringLiteral(":/res/Common/line_edit_clear.png"); // 32 x 32
const QString kHuge = QStringLiteral(":/res/meeting/contact_big.png");     // 120 x 120

QLabel *iconLabel(ImageButton &button)
{
    return button.findChild<QLabel *>(QStringLiteral("imageLabel"));
}

QLabel *textLabel(ImageButton &button)
{
    return button.findChild<QLabel *>(QStringLiteral("textLabel"));
}

// Which of the pictures above the button shows: its label holds the one picture made of each at
// the label's size.
QString shownPicture(ImageButton &button)
{
    QLabel *label = iconLabel(button);
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    for (const QString &path : {kSmall, kLarge, kHuge}) {
        if (shown.cacheKey() == ZeIconPixmaps::pixmap(path, label->size(), label->devicePixelRatioF()).cacheKey())
            return path;
    }
    return shown.isNull() ? QStringLiteral("none") : QStringLiteral("another picture");
}

void send(ImageButton &button, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(&button, &event);
}

// Paints the button once, which applies the look its status asks for.
void paint(ImageButton &button)
{
    button.grab();
}

QColor textColourOf(ImageButton &button)
{
    return textLabel(button)->palette().color(QPalette::Active, QPalette::WindowText);
}

// Stands in for the caption bar, which keeps the geometry its owner gives it.
class SubtitleBar : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

} // namespace

// The image button's status machine and looks, its text sizing and style-sheet properties, and the
// frame layout that stacks widgets over one rectangle.
class tst_ImageButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newButtonShowsNoPictureArea();
    void statusFollowsTheMouse_data();
    void statusFollowsTheMouse();
    void hoverAndCheckedPicturesOnlyWhenSet();
    void setIconWithTheShownPathDoesNothing();
    void picturesAreMadeOnceAtTheLabelsSize();
    void backgroundColoursReplaceTheStyleSheetOnlyWhenSet();
    void checkedBackgroundIsAddedOnceAndRemoved();
    void invalidTextColoursLeaveTheTextAlone();
    void textLabelSizing();
    void fontChangeRestylesTheText();
    void styleSheetSetsTheProperties();
    void frameLayoutWithoutItems();
    void frameLayoutStacksEveryChildButTheCaptionBar();
};

void tst_ImageButton::newButtonShowsNoPictureArea()
{
    ImageButton button;
    QCOMPARE(button.actualIconSize(), QSize(0, 0));
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(textColourOf(button), QColor(Qt::white));
    button.setIconSize(QSize(20, 20));
    QCOMPARE(button.actualIconSize(), QSize(20, 20));
    QVERIFY(button.QPushButton::text().isEmpty());
}

void tst_ImageButton::statusFollowsTheMouse_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("status");
    QTest::newRow("enter enabled") << true << false << int(QEvent::Enter) << int(ImageButton::Hover);
    QTest::newRow("enter disabled") << false << false << int(QEvent::Enter) << int(ImageButton::Normal);
    QTest::newRow("enter checked") << true << true << int(QEvent::Enter) << int(ImageButton::Hover);
    QTest::newRow("leave checked") << true << true << int(QEvent::Leave) << int(ImageButton::Checked);
    QTest::newRow("leave unchecked") << true << false << int(QEvent::Leave) << int(ImageButton::Normal);
}

void tst_ImageButton::statusFollowsTheMouse()
{
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(int, event);
    QFETCH(int, status);
    ImageButton button;
    button.setCheckable(true);
    button.setChecked(checked);
    button.setEnabled(enabled);
    send(button, QEvent::Type(event));
    QCOMPARE(int(button.wantedStatus()), status);
}

void tst_ImageButton::hoverAndCheckedPicturesOnlyWhenSet()
{
    ImageButton button;
    button.setCheckable(true);
    button.resize(80, 60);
    button.setIconSize(QSize(20, 20));
    button.setIcon(kSmall);
    QCOMPARE(shownPicture(button), kSmall);

    // No hover or checked picture: the normal one stays.
    send(button, QEvent::Enter);
    paint(button);
    QCOMPARE(shownPicture(button), kSmall);
    button.setChecked(true);
    paint(button);
    QCOMPARE(int(button.wantedStatus()), int(ImageButton::Checked));
    QCOMPARE(shownPicture(button), kSmall);

    button.setHoverIcon(kLarge);
    button.setCheckedIcon(kHuge);
    send(button, QEvent::Enter);
    paint(button);
    QCOMPARE(shownPicture(button), kLarge);
    send(button, QEvent::Leave);
    paint(button);
    QCOMPARE(shownPicture(button), kHuge);
    button.setChecked(false);
    paint(button);
    QCOMPARE(shownPicture(button), kSmall);

    // A click on a checkable button ends checked.
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    QCOMPARE(int(button.wantedStatus()), int(ImageButton::Checked));
}

void tst_ImageButton::setIconWithTheShownPathDoesNothing()
{
    ImageButton button;
    button.setIconSize(QSize(20, 20));
    button.setIcon(kSmall);
    const qint64 key = iconLabel(button)->pixmap(Qt::ReturnByValue).cacheKey();
    button.setIcon(kSmall);
    QCOMPARE(iconLabel(button)->pixmap(Qt::ReturnByValue).cacheKey(), key);

    // While checked, a new normal picture shows at once, until the next refresh.
    button.setCheckable(true);
    button.setCheckedIcon(kHuge);
    button.setChecked(true);
    paint(button);
    QCOMPARE(shownPicture(button), kHuge);
    button.setIcon(kLarge);
    QCOMPARE(shownPicture(button), kLarge);
    QCOMPARE(button.icon(), kLarge);

    button.setIcon(QString());
    QVERIFY(iconLabel(button)->pixmap(Qt::ReturnByValue).isNull());
}

// A picture is made once for each size it is shown at and shared by every button that shows it
// there; looks that come back (a video cell's button shown again, its volume level back where it
// was) make none.
void tst_ImageButton::picturesAreMadeOnceAtTheLabelsSize()
{
    ImageButton first;
    ImageButton second;
    for (ImageButton *button : {&first, &second}) {
        button->setCheckable(true);
        button->resize(80, 60);
        button->setIconSize(QSize(20, 20));
        button->setIcon(kHuge);
        button->setHoverIcon(kLarge);
        button->setCheckedIcon(kSmall);
    }
    const qreal ratio = iconLabel(first)->devicePixelRatioF();
    const QPixmap shown = iconLabel(first)->pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.size(), QSize(20, 20) * ratio);
    QCOMPARE(iconLabel(second)->pixmap(Qt::ReturnByValue).cacheKey(), shown.cacheKey());
    QVERIFY(!iconLabel(first)->hasScaledContents());

    auto everyLook = [](ImageButton &button) {
        send(button, QEvent::Enter);
        paint(button);
        send(button, QEvent::Leave);
        paint(button);
        button.setChecked(true);
        paint(button);
        button.setChecked(false);
        send(button, QEvent::Leave);
        paint(button);
        button.hide();
        button.show();
        paint(button);
    };
    everyLook(first);
    const int kept = ZeIconPixmaps::keptCount();
    everyLook(first);
    everyLook(second);
    QCOMPARE(ZeIconPixmaps::keptCount(), kept);
    QCOMPARE(shownPicture(second), kHuge);

    // A new size makes the picture again at that size.
    first.setIconSize(QSize(30, 30));
    QCOMPARE(iconLabel(first)->pixmap(Qt::ReturnByValue).size(), QSize(30, 30) * ratio);
    QCOMPARE(ZeIconPixmaps::keptCount(), kept + 1);
    QCOMPARE(shownPicture(first), kHuge);
}

void tst_ImageButton::backgroundColoursReplaceTheStyleSheetOnlyWhenSet()
{
    ImageButton plain;
    const QString sheet = plain.styleSheet();
    QCOMPARE(sheet, QStringLiteral("border:none;"));
    send(plain, QEvent::Enter);
    paint(plain);
    send(plain, QEvent::Leave);
    paint(plain);
    QCOMPARE(plain.styleSheet(), sheet);

    ImageButton coloured;
    coloured.setBackgroundColor(QStringLiteral("#F2F4F7"));
    coloured.setBackgroundHoverColor(QStringLiteral("#E5E8EF"));
    paint(coloured);
    QCOMPARE(coloured.styleSheet(), QStringLiteral("background-color:#F2F4F7;border:none;"));
    send(coloured, QEvent::Enter);
    paint(coloured);
    QCOMPARE(coloured.styleSheet(), QStringLiteral("background-color:#E5E8EF;border:none;"));
}

void tst_ImageButton::checkedBackgroundIsAddedOnceAndRemoved()
{
    const QString fragment = QStringLiteral("background-color:#E5EDFF;border-radius:6px;");
    ImageButton button;
    button.resize(80, 60);
    button.setCheckable(true);
    button.setCheckedBackground(fragment);
    button.setChecked(true);
    paint(button);
    QCOMPARE(button.styleSheet().count(fragment), 1);
    QVERIFY(textLabel(button)->styleSheet().contains(QLatin1String("background-color:transparent;")));
    // Another refresh of the checked look adds nothing.
    button.resize(90, 60);
    paint(button);
    QCOMPARE(button.styleSheet().count(fragment), 1);
    QCOMPARE(textLabel(button)->styleSheet().count(QLatin1String("background-color:transparent;")), 1);

    button.setChecked(false);
    paint(button);
    QVERIFY(!button.styleSheet().contains(fragment));
    QCOMPARE(button.styleSheet(), QStringLiteral("border:none;"));
}

void tst_ImageButton::invalidTextColoursLeaveTheTextAlone()
{
    ImageButton button;
    button.setCheckable(true);
    button.setTextColor(QColor(QStringLiteral("#393946")));
    send(button, QEvent::Enter);
    paint(button);
    QCOMPARE(textColourOf(button), QColor(QStringLiteral("#393946")));
    button.setChecked(true);
    send(button, QEvent::Leave);
    paint(button);
    QCOMPARE(textColourOf(button), QColor(QStringLiteral("#393946")));

    button.setTextHoverColor(QColor(QStringLiteral("#3876FF")));
    send(button, QEvent::Enter);
    paint(button);
    QCOMPARE(textColourOf(button), QColor(QStringLiteral("#3876FF")));
}

void tst_ImageButton::textLabelSizing()
{
    ImageButton button;
    button.resize(80, 60);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(textLabel(button)->size(), QSize(0, 0));
    button.setText(QStringLiteral("共享屏幕"));
    const int fontHeight = QFontMetrics(textLabel(button)->font()).height();
    QCOMPARE(textLabel(button)->size(), QSize(80, fontHeight));
    button.setTextSize(QSize(10, 4));
    button.resize(100, 60);
    QCOMPARE(textLabel(button)->size(), QSize(100, fontHeight));
    button.setTextSize(QSize(140, fontHeight + 6));
    button.resize(101, 60);
    QCOMPARE(textLabel(button)->size(), QSize(140, fontHeight + 6));
    QCOMPARE(button.textSize(), QSize(140, fontHeight + 6));
    button.setText(QString());
    QCOMPARE(textLabel(button)->size(), QSize(0, 0));
}

void tst_ImageButton::fontChangeRestylesTheText()
{
    ImageButton button;
    button.setFontWeight(500);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(14);
    button.setFont(font);
    const QString expected = QStringLiteral("font: 14px \"Noto Sans CJK SC\";font-weight:500");
    QCOMPARE(button.fontStyle(), expected);
    QCOMPARE(textLabel(button)->styleSheet(), expected);
}

void tst_ImageButton::styleSheetSetsTheProperties()
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("ImageButton#tool { qproperty-icon: \":/res/Common/title_min.png\"; "
                                        "qproperty-hoverIcon: \":/res/Common/line_edit_clear.png\"; "
                                        "qproperty-textColor: #3876FF; qproperty-fontWeight: 600; }"));
    auto *button = new ImageButton(&window);
    button->setObjectName(QStringLiteral("tool"));
    button->setIconSize(QSize(24, 24));
    button->setText(QStringLiteral("会议"));
    window.resize(120, 80);
    button->setGeometry(10, 10, 80, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(button->icon(), kSmall);
    QCOMPARE(button->hoverIcon(), kLarge);
    QCOMPARE(button->textColor(), QColor(QStringLiteral("#3876FF")));
    QCOMPARE(button->fontWeight(), 600);
    ZeWidgetShot::save(&window, QStringLiteral("ImageButton"));
}

void tst_ImageButton::frameLayoutWithoutItems()
{
    FrameLayout layout(3, 4, 5);
    QCOMPARE(layout.minimumSize(), QSize(-1, -1));
    QCOMPARE(layout.sizeHint(), QSize(-1, -1));
    QCOMPARE(layout.count(), 0);
    QVERIFY(!layout.itemAt(0));
    QVERIFY(!layout.itemAt(-1));
    QVERIFY(!layout.takeAt(0));
}

void tst_ImageButton::frameLayoutStacksEveryChildButTheCaptionBar()
{
    QWidget host;
    // The parent given to the constructor does not get the layout.
    auto *layout = new FrameLayout(&host, 6, 0, 0);
    QVERIFY(!host.layout());
    auto *video = new QWidget(&host);
    video->setMinimumSize(30, 10);
    auto *notices = new QWidget(&host);
    notices->setMinimumSize(10, 40);
    auto *caption = new SubtitleBar(&host);
    caption->setGeometry(20, 200, 100, 24);
    layout->addWidget(video);
    layout->addWidget(notices);
    layout->addWidget(caption);
    host.setLayout(layout);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->minimumSize(), QSize(30, 40));

    layout->setGeometry(QRect(0, 0, 400, 300));
    const QRect inner(6, 6, 388, 288);
    QCOMPARE(video->geometry(), inner);
    QCOMPARE(notices->geometry(), inner);
    QCOMPARE(caption->geometry(), QRect(20, 200, 100, 24));

    QLayoutItem *taken = layout->takeAt(1);
    QVERIFY(taken);
    QCOMPARE(taken->widget(), notices);
    delete taken;
    QCOMPARE(layout->count(), 2);
    QVERIFY(!layout->takeAt(5));

    // The layout lets go of its items, not of the widgets.
    QPointer<QWidget> guard(video);
    delete layout;
    QVERIFY(guard);
}

ZE_TEST_MAIN(tst_ImageButton)
#include "tst_ImageButton.moc"
