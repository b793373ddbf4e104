#pragma once

// Turns request arguments into journal JSON and into copies that the worker may keep after the
// request returns; shared by the stand-in engine's request files.

#include "IOrvaSDK.h"
#include "StandinService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>
#include <vector>

namespace StandinArgs {

using namespace OrvaSDK;


// ---- Journal conversions: every request argument as JSON, copied before the request returns ----

inline QJsonValue jText(const char *text)
{
    return text ? QJsonValue(QString::fromUtf8(text)) : QJsonValue(QJsonValue::Null);
}

inline QJsonValue jWide(const wchar_t *text)
{
    return text ? QJsonValue(QString::fromWCharArray(text)) : QJsonValue(QJsonValue::Null);
}

template <typename T>
QJsonValue jNumberAt(const T *value)
{
    return value ? QJsonValue(double(*value)) : QJsonValue(QJsonValue::Null);
}

inline QJsonValue jProxy(const ZeNetProxy *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"host", QString::fromUtf8(p->host.c_str())},
                       {"port", p->port},
                       {"user", jText(p->user)},
                       {"password", jText(p->password)}};
}

inline QJsonValue jToken(const ZeTokenLoginParam *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"loginPath", jText(p->loginPath)},
                       {"loginToken", jText(p->loginToken)},
                       {"withMcuDetect", p->withMcuDetect},
                       {"loginType", jText(p->loginType)}};
}

inline QJsonValue jU64s(const ZeArray<uint64_t> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (uint64_t v : *a)
        list.append(double(v));
    return list;
}

inline QJsonValue jLayout(const ZeArray<ZeUnityLayoutRequest> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (const ZeUnityLayoutRequest &r : *a)
        list.append(QJsonObject{{"viewId", jText(r.viewId)},
                                {"layoutMode", r.layoutMode},
                                {"pageIndex", r.pageIndex},
                                {"videoCount", r.videoCount},
                                {"lockedViewId", r.lockedViewId},
                                {"echoContent", r.echoContent},
                                {"shareJoin", r.shareJoin}});
    return list;
}

inline QJsonValue jAbilities(const ZeArray<ZeAbilityType> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (ZeAbilityType v : *a)
        list.append(int(v));
    return list;
}

inline QJsonValue jManual(const ZeArray<ZeMediaManualItem> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (const ZeMediaManualItem &item : *a)
        list.append(QJsonObject{{"name", item.name}, {"type", item.type}});
    return list;
}

inline QJsonValue jContent(const ZeContentInfo *c)
{
    if (!c)
        return QJsonValue::Null;
    return QJsonObject{{"name", jText(c->name)},     {"windowHandle", double(c->windowHandle)},
                       {"audio", c->audio},         {"x", c->x},
                       {"y", c->y},                 {"width", c->width},
                       {"height", c->height},       {"flag1", c->flag1},
                       {"fluencyFirst", c->fluencyFirst}};
}

inline QJsonValue jApply(const ZeApplySpeaking *a)
{
    if (!a)
        return QJsonValue::Null;
    return QJsonObject{{"callUri", jText(a->callUri)},
                       {"apply", a->apply},
                       {"displayName", jText(a->displayName)},
                       {"time", double(a->time)}};
}

inline QJsonValue jBusiness(const ZeLocalRecordBusinessInfo *b)
{
    if (!b)
        return QJsonValue::Null;
    return QJsonObject{{"title", jText(b->title)}, {"displayName", jText(b->displayName)}, {"meetingNumber", jText(b->meetingNumber)}};
}

inline QJsonValue jStorePath(const ZeLocalRecordStorePath *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"path", QString::fromLocal8Bit(p->path ? p->path : "")}, {"text2", jText(p->text2)}};
}

inline QJsonValue jRecordLayout(const ZeLocalRecordLayout *l)
{
    return l ? QJsonValue(QString::fromStdString(l->description())) : QJsonValue(QJsonValue::Null);
}

template <typename T>
QJsonValue jModeLevel(const T *o)
{
    if (!o)
        return QJsonValue::Null;
    return QJsonObject{{"mode", o->mode}, {"level", o->level}};
}

inline QJsonValue jLine(const ZeLine *l)
{
    if (!l)
        return QJsonValue::Null;
    // The points as [x, y] pairs, so that a test sees where a stroke went in the engine's space.
    QJsonArray points;
    for (int32_t i = 0; l->points && i < l->pointCount; ++i)
        points.append(QJsonArray{l->points[i].x, l->points[i].y});
    return QJsonObject{{"width", l->width},           {"color", jText(l->color)},
                       {"targetUri", jText(l->targetUri)}, {"id", jText(l->id)},
                       {"pointCount", l->pointCount}, {"finished", l->finished},
                       {"requestAll", l->requestAll}, {"points", points}};
}

inline QJsonValue jRemembered(const ZeSynchronousAccountInfo *a)
{
    if (!a)
        return QJsonValue::Null;
    return QJsonObject{{"callUri", jText(a->callUri)}, {"displayName", jText(a->displayName)}, {"userId", double(a->userId)}};
}

inline QJsonValue jSettings(const ZeInitSettings *s)
{
    if (!s)
        return QJsonValue::Null;
    QJsonArray capabilities;
    for (ZeAbilityType v : s->capabilities)
        capabilities.append(int(v));
    return QJsonObject{{"serverAddress", jText(s->serverAddress)},
                       {"sdkDomain", jText(s->sdkDomain)},
                       {"clientCredential", jText(s->clientCredential)},
                       {"logPath", QString::fromLocal8Bit(s->logPath ? s->logPath : "")},
                       {"osName", jText(s->osName)},
                       {"appKind", jText(s->appKind)},
                       {"appVersion", jText(s->appVersion)},
                       {"clientId", jText(s->clientId)},
                       {"clientSecret", jText(s->clientSecret)},
                       {"clientType", jText(s->clientType)},
                       {"osPrettyName", jText(s->osPrettyName)},
                       {"capabilities", capabilities},
                       {"captureData", s->captureData},
                       {"renderData", s->renderData},
                       {"settingsFlag1", s->settingsFlag1},
                       {"appDataPath", QString::fromLocal8Bit(s->appDataPath ? s->appDataPath : "")},
                       {"proxy", jProxy(&s->proxy)},
                       {"settingsFlag2", s->settingsFlag2},
                       {"loginType", jText(s->loginType)},
                       {"editionText", jText(s->editionText)}};
}

inline QJsonValue jProfile(const ZeVideoProfile *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"width", p->width}, {"height", p->height}, {"frameRate", p->frameRate}, {"bitrateKbps", p->bitrateKbps}};
}

inline QJsonValue jSession(const ZeSessionInfo *s)
{
    if (!s)
        return QJsonValue::Null;
    return QJsonObject{{"sessionId", s->sessionId}, {"type", s->type}, {"text", jText(s->text)}};
}

inline QJsonValue jVideoData(const ZeVideoData *d)
{
    if (!d)
        return QJsonValue::Null;
    return QJsonObject{{"width", d->width},   {"height", d->height}, {"stride", d->stride},
                       {"format", d->format}, {"x", d->x},           {"y", d->y},
                       {"regionWidth", d->regionWidth}, {"regionHeight", d->regionHeight}};
}

// ---- Copies of request arguments for the worker ----

inline std::string S(const char *text)
{
    return text ? std::string(text) : std::string();
}

inline std::vector<uint64_t> u64s(const ZeArray<uint64_t> *a)
{
    std::vector<uint64_t> list;
    if (a)
        list.assign(a->begin(), a->end());
    return list;
}

inline std::vector<StandinLayoutRequest> layoutRequests(const ZeArray<ZeUnityLayoutRequest> *a)
{
    std::vector<StandinLayoutRequest> list;
    if (!a)
        return list;
    for (const ZeUnityLayoutRequest &r : *a) {
        StandinLayoutRequest request;
        request.viewId = S(r.viewId);
        request.layoutMode = r.layoutMode;
        request.pageIndex = r.pageIndex;
        request.videoCount = r.videoCount;
        request.lockedViewId = r.lockedViewId;
        request.echoContent = r.echoContent;
        request.shareJoin = r.shareJoin;
        list.push_back(request);
    }
    return list;
}

constexpr int kPulledWidth = 320;
constexpr int kPulledHeight = 180;


} // namespace StandinArgs
