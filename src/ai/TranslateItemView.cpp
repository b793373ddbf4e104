#include "TranslateItemView.h"

#include "TransLateAdapator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

TranslateItemView::TranslateItemView(QWidget *parent, const QString &text, TranslateItemView::Area area, int languageId)
    : QWidget(parent)
    , _area(area)
    , _languageId(languageId)
{
    setObjectName(QStringLiteral("TranslateItemView"));
    setFixedSize(400, 20);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral(
        "#TranslateItemView{background-color:white;} QLabel{color: rgba(57, 57, 70, 0.8); font-size: 12px;}"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    _check = new QLabel(this);
    _check->setObjectName(QStringLiteral("check_view"));
    _check->setFixedSize(12, 12);
    _check->setScaledContents(true);
    _flag = new QLabel(this);
    _flag->setObjectName(QStringLiteral("area_view"));
    _flag->setFixedSize(16, 16);
    _flag->setScaledContents(true);
    _label = new QLabel(this);
    _label->setObjectName(QStringLiteral("label"));
    _label->setTextFormat(Qt::PlainText);
    layout->addWidget(_check);
    layout->addWidget(_flag);
    layout->addWidget(_label, 1);

    _showCheck();
    const QString icon = Translate::TransLateAdapator::imageNameOfArea(area);
    if (!icon.isEmpty())
        _flag->setPixmap(QPixmap(QStringLiteral(":res/meeting/tranlate/") + icon));
    else
        _flag->hide();
    setText(text);
}

void TranslateItemView::setText(const QString &text)
{
    _label->setText(text);
}

QString TranslateItemView::text() const
{
    return _label->text();
}

QString TranslateItemView::checkPictureFor(bool checked, bool disabled)
{
    if (!checked)
        return QStringLiteral(":res/meeting/tranlate/weizhuanzhong1.png");
    return disabled ? QStringLiteral(":res/meeting/tranlate/xuanzhong_dis1.png")
                    : QStringLiteral(":res/meeting/tranlate/xuanzhong2.png");
}

void TranslateItemView::_showCheck()
{
    _checkPicture = checkPictureFor(_checked, _disabled);
    _check->setPixmap(QPixmap(_checkPicture));
}

void TranslateItemView::setChecked(bool checked)
{
    _checked = checked;
    _showCheck();
}

void TranslateItemView::setDisabled(bool disabled)
{
    _disabled = disabled;
    _label->setStyleSheet(disabled ? QStringLiteral("QLabel{color:rgba(57, 57, 70, 0.3);}")
                                   : QStringLiteral("QLabel{color:rgba(57, 57, 70, 0.8);}"));
    if (_checked)
        _showCheck();
}

void TranslateItemView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (_checked || _disabled)
        return;
    _checked = true;
    setChecked(true);
    Q_EMIT checkStateChanged(true, _area, _languageId);
}

#include "moc_TranslateItemView.cpp"
