#pragma once

#include "OrvaSDK.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

/// What the call statistics describe of the running call, copied out of the simulated service on
/// its worker thread (StandinServiceDiagnostics.cpp).
struct StandinCallFigures
{
    struct Person
    {
        std::string name; ///< UTF-8
        std::string callUri;
        bool microphone = false;
        bool camera = false;
        bool content = false; ///< shares content
        int width = 640;
        int height = 360;
    };
    bool inCall = false; ///< false outside a connected call: every figure below is then empty
    std::string localName;
    std::string localUri;
    bool localMicrophone = false;
    bool localCamera = false;
    std::vector<Person> present; ///< in joining order
    int frameRate = 15;
    std::string encryptionName;
};

/// The call statistics and the detail blocks the engine answers: built anew at every request from
/// the running call, in buffers of their own that stay valid until the next request of the same
/// kind (the client copies or reads them at once). The probe figures and the bitrates vary from one
/// request to the next within fixed ranges. Safe from any thread (one lock).
class StandinStatistics
{
public:
    StandinStatistics() = default;
    StandinStatistics(const StandinStatistics &) = delete;
    StandinStatistics &operator=(const StandinStatistics &) = delete;

    OrvaSDK::ZeStatistics *statistics(const StandinCallFigures &figures);
    OrvaSDK::ZeDetailStatistics *detail(const StandinCallFigures &figures);

private:
    /// A number in [low, high] that changes from one request to the next.
    int _vary(int low, int high);
    const char *_keep(std::string text);

    std::mutex _mutex;
    uint64_t _draws = 0;
    OrvaSDK::ZeStatistics _record;
    std::deque<std::string> _texts; // the texts `_record` points into
    OrvaSDK::ZeDetailStatistics _detail;
};
