#include "audio_voice.h"

#include "audio_synth.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace {

// Reads both pipes to their ends at once, so that neither fills while the other is read.
void readBoth(int outFd, int errFd, std::vector<uint8_t>& out, std::string& said) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  int open = 2;
  uint8_t buf[16384];
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (pollfd& p : fds) {
      if (p.fd < 0 || p.revents == 0) continue;
      ssize_t n = read(p.fd, buf, sizeof buf);
      if (n > 0 && &p == &fds[0]) out.insert(out.end(), buf, buf + n);
      else if (n > 0) said.append(reinterpret_cast<const char*>(buf), size_t(n));
      else if (n == 0 || errno != EINTR) p.fd = -1, --open;  // poll passes over a negative one
    }
  }
}

// What espeak-ng wrote to its error stream, on one line and cut short.
std::string inOneLine(std::string said) {
  while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back()))) said.pop_back();
  for (char& c : said)
    if (c == '\n' || c == '\r') c = ' ';
  if (said.size() > 300) said = said.substr(0, 300) + "...";
  return said;
}

// Runs espeak-ng with a fixed argument list (no shell) and collects what it writes to stdout;
// false when it cannot be run or fails, with why: how it ended and what it said on its error
// stream. What it says on a run that succeeds goes on to ours.
bool runEspeak(const char* const* argv, std::vector<uint8_t>& out, std::string& why) {
  int outFds[2] = {-1, -1}, errFds[2] = {-1, -1};  // a pipe that fails is left as it was
  if (pipe2(outFds, O_CLOEXEC) != 0 || pipe2(errFds, O_CLOEXEC) != 0) {
    why = std::string("cannot run espeak-ng (") + std::strerror(errno) + ")";
    for (int fd : outFds)
      if (fd >= 0) close(fd);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errFds[1], STDERR_FILENO);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(outFds[1]);
  close(errFds[1]);
  if (rc != 0) {
    close(outFds[0]);
    close(errFds[0]);
    why = std::string("cannot run espeak-ng (") + std::strerror(rc) + "); scripts/install_deps.sh installs it";
    return false;
  }
  std::string said;
  readBoth(outFds[0], errFds[0], out, said);
  close(outFds[0]);
  close(errFds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    std::fputs(said.c_str(), stderr);
    return true;
  }
  if (WIFSIGNALED(status))
    why =
        "espeak-ng was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  else why = "espeak-ng exited with status " + std::to_string(WEXITSTATUS(status));
  said = inOneLine(said);
  why += said.empty() ? " and said nothing" : " and said \"" + said + "\"";
  return false;
}

bool speakPart(const SpokenPart& part, int wordsPerMinute, std::vector<uint8_t>& wav, std::string& why) {
  std::string speed = std::to_string(wordsPerMinute);
  const char* argv[] = {"espeak-ng", "-v", part.voice, "-s",       speed.c_str(), "-p",
                        "42",        "-a", "150",      "--stdout", part.text,     nullptr};
  if (runEspeak(argv, wav, why)) return true;
  why = "speaking \"" + std::string(part.text) + "\", " + why;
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

bool speakParts(const std::vector<SpokenPart>& parts, int wordsPerMinute, std::vector<float>& out, std::string& why) {
  out.clear();
  for (const SpokenPart& part : parts) {
    std::vector<uint8_t> wav;
    std::vector<float> words;
    if (!speakPart(part, wordsPerMinute, wav, why)) return false;
    if (!decodeWav(wav, words)) {
      why = "speaking \"" + std::string(part.text) + "\", espeak-ng gave no usable sound (" +
            std::to_string(wav.size()) + " bytes)";
      return false;
    }
    trimSilence(words);
    if (!out.empty()) out.insert(out.end(), size_t(secondsToSamples(0.05f)), 0.0f);
    out.insert(out.end(), words.begin(), words.end());
  }
  if (out.size() < size_t(secondsToSamples(0.1f))) {
    why = "speaking \"" + std::string(parts[0].text) + "\", espeak-ng said nothing";
    return false;
  }
  return true;
}

std::string espeakVersion() {
  // It answers "eSpeak NG text-to-speech: 1.51  Data at: ...".
  const char* argv[] = {"espeak-ng", "--version", nullptr};
  std::vector<uint8_t> said;
  std::string why;
  if (!runEspeak(argv, said, why)) {
    std::fprintf(stderr, "velmoranth_assetgen: espeak-ng cannot name its version: %s\n", why.c_str());
    return "";
  }
  std::string text(said.begin(), said.end());
  const std::string lead = "text-to-speech: ";
  size_t at = text.find(lead);
  if (at == std::string::npos) return "";
  at += lead.size();
  return text.substr(at, text.find_first_of(" \n", at) - at);
}
