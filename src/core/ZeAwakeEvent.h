#pragma once

#include "ZeEvent.h"

#include <QObject>
#include <QString>

// The kind of a custom-scheme request, decided by its host.
enum ZeAwakeType : int {
    ZeAwakeActivate = 1,    // any other host, or none: only bring the window forward
    ZeAwakeJoinMeeting = 2, // "joinmeeting"
    ZeAwakeWXLocal = 3,     // "wxworklocal": the local work-chat client
    ZeAwakeThirdLogin = 4,  // "thridauth": result of an external sign-in
};

// Member names of the work-chat payload, the Base64-encoded JSON object in the "param" item.
extern const QString KEY_CONTENT_PWD;
extern const QString KEY_CONTENT_UID;
extern const QString KEY_CONTENT_TOPIC;
extern const QString KEY_CONTENT_NUMBER;
extern const QString KEY_CONTENT_HTTPPORT;
extern const QString KEY_CONTENT_HTTPSPORT;
extern const QString KEY_CONTENT_NAME;
extern const QString KEY_CONTENT_ACCESSSERVER;
extern const QString KEY_CONTENT_WITH_MCUDETECT;
extern const QString KEY_CONTENT_QUITE_CALL_FINISH;
extern const QString KEY_CONTENT_AUDIO_MUTE;
extern const QString KEY_CONTENT_VIDEO_MUTE;
extern const QString KEY_CONTENT_LOGINPATH;
extern const QString KEY_CONTENT_LOGINTOKEN;
extern const QString KEY_CONTENT_LOGINTYPE;
extern const QString KEY_CONTENT_USERNAME;
extern const QString KEY_CONTENT_USERPASSWORD;
extern const QString KEY_CONTENT_EXTERNALID;
extern const QString KEY_CONTENT_EXTERNALUSERID;
extern const QString KET_CONTENT_CONTENTONLYMODE;

// A custom-scheme request as an event of type 1002. Every query item whose name is one of the
// properties below is applied at construction; the work-chat payload in "param" then wins over the
// query for every field it covers. pwd, userPassword and loginToken are secrets: never log them, nor
// a request text that carries them (ZeSchemeHandler::textForLog masks them).
//
/// Lives on the GUI thread; copies posted by ZeEventBus belong to the Qt event queue. The QEvent
/// type is reached through a QEvent pointer: the property `type` hides QEvent::type() here.
class ZeAwakeEvent : public QObject, public ZeEvent
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeAwakeEvent)
    Q_PROPERTY(QString pwd READ pwd WRITE setPwd)
    Q_PROPERTY(QString uid READ uid WRITE setUid)
    Q_PROPERTY(QString topic READ topic WRITE setTopic)
    Q_PROPERTY(QString number READ number WRITE setNumber)
    Q_PROPERTY(QString httpPort READ httpPort WRITE setHttpPort)
    Q_PROPERTY(QString httpsPort READ httpsPort WRITE setHttpsPort)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName)
    Q_PROPERTY(QString accessServer READ accessServer WRITE setAccessServer)
    Q_PROPERTY(bool withMcuDetect READ withMcuDetect WRITE setWithMcuDetect)
    Q_PROPERTY(bool quitWhenCallFinish READ quitWhenCallFinish WRITE setQuitWhenCallFinish)
    Q_PROPERTY(bool autoAudioMute READ autoAudioMute WRITE setAutoAudioMute)
    Q_PROPERTY(bool autoVideoMute READ autoVideoMute WRITE setAutoVideoMute)
    Q_PROPERTY(QString loginPath READ loginPath WRITE setLoginPath)
    Q_PROPERTY(QString loginToken READ loginToken WRITE setLoginToken)
    Q_PROPERTY(QString loginType READ loginType WRITE setloginType)
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
    Q_PROPERTY(QString userPassword READ userPassword WRITE setUserPassword)
    Q_PROPERTY(QString externalId READ externalId WRITE setExternalId)
    Q_PROPERTY(QString externalUserId READ externalUserId WRITE setExternalUserId)
    Q_PROPERTY(QString code READ code WRITE setCode)
    Q_PROPERTY(QString type READ type WRITE setType)
    Q_PROPERTY(QString personId READ personId WRITE setPersonId)
    Q_PROPERTY(QString param READ param WRITE setParam)
    Q_PROPERTY(bool contentOnlyMode READ contentOnlyMode WRITE setContentOnlyMode)
public:
    static constexpr int EventType = 1002;

    ZeAwakeEvent(const QString &url, ZeAwakeType awakeType);
    ~ZeAwakeEvent() override;

    /// A new event parsed again from the same request text and kind; changes made through the setters
    /// are not carried over. Owned by the caller.
    ZeAwakeEvent *copy() const override;

    bool valid() const { return !_number.isEmpty(); }
    // Whether the request chose the microphone / camera state at all.
    bool autoAudioValid() const;
    bool autoVideoValid() const;
    ZeAwakeType awakeType() const { return _awakeType; }
    QString url() const { return _url; }

    // Applies the work-chat payload (JSON text); text that is not a JSON object empties every field the
    // payload covers.
    void dealwxlocal(const QString &payload);

    Q_INVOKABLE QString pwd() const { return _pwd; }
    Q_INVOKABLE QString uid() const { return _uid; }
    Q_INVOKABLE QString topic() const { return _topic; }
    Q_INVOKABLE QString number() const { return _number; }
    Q_INVOKABLE QString httpPort() const { return _httpPort; }
    Q_INVOKABLE QString httpsPort() const { return _httpsPort; }
    Q_INVOKABLE QString displayName() const { return _displayName; }
    Q_INVOKABLE QString accessServer() const { return _accessServer; }
    Q_INVOKABLE bool withMcuDetect() const { return _withMcuDetect; }
    Q_INVOKABLE bool quitWhenCallFinish() const { return _quitWhenCallFinish; }
    Q_INVOKABLE bool autoAudioMute() const { return _autoAudioMute; }
    Q_INVOKABLE bool autoVideoMute() const { return _autoVideoMute; }
    Q_INVOKABLE QString loginPath() const { return _loginPath; }
    Q_INVOKABLE QString loginToken() const { return _loginToken; }
    Q_INVOKABLE QString loginType() const { return _loginType; }
    Q_INVOKABLE QString userName() const { return _userName; }
    Q_INVOKABLE QString userPassword() const { return _userPassword; }
    Q_INVOKABLE QString externalId() const { return _externalId; }
    Q_INVOKABLE QString externalUserId() const { return _externalUserId; }
    Q_INVOKABLE QString code() const { return _code; }
    Q_INVOKABLE QString type() const { return _type; }
    Q_INVOKABLE QString personId() const { return _personId; }
    Q_INVOKABLE QString param() const { return _param; }
    Q_INVOKABLE bool contentOnlyMode() const { return _contentOnlyMode; }

    Q_INVOKABLE void setPwd(const QString &value) { _pwd = value; }
    Q_INVOKABLE void setUid(const QString &value) { _uid = value; }
    Q_INVOKABLE void setTopic(const QString &value) { _topic = value; }
    Q_INVOKABLE void setNumber(const QString &value) { _number = value; }
    Q_INVOKABLE void setHttpPort(const QString &value) { _httpPort = value; }
    Q_INVOKABLE void setHttpsPort(const QString &value) { _httpsPort = value; }
    Q_INVOKABLE void setDisplayName(const QString &value) { _displayName = value; }
    Q_INVOKABLE void setAccessServer(const QString &value) { _accessServer = value; }
    Q_INVOKABLE void setWithMcuDetect(bool value) { _withMcuDetect = value; }
    Q_INVOKABLE void setQuitWhenCallFinish(bool value) { _quitWhenCallFinish = value; }
    Q_INVOKABLE void setAutoAudioMute(bool value) { _autoAudioMute = value; }
    Q_INVOKABLE void setAutoVideoMute(bool value) { _autoVideoMute = value; }
    Q_INVOKABLE void setLoginPath(const QString &value) { _loginPath = value; }
    Q_INVOKABLE void setLoginToken(const QString &value) { _loginToken = value; }
    Q_INVOKABLE void setloginType(const QString &value) { _loginType = value; }
    Q_INVOKABLE void setUserName(const QString &value) { _userName = value; }
    Q_INVOKABLE void setUserPassword(const QString &value) { _userPassword = value; }
    Q_INVOKABLE void setExternalId(const QString &value) { _externalId = value; }
    Q_INVOKABLE void setExternalUserId(const QString &value) { _externalUserId = value; }
    Q_INVOKABLE void setCode(const QString &value) { _code = value; }
    Q_INVOKABLE void setType(const QString &value) { _type = value; }
    Q_INVOKABLE void setPersonId(const QString &value) { _personId = value; }
    Q_INVOKABLE void setParam(const QString &value) { _param = value; }
    Q_INVOKABLE void setContentOnlyMode(bool value) { _contentOnlyMode = value; }

private:
    QString _url;
    QString _pwd;
    QString _uid;
    QString _topic;
    QString _number;
    QString _httpPort;
    QString _httpsPort;
    QString _displayName;
    QString _accessServer;
    bool _withMcuDetect = false;
    bool _quitWhenCallFinish = false;
    bool _autoAudioMute = false;
    bool _autoVideoMute = false;
    QString _loginPath;
    QString _loginToken;
    QString _loginType;
    QString _userName;
    QString _userPassword;
    QString _code;
    QString _type;
    QString _personId;
    QString _param;
    QString _externalUserId;
    QString _externalId;
    bool _audioChoiceGiven = false;
    bool _videoChoiceGiven = false;
    bool _contentOnlyMode = false;
    ZeAwakeType _awakeType = ZeAwakeActivate;
};
