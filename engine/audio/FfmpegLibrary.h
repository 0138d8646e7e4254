#pragma once
// FFmpeg, loaded when the first sound is decoded instead of at start-up.
// Its four libraries pull in some 170 shared objects; loading them before
// the first frame cost about 30 ms, more than the rest of the start-up.
// The decoder calls FFmpeg only through the table below.
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

// Every FFmpeg function the decoder uses.
#define AD_FFMPEG_FUNCTIONS(X)       \
    X(av_channel_layout_compare)     \
    X(av_channel_layout_copy)        \
    X(av_channel_layout_default)     \
    X(av_channel_layout_uninit)      \
    X(av_dict_free)                  \
    X(av_dict_set)                   \
    X(av_find_best_stream)           \
    X(av_frame_alloc)                \
    X(av_frame_free)                 \
    X(av_frame_unref)                \
    X(av_free)                       \
    X(av_freep)                      \
    X(av_log_set_level)              \
    X(av_malloc)                     \
    X(av_packet_alloc)               \
    X(av_packet_free)                \
    X(av_packet_unref)               \
    X(av_read_frame)                 \
    X(av_strerror)                   \
    X(avcodec_alloc_context3)        \
    X(avcodec_free_context)          \
    X(avcodec_open2)                 \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame)         \
    X(avcodec_send_packet)           \
    X(avformat_alloc_context)        \
    X(avformat_close_input)          \
    X(avformat_find_stream_info)     \
    X(avformat_open_input)           \
    X(avio_alloc_context)            \
    X(avio_context_free)             \
    X(swr_alloc_set_opts2)           \
    X(swr_convert)                   \
    X(swr_free)                      \
    X(swr_get_delay)                 \
    X(swr_get_out_samples)           \
    X(swr_init)                      \
    X(swr_set_matrix)

namespace engine {

struct FfmpegLibrary {
#define AD_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    AD_FFMPEG_FUNCTIONS(AD_FFMPEG_POINTER)
#undef AD_FFMPEG_POINTER

    // Loads the libraries on the first call (from any thread, once); false
    // with `error` set when they or one of the functions are missing.
    static bool load(std::string* error = nullptr);
    // Starts load() on a thread of its own (once) and returns at once: the
    // dynamic linker's work on some 170 shared objects is done before the
    // first sound, not in the frame that plays it. Does nothing where
    // there are no threads; load() then loads on first use as before.
    static void loadInBackground();
    // Whether load() has already succeeded (for tests and the start-up check).
    static bool loaded();
};

// The loaded functions; only valid after FfmpegLibrary::load() succeeded.
const FfmpegLibrary& ffmpeg();

}  // namespace engine
