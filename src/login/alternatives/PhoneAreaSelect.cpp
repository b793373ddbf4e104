#include "PhoneAreaSelect.h"

#include "BaseScrollBar.h"
#include "MuItemDelegate.h"
#include "PhoneAreaItem.h"
#include "UILogImpl.h"
#include "ZeApplication.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kPhoneAreaItemRole = Qt::UserRole + 1;

QString &phoneAreaTablePath()
{
    static QString path = QStringLiteral(":/raw/countries.json");
    return path;
}

// The table's rows; an empty list when the file cannot be read or does not hold a JSON array.
QJsonArray phoneAreaRows()
{
    QFile file(phoneAreaTablePath());
    if (!file.open(QIODevice::ReadOnly)) {
        UILogImpl("UI", 1, "%s: the country-code table cannot be read, the list stays empty", "PhoneAreaSelect");
        return QJsonArray();
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!document.isArray()) {
        UILogImpl("UI", 1, "%s: the country-code table is not a JSON array, the list stays empty", "PhoneAreaSelect");
        return QJsonArray();
    }
    return document.array();
}

// Codes are decimal texts; anything else is listed with the code 0.
int phoneAreaCode(const QJsonValue &value)
{
    return value.isString() ? value.toString().toInt(nullptr, 10) : 0;
}

} // namespace

PhoneAreaSelect::PhoneAreaSelect(int kind, QWidget *parent)
    : BaseWidget(parent, true, false)
    , _kind(kind)
{
    qRegisterMetaType<PhoneAreaItem>("PhoneAreaItem");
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
    listView = new QListView(frame);
    listView->setObjectName(QStringLiteral("listView"));
    inner->addWidget(listView);
    QMetaObject::connectSlotsByName(this);

    setStyleSheet(QStringLiteral("border:none;"));
    listView->setStyleSheet(QStringLiteral("#listView{background:white;padding-top:8px;}"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(5);
    shadow->setColor(QColor(0, 0, 0, 76));
    frame->setGraphicsEffect(shadow);

    listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    loadJsonInfo();
    auto *scrollBar = new BaseScrollBar(nullptr); // a child of the list once bound
    scrollBar->bindListView(listView);
    installEventFilter(this);
}

PhoneAreaSelect::~PhoneAreaSelect()
{
    qApp->removeEventFilter(this);
}

void PhoneAreaSelect::setTablePath(const QString &path)
{
    phoneAreaTablePath() = path;
}

void PhoneAreaSelect::loadJsonInfo()
{
    const QJsonArray rows = phoneAreaRows();
    _model = new QStandardItemModel(this);
    codeList.clear();
    // By pinyin, each row's key made once: four pickers are made with the login window.
    std::vector<std::pair<QString, QJsonObject>> sorted;
    sorted.reserve(size_t(rows.size()));
    for (const QJsonValue &row : rows) {
        const QJsonObject fields = row.toObject();
        sorted.emplace_back(fields.value(QStringLiteral("pinyin")).toString().toLower(), fields);
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    const QString language = ZeApplication::currentLanguage();
    const QString nameKey = language == QLatin1String("zh_CN")   ? QStringLiteral("csName")
                            : language == QLatin1String("en_US") ? QStringLiteral("enName")
                                                                 : QStringLiteral("ctName");
    for (const auto &row : sorted) {
        const QJsonObject &fields = row.second;
        PhoneAreaItem value;
        value.code = phoneAreaCode(fields.value(QStringLiteral("code")));
        value.name = fields.value(nameKey).toString();
        codeList.append(QString::number(value.code));
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(value), kPhoneAreaItemRole);
        _model->appendRow(item);
    }
    _delegate = new MuItemDelegate(this);
    _delegate->setMode(_kind);
    listView->setItemDelegate(_delegate);
    listView->setModel(_model);
}

void PhoneAreaSelect::loadJsonInfoIntoMap(QMap<QString, int> &map) const
{
    map.clear();
    for (const QJsonValue &row : phoneAreaRows()) {
        const QJsonObject fields = row.toObject();
        map.insert(fields.value(QStringLiteral("csName")).toString(), phoneAreaCode(fields.value(QStringLiteral("code"))));
    }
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
    const QVariant value = index.data(kPhoneAreaItemRole);
    if (value.canConvert<PhoneAreaItem>() && selectCallback) {
        const PhoneAreaItem item = value.value<PhoneAreaItem>();
        selectCallback(item.code, item.name);
    }
    hide();
}

bool PhoneAreaSelect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Show)
        qApp->installEventFilter(this);
    else if (watched == this && event->type() == QEvent::Hide)
        qApp->removeEventFilter(this);
    // Escape closes the list, as it closes any other pop-up list; it goes no further.
    if (event->type() == QEvent::KeyPress && isVisible() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    // The press that closes the popup does not reach what was pressed. Where the press is decides,
    // not Qt::WA_UnderMouse: that flag still names the popup while a press elsewhere is filtered
    // here, before the press's own enter and leave events.
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (!rect().contains(mapFromGlobal(press->globalPos()))) {
            hide();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_PhoneAreaSelect.cpp"
