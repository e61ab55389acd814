/*
 * Deleters for std::unique_ptr; the owner aliases at the end name the pairings used across the
 * media code, and std::unique_ptr never calls a deleter for a null pointer.
 */
#pragma once
// Owners of FFmpeg's objects, for std::unique_ptr: each freed with its
// library's own call.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace gv {

struct FreeCodec {
  // The free call takes the pointer's address and clears only this local copy, which is enough
  // because the owner drops its pointer anyway.
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FreePacket {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FreeFrame {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct FreeResampler {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FreeScaler {
  // Unlike the others, the scaler's free call takes the pointer itself.
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using CodecOwner = std::unique_ptr<AVCodecContext, FreeCodec>;
using PacketOwner = std::unique_ptr<AVPacket, FreePacket>;
using FrameOwner = std::unique_ptr<AVFrame, FreeFrame>;
using ResamplerOwner = std::unique_ptr<SwrContext, FreeResampler>;
using ScalerOwner = std::unique_ptr<SwsContext, FreeScaler>;

}  // namespace gv
