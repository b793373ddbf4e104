#include "StandinMediaFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace {

// The engine asks for a file's kind while the user waits on the file dialog: read little.
constexpr const char *kProbeSize = "262144";
constexpr const char *kAnalyzeDuration = "1000000";

struct FormatCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;

FormatPtr openMediaFormat(const std::string &path)
{
    AVFormatContext *context = nullptr;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "probesize", kProbeSize, 0);
    av_dict_set(&options, "analyzeduration", kAnalyzeDuration, 0);
    const int opened = avformat_open_input(&context, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return FormatPtr();
    FormatPtr format(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return FormatPtr();
    return format;
}

bool isPicture(const AVStream *stream)
{
    return (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
}

bool isUsableVideo(const AVStream *stream)
{
    const AVCodecParameters *p = stream->codecpar;
    return p->codec_type == AVMEDIA_TYPE_VIDEO && !isPicture(stream) && p->codec_id != AV_CODEC_ID_NONE
           && p->width > 0 && p->height > 0;
}

bool isUsableAudio(const AVStream *stream)
{
    const AVCodecParameters *p = stream->codecpar;
    return p->codec_type == AVMEDIA_TYPE_AUDIO && p->codec_id != AV_CODEC_ID_NONE && p->sample_rate > 0;
}

} // namespace

struct StandinMediaFile::Impl
{
    FormatPtr format;
    AVCodecContext *codec = nullptr;
    SwsContext *scaler = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    AVRational timeBase{1, 1000};
    bool drained = false;

    ~Impl()
    {
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
};

StandinMediaFile::Kind StandinMediaFile::probe(const std::string &path)
{
    Kind kind;
    const FormatPtr format = openMediaFormat(path);
    if (!format)
        return kind;
    bool audio = false;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream *stream = format->streams[i];
        if (isUsableVideo(stream)) {
            kind.type = 3;
            kind.width = stream->codecpar->width;
            kind.height = stream->codecpar->height;
            return kind;
        }
        audio = audio || isUsableAudio(stream) || isPicture(stream);
    }
    if (audio)
        kind.type = 1;
    return kind;
}

StandinMediaFile::StandinMediaFile() = default;

StandinMediaFile::~StandinMediaFile() = default;

bool StandinMediaFile::open(const std::string &path)
{
    _d = std::make_unique<Impl>();
    _d->format = openMediaFormat(path);
    if (!_d->format)
        return false;
    AVFormatContext *format = _d->format.get();
    _durationMs = format->duration == AV_NOPTS_VALUE ? 0 : format->duration / (AV_TIME_BASE / 1000);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream *stream = format->streams[i];
        if (_videoStream < 0 && isUsableVideo(stream))
            _videoStream = int(i);
        _hasAudio = _hasAudio || isUsableAudio(stream);
    }
    if (_videoStream < 0)
        return _hasAudio;
    const AVStream *stream = format->streams[_videoStream];
    const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    _d->codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!_d->codec || avcodec_parameters_to_context(_d->codec, stream->codecpar) < 0
        || avcodec_open2(_d->codec, decoder, nullptr) < 0) {
        _videoStream = -1;
        return _hasAudio;
    }
    _d->timeBase = stream->time_base;
    _width = stream->codecpar->width;
    _height = stream->codecpar->height;
    _i420.assign(size_t(av_image_get_buffer_size(AV_PIX_FMT_YUV420P, _width, _height, 1)), 0);
    return true;
}

int StandinMediaFile::decodeUntil(int64_t positionMs)
{
    if (!_d || _videoStream < 0)
        return 0;
    Impl &d = *_d;
    int produced = 0;
    for (;;) {
        // A frame already decoded waits until its time has come.
        if (d.frame->format >= 0 && d.frame->width > 0) {
            const int64_t pts = d.frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : d.frame->best_effort_timestamp;
            const int64_t ms = av_rescale_q(pts, d.timeBase, AVRational{1, 1000});
            if (ms > positionMs)
                return produced;
            d.scaler = sws_getCachedContext(d.scaler, d.frame->width, d.frame->height,
                                            AVPixelFormat(d.frame->format), _width, _height, AV_PIX_FMT_YUV420P,
                                            SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!d.scaler)
                return -1;
            uint8_t *planes[4];
            int strides[4];
            av_image_fill_arrays(planes, strides, _i420.data(), AV_PIX_FMT_YUV420P, _width, _height, 1);
            sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, strides);
            av_frame_unref(d.frame);
            produced = 1;
        }
        const int received = avcodec_receive_frame(d.codec, d.frame);
        if (received == 0)
            continue;
        if (received == AVERROR_EOF)
            return produced;
        if (received != AVERROR(EAGAIN))
            return -1;
        if (d.drained)
            return produced;
        const int read = av_read_frame(d.format.get(), d.packet);
        if (read == AVERROR_EOF) {
            d.drained = true;
            avcodec_send_packet(d.codec, nullptr);
            continue;
        }
        if (read < 0)
            return -1;
        const bool ours = d.packet->stream_index == _videoStream;
        const int sent = ours ? avcodec_send_packet(d.codec, d.packet) : 0;
        av_packet_unref(d.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return -1;
    }
}

void StandinMediaFile::seek(int64_t positionMs)
{
    if (!_d || !_d->format)
        return;
    const int64_t target = positionMs * (AV_TIME_BASE / 1000);
    av_seek_frame(_d->format.get(), -1, target, AVSEEK_FLAG_BACKWARD);
    if (_d->codec)
        avcodec_flush_buffers(_d->codec);
    av_frame_unref(_d->frame);
    _d->drained = false;
}
