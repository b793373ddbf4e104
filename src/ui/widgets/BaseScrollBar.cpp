#include "BaseScrollBar.h"

#include "ui_BaseScrollBar.h"

#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

namespace {

// Placed 16 wide when bound and 12 wide once shown, when the view has its final size.
constexpr int kBoundWidth = 16;
constexpr int kShownWidth = 12;

} // namespace

BaseScrollBar::BaseScrollBar(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::BaseScrollBar>())
{
    _ui->setupUi(this);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_baseScrollBar.qss")));
}

BaseScrollBar::~BaseScrollBar() = default;

void BaseScrollBar::bindListView(QListView *view)
{
    if (!view)
        return;
    _listView = view;
    setParent(view);
    setGeometry(view->width() - kBoundWidth, 0, kBoundWidth, view->height());
    connect(_ui->verticalSlider, &QSlider::valueChanged, view->verticalScrollBar(), &QScrollBar::setValue);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, _ui->verticalSlider, &QSlider::setValue);
}

QString BaseScrollBar::readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    return QCoreApplication::translate("BaseScrollBar", bytes.constData());
}

void BaseScrollBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!_listView)
        return;
    QTimer::singleShot(0, this, [this] {
        if (!_listView)
            return;
        setGeometry(_listView->width() - kShownWidth, 0, kShownWidth, _listView->height());
        const QScrollBar *bar = _listView->verticalScrollBar();
        _ui->verticalSlider->setMaximum(bar->maximum());
        _ui->verticalSlider->setMinimum(bar->minimum());
    });
}

void BaseScrollBar::on_up_bt_clicked()
{
    QSlider *slider = _ui->verticalSlider;
    if (slider->value() > slider->minimum())
        slider->setValue(slider->value() - 1);
}

void BaseScrollBar::on_down_bt_clicked()
{
    QSlider *slider = _ui->verticalSlider;
    if (slider->value() < slider->maximum())
        slider->setValue(slider->value() + 1);
}

void BaseScrollBar::on_up_bt_pressed()
{
    _ui->up_bt->setIcon(QIcon(QStringLiteral(":/res/login/up-clicked.png")));
}

void BaseScrollBar::on_up_bt_released()
{
    _ui->up_bt->setIcon(QIcon(QStringLiteral(":/res/login/scrollup.png")));
}

void BaseScrollBar::on_down_bt_pressed()
{
    _ui->down_bt->setIcon(QIcon(QStringLiteral(":/res/login/down-clicked.png")));
}

void BaseScrollBar::on_down_bt_released()
{
    _ui->down_bt->setIcon(QIcon(QStringLiteral(":/res/login/scrolldown.png")));
}

#include "moc_BaseScrollBar.cpp"
