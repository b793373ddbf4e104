// The stand-in's media module: one media file read with FFmpeg's libraries, as the engine reads a
// shared file. Loaded by the stand-in on first use (StandinMediaModuleApi.h).
#include "StandinMediaModuleApi.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>

namespace {

// The engine asks for a file's kind while the user waits on the file dialog: read little.
constexpr const char *kProbeSize = "262144";
constexpr const char *kAnalyzeDuration = "1000000";

struct FormatCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;

FormatPtr openMediaFormat(const char *path)
{
    AVFormatContext *context = nullptr;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "probesize", kProbeSize, 0);
    av_dict_set(&options, "analyzeduration", kAnalyzeDuration, 0);
    const int opened = avformat_open_input(&context, path, nullptr, &options);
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

struct StandinMediaDecoder
{
    FormatPtr format;
    AVCodecContext *codec = nullptr;
    SwsContext *scaler = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    AVRational timeBase{1, 1000};
    int videoStream = -1;
    int width = 0;
    int height = 0;
    bool drained = false;

    ~StandinMediaDecoder()
    {
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
};

namespace {

void probeFile(const char *path, StandinMediaStreamInfo *info)
{
    *info = StandinMediaStreamInfo{};
    const FormatPtr format = openMediaFormat(path);
    if (!format)
        return;
    bool audio = false;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream *stream = format->streams[i];
        if (isUsableVideo(stream)) {
            info->type = 3;
            info->width = stream->codecpar->width;
            info->height = stream->codecpar->height;
            return;
        }
        audio = audio || isUsableAudio(stream) || isPicture(stream);
    }
    if (audio)
        info->type = 1;
}

StandinMediaDecoder *openFile(const char *path, StandinMediaStreamInfo *info, int32_t *usable)
{
    *info = StandinMediaStreamInfo{};
    *usable = 0;
    FormatPtr format = openMediaFormat(path);
    if (!format)
        return nullptr;
    auto d = std::make_unique<StandinMediaDecoder>();
    d->format = std::move(format);
    AVFormatContext *context = d->format.get();
    info->durationMs = context->duration == AV_NOPTS_VALUE ? 0 : context->duration / (AV_TIME_BASE / 1000);
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *stream = context->streams[i];
        if (d->videoStream < 0 && isUsableVideo(stream))
            d->videoStream = int(i);
        info->hasAudio = info->hasAudio || isUsableAudio(stream);
    }
    *usable = info->hasAudio;
    if (d->videoStream < 0)
        return d.release();
    const AVStream *stream = context->streams[d->videoStream];
    const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    d->codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!d->codec || avcodec_parameters_to_context(d->codec, stream->codecpar) < 0
        || avcodec_open2(d->codec, decoder, nullptr) < 0) {
        d->videoStream = -1;
        return d.release();
    }
    d->timeBase = stream->time_base;
    d->width = stream->codecpar->width;
    d->height = stream->codecpar->height;
    info->hasVideo = 1;
    info->width = d->width;
    info->height = d->height;
    *usable = 1;
    return d.release();
}

void closeFile(StandinMediaDecoder *decoder)
{
    delete decoder;
}

int32_t decodeUntil(StandinMediaDecoder *decoder, int64_t positionMs, uint8_t *i420, size_t size)
{
    if (!decoder || decoder->videoStream < 0
        || size < size_t(av_image_get_buffer_size(AV_PIX_FMT_YUV420P, decoder->width, decoder->height, 1)))
        return 0;
    StandinMediaDecoder &d = *decoder;
    int produced = 0;
    for (;;) {
        // A frame already decoded waits until its time has come.
        if (d.frame->format >= 0 && d.frame->width > 0) {
            const int64_t pts = d.frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : d.frame->best_effort_timestamp;
            const int64_t ms = av_rescale_q(pts, d.timeBase, AVRational{1, 1000});
            if (ms > positionMs)
                return produced;
            d.scaler = sws_getCachedContext(d.scaler, d.frame->width, d.frame->height,
                                            AVPixelFormat(d.frame->format), d.width, d.height, AV_PIX_FMT_YUV420P,
                                            SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!d.scaler)
                return -1;
            uint8_t *planes[4];
            int strides[4];
            av_image_fill_arrays(planes, strides, i420, AV_PIX_FMT_YUV420P, d.width, d.height, 1);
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
        const bool ours = d.packet->stream_index == d.videoStream;
        const int sent = ours ? avcodec_send_packet(d.codec, d.packet) : 0;
        av_packet_unref(d.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN))
            return -1;
    }
}

void seekFile(StandinMediaDecoder *decoder, int64_t positionMs)
{
    if (!decoder || !decoder->format)
        return;
    const int64_t target = positionMs * (AV_TIME_BASE / 1000);
    av_seek_frame(decoder->format.get(), -1, target, AVSEEK_FLAG_BACKWARD);
    if (decoder->codec)
        avcodec_flush_buffers(decoder->codec);
    av_frame_unref(decoder->frame);
    decoder->drained = false;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const StandinMediaModuleApi *standinMediaModuleApi()
{
    static const StandinMediaModuleApi api = {&probeFile, &openFile, &closeFile, &decodeUntil, &seekFile};
    return &api;
}
