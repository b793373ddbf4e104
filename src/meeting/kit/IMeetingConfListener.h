#pragma once

#include "ZeEngineMetaTypes.h"

#include <QVector>

#include <string>

/// The engine events the meeting controller handles, delivered on the GUI thread.
class IMeetingConfListener
{
public:
    virtual ~IMeetingConfListener() = default;
    virtual void onConfStateChanged(const OrvaSDK::ZeCallStateInfo &info) = 0;
    virtual void onConfMemberChanged(const OrvaSDK::ZeConfInfo &info) = 0;
    virtual void onConfPropertyChanged(const OrvaSDK::ZeConfProperty &property) = 0;
    virtual void onConfMgmtChanged(const OrvaSDK::ZeConfMgmtInfo &info) = 0;
    virtual void onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info) = 0;
    virtual void onWatermarkInfo(const OrvaSDK::ZeWatermarkInfo &info) = 0;
    virtual void onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result) = 0;
    virtual void onSpeakerChanged(const QVector<OrvaSDK::ZeSpeakersInfoPut> &speakers) = 0;
    virtual void onDeviceConfig(const OrvaSDK::ZeDeviceConfigResult &result) = 0;
    virtual void onMicEnergyReported(int energy) = 0;
    virtual void onConfHandUpCancelled() = 0;
    virtual void onNeedChangeCallMode(int callIndex, OrvaSDK::ZeCallMode mode, const std::string &reason) = 0;
    virtual void onCancelInvitedCall() = 0;
    virtual void onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem) = 0;
};
