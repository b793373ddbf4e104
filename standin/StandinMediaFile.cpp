#include "StandinMediaFile.h"

#include "StandinMediaModuleApi.h"

#include <cstdio>
#include <mutex>

#include <dlfcn.h>

namespace {

const char kModuleName[] = "librtcsdk-media.so";

// The module lies beside this library; by name alone it is looked for along the loader's path.
std::string modulePath()
{
    Dl_info self = {};
    if (::dladdr(reinterpret_cast<void *>(&modulePath), &self) == 0 || !self.dli_fname)
        return kModuleName;
    const std::string library = self.dli_fname;
    const std::size_t slash = library.rfind('/');
    return slash == std::string::npos ? std::string(kModuleName) : library.substr(0, slash + 1) + kModuleName;
}

// Loaded once, on the first probe or open, from whichever thread asks first; never unloaded.
const StandinMediaModuleApi *module()
{
    static std::once_flag once;
    static const StandinMediaModuleApi *api = nullptr;
    std::call_once(once, [] {
        const std::string path = modulePath();
        void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            std::fprintf(stderr, "rtcsdk stand-in: media files cannot be read: %s\n", ::dlerror());
            return;
        }
        const auto entry = reinterpret_cast<StandinMediaModuleEntry>(::dlsym(handle, "standinMediaModuleApi"));
        api = entry ? entry() : nullptr;
        if (!api)
            std::fprintf(stderr, "rtcsdk stand-in: %s has no media entry point\n", path.c_str());
    });
    return api;
}

} // namespace

struct StandinMediaFile::Impl
{
    const StandinMediaModuleApi *api = nullptr;
    StandinMediaDecoder *decoder = nullptr;

    ~Impl()
    {
        if (decoder)
            api->close(decoder);
    }
};

StandinMediaFile::Kind StandinMediaFile::probe(const std::string &path)
{
    Kind kind;
    const StandinMediaModuleApi *api = module();
    if (!api)
        return kind;
    StandinMediaStreamInfo info = {};
    api->probe(path.c_str(), &info);
    kind.type = info.type;
    kind.width = info.width;
    kind.height = info.height;
    return kind;
}

StandinMediaFile::StandinMediaFile() = default;

StandinMediaFile::~StandinMediaFile() = default;

bool StandinMediaFile::open(const std::string &path)
{
    _d = std::make_unique<Impl>();
    _d->api = module();
    if (!_d->api)
        return false;
    StandinMediaStreamInfo info = {};
    int32_t usable = 0;
    _d->decoder = _d->api->open(path.c_str(), &info, &usable);
    if (!_d->decoder)
        return false;
    _durationMs = info.durationMs;
    _hasAudio = info.hasAudio != 0;
    if (!info.hasVideo)
        return usable != 0;
    _hasVideo = true;
    _width = info.width;
    _height = info.height;
    // I420: a full-size luma plane and two chroma planes of half the width and height, rounded up.
    const std::size_t chroma = std::size_t((_width + 1) / 2) * std::size_t((_height + 1) / 2);
    _i420.assign(std::size_t(_width) * std::size_t(_height) + 2 * chroma, 0);
    return true;
}

int StandinMediaFile::decodeUntil(int64_t positionMs)
{
    if (!_d || !_d->decoder || !_hasVideo)
        return 0;
    return _d->api->decodeUntil(_d->decoder, positionMs, _i420.data(), _i420.size());
}

void StandinMediaFile::seek(int64_t positionMs)
{
    if (_d && _d->decoder)
        _d->api->seek(_d->decoder, positionMs);
}
