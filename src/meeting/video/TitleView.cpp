#include "TitleView.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TitleView::TitleView(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    _frame = new QFrame(this);
    outer->addWidget(_frame);
    auto *inner = new QVBoxLayout(_frame);
    for (QLabel *&label : _labels) {
        label = new QLabel(_frame);
        _initLabel(label);
        inner->addWidget(label);
    }
}

QLabel *TitleView::line(int index) const
{
    return (index >= 0 && index < 3) ? _labels[index] : nullptr;
}

void TitleView::_initLabel(QLabel *label)
{
    label->setStyleSheet(QStringLiteral("border-image: url(); color: white"));
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->hide();
}

void TitleView::_setLabelFontSize(QLabel *label, int pixelSize)
{
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
}

void TitleView::updatePos(const QRect &face)
{
    struct Size
    {
        int level, width, height, first, second;
    };
    const int w = face.width();
    const Size size = w > 300 ? Size{3, 334, 156, 18, 14} : (w > 120 ? Size{2, 248, 120, 15, 11} : Size{1, 182, 90, 11, 9});
    if (size.level != _level) {
        _level = size.level;
        _setLabelFontSize(_labels[0], size.first);
        _setLabelFontSize(_labels[1], size.second);
        _setLabelFontSize(_labels[2], size.second);
        _frame->setStyleSheet(QStringLiteral("border-image: url(:/res/face/fd_label_%1.png);").arg(_level));
        resize(size.width, size.height);
    }
    move(face.left() + (face.width() - width()) / 2, face.top() - height() - 10);
}

void TitleView::updateFaceInfo(const FaceInfo &info)
{
    if (info.name.isEmpty()) {
        hide();
        _labels[0]->hide();
        return;
    }
    show();
    const int room = width() - 50;
    const auto elided = [room](QLabel *label, const QString &text) {
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, room)));
    };
    elided(_labels[0], info.name);
    _labels[0]->show();
    if (!info.enterprise.isEmpty()) {
        elided(_labels[1], info.enterprise);
        if (!info.text4.isEmpty()) {
            elided(_labels[2], info.text4);
            _labels[1]->show();
            _labels[2]->show();
        } else {
            _labels[2]->hide();
            _labels[1]->show();
        }
    } else {
        _labels[1]->hide();
    }
}

#include "moc_TitleView.cpp"
