#include "PhoneAreaSelect.h"

#include "UILogImpl.h"
#include "ZeApplication.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The row value stored at Qt::UserRole + 1: the code and the name in the current language.
constexpr int kItemRole = Qt::UserRole + 1;
const char *const kTable = ":/raw/countries.json";

} // namespace

PhoneAreaSelect::PhoneAreaSelect(int kind, QWidget *parent)
    : QWidget(parent)
    , _kind(kind)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PhoneAreaSelect"));
    setFixedSize(260, 244);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 9);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    layout->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    _listView = new QListView(frame);
    _listView->setObjectName(QStringLiteral("listView"));
    _listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _listView->setStyleSheet(QStringLiteral("#listView{background:white;padding-top:8px;}"));
    inner->addWidget(_listView);
    setStyleSheet(QStringLiteral("border:none;"));
    setAttribute(Qt::WA_TranslucentBackground);
    QMetaObject::connectSlotsByName(this);
    loadJsonInfo();
    installEventFilter(this);
}

PhoneAreaSelect::~PhoneAreaSelect()
{
    qApp->removeEventFilter(this);
}

void PhoneAreaSelect::loadJsonInfo()
{
    QJsonArray rows;
    QFile file(QString::fromLatin1(kTable));
    if (file.open(QIODevice::ReadOnly)) {
        rows = QJsonDocument::fromJson(file.readAll()).array();
        file.close();
    } else {
        UILogImpl("UI", 1, "%s: no country-code table, the list stays empty", __FUNCTION__);
    }
    _model = new QStandardItemModel(this);
    codeList.clear();
    QVariantList sorted = rows.toVariantList();
    const auto key = [](const QVariant &row) {
        return row.toMap().value(QStringLiteral("pinyin")).toString().toLower();
    };
    std::sort(sorted.begin(), sorted.end(), [&key](const QVariant &a, const QVariant &b) { return key(a) < key(b); });
    const QString language = ZeApplication::currentLanguage();
    const char *nameKey = language == QLatin1String("zh_CN")   ? "csName"
                          : language == QLatin1String("en_US") ? "enName"
                                                               : "ctName";
    for (const QVariant &row : qAsConst(sorted)) {
        const QVariantMap fields = row.toMap();
        const QVariant codeValue = fields.value(QStringLiteral("code"));
        const int code = codeValue.type() == QVariant::String ? codeValue.toString().toInt(nullptr, 10) : 0;
        const QString name = fields.value(QLatin1String(nameKey)).toString();
        codeList.append(QString::number(code));
        auto *item = new QStandardItem;
        item->setData(QVariantList{code, name}, kItemRole);
        _model->appendRow(item);
    }
    _listView->setModel(_model);
}

int PhoneAreaSelect::rowCount() const
{
    return _model->rowCount();
}

void PhoneAreaSelect::resizeContent(int width, int height)
{
    resize(width, height);
    setMinimumSize(width, height);
    setMaximumSize(width, height);
}

QString PhoneAreaSelect::matchCountryCode(const QString &digits) const
{
    for (const QString &code : codeList) {
        if (digits.startsWith(code))
            return code;
    }
    return QString();
}

void PhoneAreaSelect::on_listView_clicked(const QModelIndex &index)
{
    const QVariantList row = index.data(kItemRole).toList();
    if (row.size() == 2 && selectCallback)
        selectCallback(row.at(0).toInt(), row.at(1).toString());
    hide();
}

bool PhoneAreaSelect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Show)
        qApp->installEventFilter(this);
    else if (watched == this && event->type() == QEvent::Hide)
        qApp->removeEventFilter(this);
    // The press that closes the popup does not reach what was pressed. Where the press is, not
    // where the pointer was last seen, decides: synthetic and touch presses move no pointer.
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (!rect().contains(mapFromGlobal(press->globalPos()))) {
            hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_PhoneAreaSelect.cpp"
