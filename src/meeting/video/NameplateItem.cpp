#include "NameplateItem.h"

#include "UILogImpl.h"
#include "ZeMediaRecords.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

struct PlateRow
{
    int width, height, nameHeight, inset, nameFont, enterpriseFont, margin;
};

constexpr PlateRow kRows[4] = {
    {120, 46, 28, 16, 12, 8, 8},
    {160, 60, 36, 24, 16, 10, 12},
    {196, 76, 44, 24, 20, 11, 12},
    {320, 96, 56, 40, 24, 14, 20},
};

QFrame *makeFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAutoFillBackground(false);
    return frame;
}

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setText(QCoreApplication::translate("NameplateItem", "TextLabel"));
    label->setStyleSheet(QStringLiteral("border-image: url(); color: #FFFFFF;"));
    label->clear();
    return label;
}

} // namespace

NameplateItem::NameplateItem(bool fixed, QWidget *parent)
    : FaceItem(parent)
    , _fixed(fixed)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NameplateItem"));
    resize(400, 187);
    setWindowTitle(QCoreApplication::translate("NameplateItem", "Form"));
    _nameFrame = makeFrame(this, "nameFrame", QRect(0, 0, 54, 16));
    _topLayout = new QGridLayout(_nameFrame);
    _topLayout->setObjectName(QStringLiteral("topLayout"));
    _topLayout->setContentsMargins(0, 0, 0, 0);
    _nameLabel = makeLabel(_nameFrame, "nameLabel");
    _topLayout->addWidget(_nameLabel, 0, 0);
    _enterpriseFrame = makeFrame(this, "enterpriseFrame", QRect(0, 150, 54, 16));
    _bottomLayout = new QGridLayout(_enterpriseFrame);
    _bottomLayout->setObjectName(QStringLiteral("bottomLayout"));
    _bottomLayout->setContentsMargins(0, 0, 0, 0);
    _enterpriseLabel = makeLabel(_enterpriseFrame, "enterpriseLabel");
    _bottomLayout->addWidget(_enterpriseLabel, 0, 0);
    _enterpriseFrame->hide();
}

void NameplateItem::updateFace(const OrvaSDK::ZeFacePosition &position, int level)
{
    UILogImpl("UI", 3, "updateFace %d", position.faceId);
    setFaceId(position.faceId);
    if (level != _lastLevel) {
        _lastLevel = level;
        const int index = qBound(0, level + ((_fixed && level >= 1) ? 1 : 0), 3);
        const PlateRow &row = kRows[index];
        resize(row.width, row.height);
        _nameFrame->setGeometry(0, 0, row.width, row.nameHeight);
        _enterpriseFrame->setGeometry(0, row.nameHeight, row.width, row.height - row.nameHeight);
        _topLayout->setContentsMargins(row.margin, 0, row.margin, 2);
        _bottomLayout->setContentsMargins(row.margin, 0, row.margin, 2);
        _textWidth = row.width - row.inset;
        QFont nameFont = _nameLabel->font();
        nameFont.setWeight(57);
        nameFont.setPixelSize(row.nameFont);
        _nameLabel->setFont(nameFont);
        QFont enterpriseFont = _enterpriseLabel->font();
        enterpriseFont.setWeight(50);
        enterpriseFont.setPixelSize(row.enterpriseFont);
        _enterpriseLabel->setFont(enterpriseFont);
        _nameFrame->setStyleSheet(QStringLiteral("border-image: url(:/res/face/nameplate_t_%1.png);").arg(index + 1));
        _enterpriseFrame->setStyleSheet(QStringLiteral("border-image: url(:/res/face/nameplate_b_%1.png)").arg(index + 1));
        _nameFrame->hide();
        _enterpriseFrame->hide();
        // A hidden plate gets its resize event only when shown; place it now.
        parentResize();
    }
    if (!_fixed) {
        const QRect face = convertFace(position);
        setFaceRect(face);
        move(face.left(), face.bottom() + 20);
    }
}

void NameplateItem::updateFaceInfo(const FaceInfo &info)
{
    if (info.name.isEmpty()) {
        hide();
        return;
    }
    _nameLabel->setText(_nameLabel->fontMetrics().elidedText(info.name, Qt::ElideRight, _textWidth));
    _enterpriseLabel->setText(
        _enterpriseLabel->fontMetrics().elidedText(info.enterprise, Qt::ElideRight, _textWidth));
    _enterpriseFrame->setVisible(!info.enterprise.isEmpty());
    _nameFrame->show();
    show();
}

void NameplateItem::parentResize()
{
    if (!_fixed || !parentWidget())
        return;
    const QWidget *parent = parentWidget();
    move(int(parent->width() * 0.2), int(parent->height() * 0.88 - height()));
}

void NameplateItem::resizeEvent(QResizeEvent *event)
{
    FaceItem::resizeEvent(event);
    parentResize();
}

#include "moc_NameplateItem.cpp"
