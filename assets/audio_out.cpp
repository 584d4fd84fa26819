/*
 * Builds sound files in memory from float samples, as WAV or Ogg Vorbis, and spreads jobs over
 * threads. Both writers collect the whole file in a byte vector and pass it to writeDataFile as
 * their last step, so nothing is written when the Vorbis encoder refuses its settings. They keep
 * no state of their own between calls; what calls on several threads share lies behind
 * writeDataFile.
 */
#include "audio_out.h"

#include <vorbis/vorbisenc.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "data_files.h"

namespace {

void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
void putTag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

int16_t toPcm(float s) {
  // Clamped before the cast, since converting a float outside the range of int16_t is undefined.
  // 1.0 gives 32767 and -1.0 gives -32767; the cast cuts towards zero, so 0.5 gives 16383.
  if (s > 1.0f) s = 1.0f;
  if (s < -1.0f) s = -1.0f;
  return int16_t(s * 32767.0f);
}

}  // namespace

bool writeWav16(const std::string& path, const std::vector<float>& samples) {
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // The RIFF size leaves out its own tag and field, 8 of the 44 header bytes: two samples make 4
  // data bytes and a size of 40.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, AUDIO_RATE);
  put32(b, AUDIO_RATE * 2);
  put16(b, 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  for (float s : samples) put16(b, uint16_t(toPcm(s)));
  return writeDataFile(path, b.data(), b.size());
}

bool writeOggVorbis(const std::string& path, const std::vector<float>& left, const std::vector<float>& right,
                    float quality, int serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, AUDIO_RATE, quality) != 0) {
    std::fprintf(stderr, "velmoranth_assetgen: cannot write %s: the encoder refuses quality %.2f\n", path.c_str(),
                 double(quality));
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "velmoranth_assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  std::vector<uint8_t> out;
  auto append = [&](const ogg_page& og) {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  ogg_packet hdr, hdrComment, hdrCode;
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComment, &hdrCode);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hdrComment);
  ogg_stream_packetin(&os, &hdrCode);
  // A flush closes a page before it is full. Vorbis wants the audio to begin on a fresh page after
  // the headers.
  ogg_page og;
  while (ogg_stream_flush(&os, &og)) append(og);

  // The length comes from left alone, so right must hold at least as many samples.
  const size_t total = left.size();
  const size_t step = 1024;
  size_t pos = 0;
  bool eos = false;
  // Frames go in 1024 at a time, then a count of zero marks the end: 2500 samples go in as 1024,
  // 1024, 452 and 0. The encoder then drains what it holds and flags its last packet; the page
  // carrying that flag ends the loop.
  while (!eos) {
    if (pos < total) {
      size_t n = total - pos < step ? total - pos : step;
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) {
        buf[0][i] = left[pos + i];
        buf[1][i] = right[pos + i];
      }
      vorbis_analysis_wrote(&vd, int(n));
      pos += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          append(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  // vi goes last because the encoder state set up from it still refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return writeDataFile(path, out.data(), out.size());
}

bool runJobs(int count, const std::function<bool(int)>& job) {
  std::atomic<int> nextJob{0};
  std::atomic<bool> ok{true};
  unsigned threads = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is unknown; one thread must still run the
  // jobs.
  threads = threads < 1 ? 1 : threads > 8 ? 8 : threads;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // Reading and advancing nextJob is one atomic step, so no index is handed out twice. A
      // failed job only lowers ok; the remaining jobs still run.
      for (int i; (i = nextJob++) < count;)
        if (!job(i)) ok = false;
    });
  for (std::thread& t : pool) t.join();
  return ok;
}
