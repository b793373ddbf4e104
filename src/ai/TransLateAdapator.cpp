#include "TransLateAdapator.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace Translate {

namespace {

std::unique_ptr<TransLateAdapator> s_translateAdapter; // made on first use, deleted at exit

// The languages the client has a flag and a row of its own for: key, row, flag picture.
struct LanguageRow
{
    const char *key;
    int area;
    const char *icon;
};
constexpr LanguageRow kLanguageTable[] = {
    {"chinese", 1, "china1"}, {"english", 2, "us1"},      {"arabic", 3, "arab2"},     {"german", 4, "germany"},
    {"russian", 5, "russia2"}, {"french", 6, "france1"},  {"korean", 7, "korea1"},    {"japanese", 8, "janpan1"},
    {"spanish", 9, "spanish3"}, {"italian", 10, "italy1"},
};

const LanguageRow *languageRowOf(const Language &language)
{
    const QByteArray key = language.englishName.toLower();
    for (const LanguageRow &row : kLanguageTable) {
        if (key == row.key)
            return &row;
    }
    return nullptr;
}

QByteArray engineText(const char *text)
{
    return QByteArray(text ? text : "");
}

} // namespace

TransLateAdapator::TransLateAdapator()
{
    qRegisterMetaType<TranlationSource>("TranlationSource");
    qRegisterMetaType<TranlationSource>("Translate::TranlationSource");
    qRegisterMetaType<OrvaSDK::ZeTranlationSource>("ZeTranlationSource");
    qRegisterMetaType<OrvaSDK::ZeTranlationSource>("OrvaSDK::ZeTranlationSource");
    qRegisterMetaType<QByteArray>("QByteArray");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigTranslatioWSMessageRecieved, this, &TransLateAdapator::dealWsMsg);
    connect(bridge, &OrvaSdkAdaptor::sigMicStatusChangd, this, &TransLateAdapator::micStatusChanged);
    // Without this answer a channel the service refuses would never reach the user.
    connect(bridge, &OrvaSdkAdaptor::sigTranslationLanguageConfigResult, this,
            &TransLateAdapator::onConfigLanguageResult);
}

TransLateAdapator::~TransLateAdapator() = default;

TransLateAdapator *TransLateAdapator::getInstance()
{
    if (!s_translateAdapter) {
        static QMutex mutex;
        QMutexLocker lock(&mutex);
        if (!s_translateAdapter)
            s_translateAdapter.reset(new TransLateAdapator);
    }
    return s_translateAdapter.get();
}

// ---- The service's messages

void TransLateAdapator::dealWsMsg(OrvaSDK::ZeTranlationSource msg)
{
    TranlationSource &t = _translation;
    t.valid = true;
    t.type = msg.type;
    t.translatorUri = QByteArray(msg.interpreterUri.c_str());

    // The count is trusted only up to the entries present: a shorter list ends at the first entry
    // without any text, and a count below 1 gives none.
    t.languages.clear();
    const int count = msg.languages.size();
    for (int i = 0; i < count; ++i) {
        const OrvaSDK::ZeTranslationLanguage &entry = msg.languages[i];
        if (!entry.chineseName && !entry.englishName)
            break;
        t.languages.append(Language{entry.languageId, engineText(entry.chineseName), engineText(entry.englishName)});
    }
    if (t.languages.size() < count)
        UILogImpl("UI", 1, "%s, %d languages announced, %d present", __FUNCTION__, count, int(t.languages.size()));

    t.languageId = msg.listenerLanguageId;
    t.originalEnable = msg.listenerOriginalSound;
    t.chineseName = engineText(msg.listenerChineseName);
    t.englishName = engineText(msg.listenerEnglishName);
    t.originalLanguageId = msg.interpreterFirstLanguageId;
    t.translateLanguageId = msg.interpreterSecondLanguageId;
    t.closeListenerChannel = msg.closeListenerChannel;
    t.isTranslator = msg.isInterpreter;
    _closeOriginal = !t.originalEnable;
    UILogImpl("UI", 2, "%s, type:%d, languages:%d, languageId:%d, pair:%d/%d, translator:%d", __FUNCTION__, t.type,
              int(t.languages.size()), t.languageId, t.originalLanguageId, t.translateLanguageId,
              t.isTranslator ? 1 : 0);

    // The administrator's choice becomes the listener's configuration; the channel itself follows
    // the service's answer.
    if (t.type == 2)
        confirmTranslateSetting(t.languageId, _closeOriginal, false);
    Q_EMIT sigTranslationChanged(_translation, _translation.isTranslator);
}

// ---- The listener

void TransLateAdapator::confirmTranslateSetting(int languageId, bool closeOriginal, bool open)
{
    _closeOriginal = closeOriginal;
    const QByteArray confNo(_callState.number.c_str());
    const QByteArray meetingId(_callState.meetingId.c_str());
    // An object writes its members in ascending key order, which the service expects.
    QJsonObject config;
    config.insert(QStringLiteral("confNo"), QString::fromUtf8(confNo));
    config.insert(QStringLiteral("languageId"), languageId);
    config.insert(QStringLiteral("meetingId"), QString::fromUtf8(meetingId));
    config.insert(QStringLiteral("originalEnable"), !closeOriginal);
    const QByteArray json = QJsonDocument(config).toJson(QJsonDocument::Compact);

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QByteArray callUri = bridge->userInfo.callUri.toLatin1();
    UILogImpl("UI", 2, "%s, languageId:%d, closeOriginal:%d, open:%d", __FUNCTION__, languageId,
              closeOriginal ? 1 : 0, open ? 1 : 0);
    bridge->sendTranslationLanguageConfig(confNo.constData(), callUri.constData(), meetingId.constData(),
                                          json.constData());
    if (open)
        handleParticipantTransSettings(languageId);
}

void TransLateAdapator::handleParticipantTransSettings(int languageId)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->openLanguageChannel(languageId, "", bridge->isMicMuted(), _closeOriginal);
}

void TransLateAdapator::onConfigLanguageResult(int code, QString data)
{
    if (code != 0 || data.isEmpty()) {
        UILogImpl("UI", 1, "%s, code:%d, empty:%d", __FUNCTION__, code, data.isEmpty() ? 1 : 0);
        Q_EMIT sigTranslationConfig(false);
        return;
    }
    // A text that is not a JSON object is a failure, never a success with channel 0.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        UILogImpl("UI", 1, "%s, answer is not a JSON object", __FUNCTION__);
        Q_EMIT sigTranslationConfig(false);
        return;
    }
    const QJsonObject answer = document.object();
    const int answerCode = answer.value(QLatin1String("code")).toInt();
    if (answerCode != 0) {
        UILogImpl("UI", 1, "%s, service code:%d", __FUNCTION__, answerCode);
        Q_EMIT sigTranslationConfig(false);
        return;
    }
    const int languageId = answer.value(QLatin1String("data")).toObject().value(QLatin1String("languageId")).toInt();
    Q_EMIT sigTranslationConfig(true);
    handleParticipantTransSettings(languageId);
}

int TransLateAdapator::getLastLanguageId()
{
    return OrvaSdkAdaptor::getInstance()->getLastLanguageId();
}

void TransLateAdapator::setAudioCompressLimit(float limit)
{
    _limit = limit;
    OrvaSdkAdaptor::getInstance()->setAudioCompressLimit(0, limit);
}

void TransLateAdapator::refreshTranlationSetting(bool mute)
{
    OrvaSdkAdaptor::getInstance()->refeshTranslateConfig(mute, _closeOriginal);
}

// ---- The interpreter

void TransLateAdapator::confirmTranslatorSetting(int languageId)
{
    UILogImpl("UI", 2, "%s, languageId:%d", __FUNCTION__, languageId);
    handleTranslatorSettings(languageId);
}

void TransLateAdapator::handleTranslatorSettings(int languageId)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->openLanguageTranslatorChanel(languageId, "", bridge->isMicMuted());
}

void TransLateAdapator::refreshTranslatorSetting(bool mute)
{
    OrvaSdkAdaptor::getInstance()->refreshTranslatorConfig(mute);
}

void TransLateAdapator::micStatusChanged(bool mute)
{
    if (_translation.isTranslator)
        refreshTranslatorSetting(mute);
    else
        refreshTranlationSetting(mute);
}

// ---- Resets

void TransLateAdapator::reset()
{
    // The restored limit is only stored: the engine gets a limit with the next slider move.
    _closeOriginal = false;
    OrvaSdkAdaptor::getInstance()->resetLanguageChannel(false);
    _limit = 0.5f;
}

void TransLateAdapator::resetAdaptor()
{
    _closeOriginal = false;
    OrvaSdkAdaptor::getInstance()->resetLanguageChannel(true);
    _translation.valid = false;
    _translation.isTranslator = false;
    _translation.languages.clear();
    _limit = 0.5f;
}

// ---- The language table

QString TransLateAdapator::getImageName(const Language &language)
{
    const LanguageRow *row = languageRowOf(language);
    return row ? QString::fromLatin1(row->icon) : QString();
}

int TransLateAdapator::languageArea(const Language &language)
{
    const LanguageRow *row = languageRowOf(language);
    return row ? row->area : 0;
}

QString TransLateAdapator::imageNameOfArea(int area)
{
    for (const LanguageRow &row : kLanguageTable) {
        if (row.area == area)
            return QString::fromLatin1(row.icon);
    }
    return QString();
}

QString TransLateAdapator::flagPicture(const Language &language)
{
    return QStringLiteral(":res/meeting/tranlate/") + getImageName(language);
}

Language TransLateAdapator::languageOf(const TranlationSource &translation, int languageId)
{
    Language found;
    found.languageId = languageId;
    for (const Language &language : translation.languages) {
        if (language.languageId == languageId)
            found = language;
    }
    return found;
}

QString TransLateAdapator::displayName(const Language &language)
{
    return QString::fromUtf8(ZeApplication::currentLanguage() == QLatin1String("zh_CN") ? language.chineseName
                                                                                        : language.englishName);
}

} // namespace Translate

#include "moc_TransLateAdapator.cpp"
