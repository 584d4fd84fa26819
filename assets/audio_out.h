// Writers for the generator's sounds: 16-bit PCM WAV for chunks, Ogg Vorbis for music.
#pragma once
#include <string>
#include <vector>

constexpr int AUDIO_RATE = 22050;

// Mono samples in [-1, 1]; clipped, written as 16-bit little-endian PCM at AUDIO_RATE.
bool writeWav16(const std::string& path, const std::vector<float>& samples);

// Stereo music at AUDIO_RATE; quality as for vorbis_encode_init_vbr (-0.1 .. 1).
bool writeOggVorbis(const std::string& path, const std::vector<float>& left,
                    const std::vector<float>& right, float quality, int serial);
