#pragma once

#include "IOrvaSDK.h"
#include "StandinScenario.h"

#include <string>
#include <vector>

/// Device lists of the simulated machine: the engine's arrays and the control API's JSON form.
namespace StandinDevices {

/// The engine's array of the devices, texts copied.
OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> deviceArray(const std::vector<StandinDevice> &devices);

/// Reads a JSON array of {"id", "name", "selected", "default"}; false for anything else.
bool parse(const std::string &json, std::vector<StandinDevice> *devices);

} // namespace StandinDevices
