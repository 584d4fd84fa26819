#include "audio_voice.h"

#include "audio_synth.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace {

// Runs espeak-ng with a fixed argument list (no shell) and collects what it writes to stdout;
// false when it cannot be run or fails.
bool runEspeak(const char* const* argv, std::vector<uint8_t>& out) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    std::fprintf(stderr, "velmoranth_assetgen: cannot run espeak-ng (%s); scripts/install_deps.sh installs it\n",
                 std::strerror(rc));
    return false;
  }
  uint8_t buf[16384];
  for (;;) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) out.insert(out.end(), buf, buf + n);
    else if (n == 0 || errno != EINTR) break;
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool speakPart(const SpokenPart& part, int wordsPerMinute, std::vector<uint8_t>& wav) {
  std::string speed = std::to_string(wordsPerMinute);
  const char* argv[] = {"espeak-ng", "-v", part.voice, "-s",       speed.c_str(), "-p",
                        "42",        "-a", "150",      "--stdout", part.text,     nullptr};
  if (runEspeak(argv, wav)) return true;
  std::fprintf(stderr, "velmoranth_assetgen: espeak-ng failed on \"%s\"\n", part.text);
  return false;
}

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// espeak-ng streams a mono 16-bit WAV whose sizes are left open; the samples run to the end.
bool decodeWav(const std::vector<uint8_t>& wav, std::vector<float>& out) {
  if (wav.size() < 44 || std::memcmp(wav.data(), "RIFF", 4) != 0) return false;
  size_t pos = 12;
  uint32_t rate = 0, channels = 0, bits = 0;
  while (pos + 8 <= wav.size()) {
    const uint8_t* chunk = wav.data() + pos;
    uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && pos + 24 <= wav.size()) {
      channels = chunk[10] | chunk[11] << 8;
      rate = le32(chunk + 12);
      bits = chunk[22] | chunk[23] << 8;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (rate != AUDIO_RATE || channels != 1 || bits != 16) return false;
      for (size_t i = pos + 8; i + 1 < wav.size(); i += 2)
        out.push_back(float(int16_t(wav[i] | wav[i + 1] << 8)) / 32768.0f);
      return true;
    }
    pos += 8 + size + (size & 1);
  }
  return false;
}

// Drops the silence espeak-ng leaves before and after the words.
void trimSilence(std::vector<float>& s) {
  const float threshold = 0.01f;
  size_t first = 0, last = s.size();
  while (first < last && std::fabs(s[first]) < threshold) ++first;
  while (last > first && std::fabs(s[last - 1]) < threshold) --last;
  first = first > 60 ? first - 60 : 0;
  last = last + 60 < s.size() ? last + 60 : s.size();
  s = std::vector<float>(s.begin() + first, s.begin() + last);
}

}  // namespace

bool speakParts(const std::vector<SpokenPart>& parts, int wordsPerMinute, std::vector<float>& out) {
  out.clear();
  for (const SpokenPart& part : parts) {
    std::vector<uint8_t> wav;
    std::vector<float> words;
    if (!speakPart(part, wordsPerMinute, wav)) return false;
    if (!decodeWav(wav, words)) {
      std::fprintf(stderr, "velmoranth_assetgen: espeak-ng gave no usable sound for \"%s\"\n", part.text);
      return false;
    }
    trimSilence(words);
    if (!out.empty()) out.insert(out.end(), size_t(secondsToSamples(0.05f)), 0.0f);
    out.insert(out.end(), words.begin(), words.end());
  }
  if (out.size() < size_t(secondsToSamples(0.1f))) {
    std::fprintf(stderr, "velmoranth_assetgen: espeak-ng said nothing for \"%s\"\n", parts[0].text);
    return false;
  }
  return true;
}

std::string espeakVersion() {
  // It answers "eSpeak NG text-to-speech: 1.51  Data at: ...".
  const char* argv[] = {"espeak-ng", "--version", nullptr};
  std::vector<uint8_t> said;
  if (!runEspeak(argv, said)) return "";
  std::string text(said.begin(), said.end());
  const std::string lead = "text-to-speech: ";
  size_t at = text.find(lead);
  if (at == std::string::npos) return "";
  at += lead.size();
  return text.substr(at, text.find_first_of(" \n", at) - at);
}
