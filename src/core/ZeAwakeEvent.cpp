#include "ZeAwakeEvent.h"

#include "ZeJson.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantMap>

const QString KEY_CONTENT_PWD = QStringLiteral("pwd");
const QString KEY_CONTENT_UID = QStringLiteral("uid");
const QString KEY_CONTENT_TOPIC = QStringLiteral("topic");
const QString KEY_CONTENT_NUMBER = QStringLiteral("number");
const QString KEY_CONTENT_HTTPPORT = QStringLiteral("httpPort");
const QString KEY_CONTENT_HTTPSPORT = QStringLiteral("httpsPort");
const QString KEY_CONTENT_NAME = QStringLiteral("displayName");
const QString KEY_CONTENT_ACCESSSERVER = QStringLiteral("accessServer");
const QString KEY_CONTENT_WITH_MCUDETECT = QStringLiteral("withMcuDetect");
const QString KEY_CONTENT_QUITE_CALL_FINISH = QStringLiteral("quitWhenCallFinish");
const QString KEY_CONTENT_AUDIO_MUTE = QStringLiteral("autoAudioMute");
const QString KEY_CONTENT_VIDEO_MUTE = QStringLiteral("autoVideoMute");
const QString KEY_CONTENT_LOGINPATH = QStringLiteral("loginPath");
const QString KEY_CONTENT_LOGINTOKEN = QStringLiteral("loginToken");
const QString KEY_CONTENT_LOGINTYPE = QStringLiteral("loginType");
const QString KEY_CONTENT_USERNAME = QStringLiteral("username");
const QString KEY_CONTENT_USERPASSWORD = QStringLiteral("userpwd");
const QString KEY_CONTENT_EXTERNALID = QStringLiteral("externalId");
const QString KEY_CONTENT_EXTERNALUSERID = QStringLiteral("externalUserId");
const QString KET_CONTENT_CONTENTONLYMODE = QStringLiteral("contentOnlyMode");
namespace {

const QString kAudioMuteWord = QStringLiteral("autoAudioMute");
const QString kVideoMuteWord = QStringLiteral("autoVideoMute");
const QString kParamItem = QStringLiteral("param");
const QString kTopicItem = QStringLiteral("topic");

// Query items whose values are expected in Base64.
bool isBase64Item(const QString &name)
{
    static const QStringList items{kParamItem, QStringLiteral("pwd"), QStringLiteral("displayName"),
                                   QStringLiteral("userName"), QStringLiteral("userPassword")};
    return items.contains(name);
}

// Senders encode these values in Base64, but a plain value can happen to have the form too (any
// four letters, say). It is only taken as Base64 when the decoding is real text: valid UTF-8 without
// control characters, so a plain name is not turned into garbage. Trailing zero bytes are a C
// terminator some senders encode along. The JSON payload may be laid out on several lines.
QString decodeBase64Text(const QString &value, bool allowLineBreaks, bool *decoded)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("([A-Za-z0-9+/]{4})*([A-Za-z0-9+/]{4}|[A-Za-z0-9+/]{3}=|[A-Za-z0-9+/]{2}==)")));
    *decoded = false;
    if (!pattern.match(value).hasMatch())
        return value;
    QByteArray bytes = QByteArray::fromBase64(value.toLatin1());
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    if (bytes.isEmpty() || bytes.contains('\0'))
        return value;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return value;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            continue;
        if (allowLineBreaks && (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')))
            continue;
        return value;
    }
    *decoded = true;
    return text;
}

QString decodeBase64Text(const QString &value)
{
    bool decoded = false;
    return decodeBase64Text(value, false, &decoded);
}

// A JSON string gives its value; a missing member or any other JSON type gives the empty text.
QString jsonText(const QVariantMap &object, const QString &key)
{
    const QVariant value = object.value(key);
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}

bool jsonTrue(const QVariantMap &object, const QString &key)
{
    const QVariant value = object.value(key);
    return value.userType() == QMetaType::Bool && value.toBool();
}

// A JSON boolean gives its value; otherwise only the text "true" counts.
bool jsonSwitch(const QVariantMap &object, const QString &key)
{
    const QVariant value = object.value(key);
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    return value.userType() == QMetaType::QString && value.toString() == QLatin1String("true");
}

// Qt's text-to-bool rule: the empty text, "0" and "false" in any case are false.
bool textToBool(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

} // namespace

ZeAwakeEvent::ZeAwakeEvent(const QString &url, ZeAwakeType awakeType)
    : QObject(nullptr)
    , ZeEvent(static_cast<QEvent::Type>(EventType))
    , _url(url)
    , _awakeType(awakeType)
{
    const QUrlQuery query(QUrl(url, QUrl::TolerantMode));
    QString payload;
    const QMetaObject *meta = metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!query.hasQueryItem(name))
            continue;
        QString value = query.queryItemValue(name);
        if (isBase64Item(name)) {
            bool decoded = false;
            value = decodeBase64Text(value, name == kParamItem, &decoded);
            if (name == kParamItem && decoded)
                payload = value;
        }
        // The topic is only taken from the work-chat payload.
        if (name == kTopicItem)
            value.clear();
        if (property.userType() == QMetaType::Bool)
            property.write(this, textToBool(value));
        else
            property.write(this, value);
        if (!payload.isEmpty())
            dealwxlocal(payload);
    }
}

ZeAwakeEvent::~ZeAwakeEvent() = default;

ZeAwakeEvent *ZeAwakeEvent::copy() const
{
    return new ZeAwakeEvent(_url, _awakeType);
}

bool ZeAwakeEvent::autoAudioValid() const
{
    return _url.contains(kAudioMuteWord) || _audioChoiceGiven;
}

bool ZeAwakeEvent::autoVideoValid() const
{
    return _url.contains(kVideoMuteWord) || _videoChoiceGiven;
}

void ZeAwakeEvent::dealwxlocal(const QString &payload)
{
    bool ok = false;
    const QVariant parsed = ZeJson::parse(payload.toUtf8(), &ok);
    const QVariantMap object = ok && parsed.userType() == QMetaType::QVariantMap ? parsed.toMap() : QVariantMap();

    _pwd = decodeBase64Text(jsonText(object, KEY_CONTENT_PWD));
    _uid = jsonText(object, KEY_CONTENT_UID);
    _topic = decodeBase64Text(jsonText(object, KEY_CONTENT_TOPIC));
    _number = jsonText(object, KEY_CONTENT_NUMBER);
    _httpPort = jsonText(object, KEY_CONTENT_HTTPPORT);
    _httpsPort = jsonText(object, KEY_CONTENT_HTTPSPORT);
    _displayName = decodeBase64Text(jsonText(object, KEY_CONTENT_NAME));
    _accessServer = jsonText(object, KEY_CONTENT_ACCESSSERVER);
    _withMcuDetect = jsonTrue(object, KEY_CONTENT_WITH_MCUDETECT);
    _quitWhenCallFinish = jsonTrue(object, KEY_CONTENT_QUITE_CALL_FINISH);
    _autoAudioMute = jsonSwitch(object, KEY_CONTENT_AUDIO_MUTE);
    _autoVideoMute = jsonSwitch(object, KEY_CONTENT_VIDEO_MUTE);
    _audioChoiceGiven = object.contains(KEY_CONTENT_AUDIO_MUTE);
    _videoChoiceGiven = object.contains(KEY_CONTENT_VIDEO_MUTE);
    _loginPath = jsonText(object, KEY_CONTENT_LOGINPATH);
    _loginToken = jsonText(object, KEY_CONTENT_LOGINTOKEN);
    _loginType = jsonText(object, KEY_CONTENT_LOGINTYPE);
    _userName = decodeBase64Text(jsonText(object, KEY_CONTENT_USERNAME));
    _userPassword = decodeBase64Text(jsonText(object, KEY_CONTENT_USERPASSWORD));
    _externalId = jsonText(object, KEY_CONTENT_EXTERNALID);
    _externalUserId = jsonText(object, KEY_CONTENT_EXTERNALUSERID);
    const QVariant contentOnly = object.value(KET_CONTENT_CONTENTONLYMODE);
    if (contentOnly.userType() == QMetaType::Bool)
        _contentOnlyMode = contentOnly.toBool();
}

#include "moc_ZeAwakeEvent.cpp"
