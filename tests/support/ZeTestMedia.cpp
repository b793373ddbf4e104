#include "ZeTestMedia.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

bool mediaFail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

struct MediaWriter
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;

    ~MediaWriter()
    {
        if (format && !(format->oformat->flags & AVFMT_NOFILE))
            avio_closep(&format->pb);
        avformat_free_context(format);
        avcodec_free_context(&codec);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }

    bool drain(AVFrame *input)
    {
        if (avcodec_send_frame(codec, input) < 0)
            return false;
        for (;;) {
            const int received = avcodec_receive_packet(codec, packet);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            if (received < 0)
                return false;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0)
                return false;
        }
    }
};

} // namespace

bool ZeTestMedia::writeVideo(const QString &path, int width, int height, int fps, int durationMs, QString *error)
{
    MediaWriter w;
    const QByteArray file = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&w.format, nullptr, "mp4", file.constData()) < 0)
        return mediaFail(error, QStringLiteral("no MP4 muxer"));
    const AVCodec *encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder)
        return mediaFail(error, QStringLiteral("no MPEG-4 encoder"));
    w.codec = avcodec_alloc_context3(encoder);
    w.codec->width = width;
    w.codec->height = height;
    w.codec->time_base = AVRational{1, fps};
    w.codec->framerate = AVRational{fps, 1};
    w.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    w.codec->gop_size = fps;
    w.codec->bit_rate = 400000;
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER)
        w.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(w.codec, encoder, nullptr) < 0)
        return mediaFail(error, QStringLiteral("the encoder does not open"));
    w.stream = avformat_new_stream(w.format, nullptr);
    avcodec_parameters_from_context(w.stream->codecpar, w.codec);
    w.stream->time_base = w.codec->time_base;
    if (avio_open(&w.format->pb, file.constData(), AVIO_FLAG_WRITE) < 0)
        return mediaFail(error, QStringLiteral("cannot write %1").arg(path));
    if (avformat_write_header(w.format, nullptr) < 0)
        return mediaFail(error, QStringLiteral("no MP4 header"));
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    w.frame->format = AV_PIX_FMT_YUV420P;
    w.frame->width = width;
    w.frame->height = height;
    if (av_frame_get_buffer(w.frame, 0) < 0)
        return mediaFail(error, QStringLiteral("no frame buffer"));
    const int frames = qMax(1, durationMs * fps / 1000);
    for (int i = 0; i < frames; ++i) {
        av_frame_make_writable(w.frame);
        const bool red = isRedSecond(i * 1000 / fps);
        // BT.601 red and blue
        const uint8_t y = red ? 81 : 41;
        const uint8_t u = red ? 90 : 240;
        const uint8_t v = red ? 240 : 110;
        for (int row = 0; row < height; ++row)
            std::memset(w.frame->data[0] + row * w.frame->linesize[0], y, size_t(width));
        for (int row = 0; row < height / 2; ++row) {
            std::memset(w.frame->data[1] + row * w.frame->linesize[1], u, size_t(width / 2));
            std::memset(w.frame->data[2] + row * w.frame->linesize[2], v, size_t(width / 2));
        }
        w.frame->pts = i;
        if (!w.drain(w.frame))
            return mediaFail(error, QStringLiteral("encoding failed"));
    }
    if (!w.drain(nullptr) || av_write_trailer(w.format) < 0)
        return mediaFail(error, QStringLiteral("finishing failed"));
    return true;
}

bool ZeTestMedia::writeWav(const QString &path, int sampleRate, int durationMs, QString *error)
{
    const int samples = sampleRate * durationMs / 1000;
    QByteArray data;
    data.reserve(44 + samples * 2);
    const auto u32 = [&data](uint32_t value) {
        for (int i = 0; i < 4; ++i)
            data.append(char((value >> (8 * i)) & 0xff));
    };
    const auto u16 = [&data](uint16_t value) {
        data.append(char(value & 0xff));
        data.append(char(value >> 8));
    };
    data.append("RIFF");
    u32(uint32_t(36 + samples * 2));
    data.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(uint32_t(sampleRate));
    u32(uint32_t(sampleRate * 2));
    u16(2);
    u16(16);
    data.append("data");
    u32(uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i)
        u16(uint16_t(int16_t(8000 * std::sin(2 * M_PI * 440.0 * i / sampleRate))));
    return writeText(path, data, error);
}

bool ZeTestMedia::writeRandom(const QString &path, int size, QString *error)
{
    QByteArray bytes(size, Qt::Uninitialized);
    uint32_t state = 0x2545F491u;
    for (int i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state & 0xff);
    }
    return writeText(path, bytes, error);
}

bool ZeTestMedia::writeText(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return mediaFail(error, QStringLiteral("cannot write %1").arg(path));
    return true;
}

bool ZeTestMedia::writeSet(const QString &folder, QString *error)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return mediaFail(error, QStringLiteral("cannot make %1").arg(folder));
    return writeVideo(dir.filePath(QStringLiteral("clip.mp4")), 320, 240, 10, 2000, error)
           && writeWav(dir.filePath(QStringLiteral("tone.wav")), 8000, 2000, error)
           && writeVideo(dir.filePath(QStringLiteral("full-hd.mp4")), 1920, 1080, 10, 100, error)
           && writeVideo(dir.filePath(QStringLiteral("too-high.mp4")), 1920, 1088, 10, 100, error)
           && writeRandom(dir.filePath(QStringLiteral("broken.mp4")), 4096, error)
           && writeText(dir.filePath(QStringLiteral("empty.mp3")), QByteArray(), error)
           && writeText(dir.filePath(QStringLiteral("notes.avi")), "Notes for the meeting.\n", error)
           && writeVideo(dir.filePath(QStringLiteral("clip #1 100%.mp4")), 320, 240, 10, 2000, error);
}
