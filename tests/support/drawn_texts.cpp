#include "support/drawn_texts.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "shell/main_loop.h"
#include "shell/text.h"

namespace {

// A long scenario logged whole stays well under this; past it the log stops and says so.
constexpr size_t kMostTexts = 200000;

struct SitedText {
  DrawnText text;
  const void* site;
};

bool logging = false;
std::vector<DrawnText> logged;
std::vector<const void*> loggedSites;
// The frame shown last and the one being drawn, for the comparisons of the whole screen.
std::vector<SitedText> shownFrame, drawnFrame;
// Every call site seen drawing, and those whose text a comparison held, for the audit of which
// texts the suite reads (VELMORANTH_TEXT_SITES names the file they are added to at exit).
std::set<const void*> sitesDrawn, sitesHeld;

const char* faceName(CodedFace face) {
  static const char* const names[] = {"FACE_A6", "FACE_A12", "FACE_B6", "FACE_B12"};
  return names[face];
}

int cellOf(CodedFace face) { return face == FACE_A12 || face == FACE_B12 ? FONT_CELL_LARGE : FONT_CELL_SMALL; }

std::string describe(const DrawnText& t) {
  char place[64];
  std::snprintf(place, sizeof place, "{%s, %g, %g, \"", faceName(t.face), double(t.x), double(t.y));
  return place + t.text + "\"}";
}

std::string describeAll(const std::vector<DrawnText>& texts) {
  std::string all;
  for (const DrawnText& t : texts) all += "    " + describe(t) + ",\n";
  return all.empty() ? "    (none)\n" : all;
}

void hold(const void* site) { sitesHeld.insert(site); }

void holdLogged(const DrawnText& expected) {
  for (size_t i = 0; i < logged.size(); ++i)
    if (logged[i] == expected) hold(loggedSites[i]);
}

// The program's own load bias, so that a site reads as the address addr2line knows.
uintptr_t loadBias() {
  uintptr_t bias = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        *static_cast<uintptr_t*>(out) = info->dlpi_addr;
        return 1;  // the first object is the program
      },
      &bias);
  return bias;
}

// All of a process's sites in one append, so that the tests run side by side do not mix lines.
void writeSites() {
  const char* path = std::getenv("VELMORANTH_TEXT_SITES");
  if (path == nullptr || *path == 0 || sitesDrawn.empty()) return;
  const uintptr_t bias = loadBias();
  std::string lines;
  for (const void* site : sitesDrawn) {
    char line[64];
    std::snprintf(line, sizeof line, "%s 0x%lx\n", sitesHeld.count(site) ? "held" : "drawn",
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(site) - bias - 1));
    lines += line;
  }
  const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) return;
  if (write(fd, lines.data(), lines.size()) != ssize_t(lines.size())) std::fprintf(stderr, "%s: cut short\n", path);
  close(fd);
}

struct SitesAtExit {
  ~SitesAtExit() { writeSites(); }
} sitesAtExit;

}  // namespace

void startTextLog() {
  logged.clear();
  loggedSites.clear();
  logging = true;
}

void stopTextLog() { logging = false; }

const std::vector<DrawnText>& loggedTexts() { return logged; }

std::vector<DrawnText> loggedTextsWith(const std::string& words) {
  std::vector<DrawnText> found;
  for (const DrawnText& t : logged)
    if (t.text.find(words) != std::string::npos) found.push_back(t);
  return found;
}

void expectTextsDrawn(const std::vector<DrawnText>& expected, const std::string& screen) {
  if (logged == expected) {
    for (const void* site : loggedSites) hold(site);
    return;
  }
  ADD_FAILURE() << screen << ": the texts drawn differ from those expected:\n  expected\n"
                << describeAll(expected) << "  drawn\n"
                << describeAll(logged);
}

void expectTextsInclude(const std::vector<DrawnText>& expected, const std::string& screen) {
  std::vector<DrawnText> missing;
  for (const DrawnText& t : expected) {
    bool found = false;
    for (const DrawnText& d : logged) found = found || d == t;
    if (found) holdLogged(t);
    else missing.push_back(t);
  }
  if (!missing.empty())
    ADD_FAILURE() << screen << ": these texts were not drawn:\n"
                  << describeAll(missing) << "  drawn\n"
                  << describeAll(logged);
}

void expectNoTextWith(const std::string& words, const std::string& screen) {
  const std::vector<DrawnText> found = loggedTextsWith(words);
  if (!found.empty()) ADD_FAILURE() << screen << ": \"" << words << "\" was drawn:\n" << describeAll(found);
}

void recordDrawnText(CodedFace face, SDL_Surface* surface, float x, float y, const char* text, const void* site) {
  sitesDrawn.insert(site);
  // Only what lands on the screen can be held by a comparison of it.
  if (surface != nullptr && surface == screenSurface && drawnFrame.size() < kMostTexts)
    drawnFrame.push_back({{face, x, y, text}, site});
  if (!logging) return;
  if (logged.size() >= kMostTexts) {
    logging = false;
    ADD_FAILURE() << "the text log is full (" << kMostTexts << " texts): start it nearer the frames held";
    return;
  }
  logged.push_back({face, x, y, text});
  loggedSites.push_back(site);
}

void noteFrameShown() {
  shownFrame.swap(drawnFrame);
  drawnFrame.clear();
}

void noteScreenCompared() {
  for (const SitedText& t : shownFrame) hold(t.site);
  for (const SitedText& t : drawnFrame) hold(t.site);
}

void noteTextRead(CodedFace face, int x, int y, int cells) {
  for (const std::vector<SitedText>* frame : {&shownFrame, &drawnFrame})
    for (const SitedText& t : *frame) {
      const int cell = cellOf(face);
      const int from = int(t.text.x), to = from + cell * int(t.text.text.size());
      if (t.text.face == face && int(t.text.y) == y && x < to && x + cells * cell > from) hold(t.site);
    }
}

void forgetDrawnTexts() {
  logging = false;
  logged.clear();
  loggedSites.clear();
  shownFrame.clear();
  drawnFrame.clear();
}
