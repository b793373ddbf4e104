#include "ThirdLoginCompanyItem.h"

#include "ZeEngineMetaTypes.h"

#include <QAbstractItemView>
#include <QPainter>

ThirdLoginCompanyItem::ThirdLoginCompanyItem(QObject *parent)
    : BaseQStyleItemDelegate(parent)
{
}

ThirdLoginCompanyItem::~ThirdLoginCompanyItem() = default;

QSize ThirdLoginCompanyItem::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->width() : option.rect.width();
    return QSize(width, scaleValue(32));
}

void ThirdLoginCompanyItem::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QVariant value = index.data(Qt::UserRole + 1);
    const QString name = value.canConvert<OrvaSDK::ZeThirdPlatformInfo>()
        ? QString::fromUtf8(value.value<OrvaSDK::ZeThirdPlatformInfo>().name.c_str())
        : QString();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, QColor(242, 244, 248));
    QFont font = painter->font();
    font.setPixelSize(scaleValue(12));
    painter->setFont(font);
    painter->setPen(QColor(57, 57, 70, 102));
    const QRect text = option.rect.adjusted(scaleValue(12), 0, -scaleValue(6), 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
}

#include "moc_ThirdLoginCompanyItem.cpp"
