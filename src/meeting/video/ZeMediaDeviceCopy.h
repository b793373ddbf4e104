#pragma once

#include "ZeMediaRecords.h"

#include <QList>

/// Copies of the engine's device entries that outlive the engine's arrays: the engine's texts are
/// borrowed pointers, valid only until it replaces its list, so every copy points at texts of
/// our own. Device texts are few and are kept for the whole run. GUI thread only.
namespace ZeMediaDeviceCopy {

OrvaSDK::ZeMediaDevInfo copy(const OrvaSDK::ZeMediaDevInfo &info);
/// The entries of an engine array (none for null).
QList<OrvaSDK::ZeMediaDevInfo> list(const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *array);
OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> array(const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *array);
/// An entry with the given texts and flags.
OrvaSDK::ZeMediaDevInfo make(const char *id, const char *name, bool selected, bool isDefault);

} // namespace ZeMediaDeviceCopy
