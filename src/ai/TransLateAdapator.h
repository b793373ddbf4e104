#pragma once

#include "ZeEngineMetaTypes.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace Translate {

/// One interpretation channel of a meeting, as the service names it.
struct Language
{
    int languageId = -1;    ///< the service's id; real channels are 1 or more
    QByteArray chineseName; ///< UTF-8
    QByteArray englishName; ///< UTF-8; lower-cased it is the language's key
};

/// The meeting's interpretation state, copied from the latest message of the service.
struct TranlationSource
{
    bool valid = false;               ///< a message arrived since the last resetAdaptor
    int type = 0;                     ///< 2: the administrator set or cleared the listener's channel
    QByteArray translatorUri;         ///< the interpreter the message concerns
    QList<Language> languages;        ///< the meeting's channels, in the message's order
    int languageId = -1;              ///< type 2: the channel assigned to the listener (< 1: off)
    bool originalEnable = false;      ///< type 2: the original sound stays audible
    QByteArray chineseName;           ///< type 2: the assigned channel's names
    QByteArray englishName;
    int originalLanguageId = -1;      ///< the interpreter's first language
    int translateLanguageId = -1;     ///< the interpreter's second language, opened first
    bool closeListenerChannel = false; ///< without a pair: close the listener's (true) or interpreter's channel
    bool isTranslator = false;        ///< the local user is the interpreter this message assigns
};

/// Where the program meets the engine for simultaneous interpretation: turns the service's
/// messages into the interpretation state, sends the listener's choice as a JSON configuration,
/// opens the listener's and the interpreter's channels, keeps the original-sound switch and
/// volume limit, and re-sends the channel configuration when the microphone changes. One per
/// program, made on first use on the GUI thread after the application object exists; it serves
/// one meeting after another and is reset at each meeting's end. GUI thread only; the bridge's
/// reports reach it queued.
class TransLateAdapator : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TransLateAdapator)
public:
    static TransLateAdapator *getInstance();
    ~TransLateAdapator() override;

    /// The listener's choice: sends the configuration; with `open` also opens the channel.
    void confirmTranslateSetting(int languageId, bool closeOriginal, bool open);
    /// The interpreter speaks into that channel from now on (-1 closes it).
    void confirmTranslatorSetting(int languageId);
    void handleParticipantTransSettings(int languageId);
    void handleTranslatorSettings(int languageId);

    TranlationSource getTranslation() const { return _translation; }
    /// The listener channel the engine used last; -1 none, 0 without an engine.
    int getLastLanguageId();
    bool getCloseOriginal() const { return _closeOriginal; }
    float getlimit() const { return _limit; }
    /// Stores the original sound's volume limit (0.0 to 1.0) and hands it to the engine.
    void setAudioCompressLimit(float limit);
    /// The channel is reset, the state kept (a listener update).
    void reset();
    /// The meeting's interpretation ends: channel reset, state cleared.
    void resetAdaptor();
    void refreshTranslatorSetting(bool mute);
    void refreshTranlationSetting(bool mute);

    /// The flag picture's base name of the language, empty outside the language table.
    static QString getImageName(const Language &language);
    /// The language's row in the language table (1 to 10), 0 outside it.
    static int languageArea(const Language &language);
    /// The flag picture's base name of a row of the language table, empty for other values.
    static QString imageNameOfArea(int area);
    /// The name interpretation windows show: Chinese only under the "zh_CN" interface.
    static QString displayName(const Language &language);
    /// The flag picture's resource path; for a language outside the table it names no picture.
    static QString flagPicture(const Language &language);
    /// The state's language with that id (the last one when several match); without one, a
    /// language with that id and no names.
    static Language languageOf(const TranlationSource &translation, int languageId);

    /// The last call-state record; the meeting window overwrites it at every call-state change.
    void setCallStateInfo(const OrvaSDK::ZeCallStateInfo &info) { _callState = info; }
    OrvaSDK::ZeCallStateInfo callStateInfo() const { return _callState; }

public Q_SLOTS:
    void dealWsMsg(OrvaSDK::ZeTranlationSource msg);
    void micStatusChanged(bool mute);
    /// The engine's answer to a configuration; `data` is the service's JSON text.
    void onConfigLanguageResult(int code, QString data);

Q_SIGNALS:
    void sigTranslationChanged(Translate::TranlationSource translation, bool istranslator);
    void sigTranslationConfig(bool isSuccess);

private:
    TransLateAdapator();

    OrvaSDK::ZeCallStateInfo _callState;
    TranlationSource _translation;
    bool _closeOriginal = false;
    float _limit = 0.5f;
};

} // namespace Translate

Q_DECLARE_METATYPE(Translate::TranlationSource)
Q_DECLARE_METATYPE(Translate::Language)
