// Writers for the generator's sounds: 16-bit PCM WAV for chunks, Ogg Vorbis for music.
#pragma once
#include <functional>
#include <string>
#include <vector>

constexpr int AUDIO_RATE = 22050;

// Mono samples in [-1, 1]; clipped, written as 16-bit little-endian PCM at AUDIO_RATE.
bool writeWav16(const std::string& path, const std::vector<float>& samples);

// Stereo music at AUDIO_RATE; quality as for vorbis_encode_init_vbr (-0.1 .. 1).
bool writeOggVorbis(const std::string& path, const std::vector<float>& left, const std::vector<float>& right,
                    float quality, int serial);

// Runs job(0..count-1) on up to eight threads; false when any job failed. The voices spend most
// of their time waiting for espeak-ng, so this keeps the wall time short without costing CPU.
bool runJobs(int count, const std::function<bool(int)>& job);
