// Whether a window manager makes the game's window full screen, asked of a scripted X server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/platform/platform_x11.h"

namespace {

// The types have the numbers of X's predefined atoms. The window ids only need to differ from each
// other and from 0, which means no window.
enum : XId { ATOM_TYPE = 4, CARDINAL_TYPE = 6, WINDOW_TYPE = 33, ROOT = 0x100, MANAGER = 0x200, OTHER = 0x300 };
enum { BAD_WINDOW = 3 };

// The property is stored by name and resolved to an atom at each query. Values are long because
// Xlib hands out 32-bit items as an array of long, even where long is wider.
struct Property {
  XId window;
  std::string name;
  XId type;
  std::vector<long> values;
};

// The scripted server: the atoms that exist, the windows alive and their properties.
struct FakeServer {
  std::vector<std::string> atoms;
  std::vector<XId> windows;
  std::vector<Property> properties;
  int unfreed = 0;  // property data handed out and not given back
};
// Global because the entries of XLib are plain functions with nowhere else to keep state; each
// case replaces it whole.
FakeServer server;

// An atom is 1000 plus its place in the list, so the third name is 1002. Names may only be
// appended, or atoms already handed out would change meaning.
XId atomOf(const std::string& name) {
  for (size_t i = 0; i < server.atoms.size(); ++i)
    if (server.atoms[i] == name) return XId(1000 + i);
  return 0;
}

XId fakeInternAtom(void*, const char* name, int onlyIfExists) {
  XId atom = atomOf(name);
  if (atom == 0 && !onlyIfExists) {
    server.atoms.push_back(name);
    atom = atomOf(name);
  }
  return atom;
}

XId fakeRoot(void*) { return ROOT; }

// The outputs are cleared first, so a dead window or a missing property leaves the caller with
// null data. The offset is ignored: each read starts at the first value.
int fakeGetWindowProperty(void*, XId window, XId property, long, long length, int, XId type, XId* actualType,
                          int* format, unsigned long* count, unsigned long* after, unsigned char** data) {
  *actualType = 0;
  *format = 0;
  *count = 0;
  *after = 0;
  *data = nullptr;
  bool alive = false;
  for (XId w : server.windows) alive = alive || w == window;
  if (!alive) return BAD_WINDOW;
  for (const Property& p : server.properties) {
    if (p.window != window || atomOf(p.name) != property) continue;
    *actualType = p.type;
    *format = 32;
    if (p.type != type) return 0;  // X reports the type it has and hands back no data
    // The length counts 32-bit units, one per value, while the remainder is reported in bytes: 301
    // values read with a length of 100 leave 804.
    const size_t n = std::min(p.values.size(), size_t(length));
    long* copy = new long[n + 1];
    for (size_t i = 0; i < n; ++i) copy[i] = p.values[i];
    *count = n;
    *after = (p.values.size() - n) * 4;
    *data = reinterpret_cast<unsigned char*>(copy);
    ++server.unfreed;
    return 0;
  }
  return 0;
}

// The cast restores the type that new[] allocated. Each call counts, so a second free or a free of
// null would also upset the balance.
int fakeFree(void* data) {
  delete[] static_cast<long*>(data);
  --server.unfreed;
  return 1;
}

// The first two entries are null, so the check has to do its work without calling them.
const XLib FAKE_X = {nullptr, nullptr, fakeInternAtom, fakeRoot, fakeGetWindowProperty, fakeFree};

// A manager as EWMH has it: the root and its check window name the check window, and the root
// lists the states it supports.
void runningManager(const std::vector<std::string>& supported) {
  server = FakeServer();
  server.atoms = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN",
                  "_NET_WM_STATE_ABOVE"};
  server.windows = {ROOT, MANAGER};
  // The cases below edit these marks by position: 0 is the root's and 1 the manager's own.
  server.properties.push_back({ROOT, "_NET_SUPPORTING_WM_CHECK", WINDOW_TYPE, {long(MANAGER)}});
  server.properties.push_back({MANAGER, "_NET_SUPPORTING_WM_CHECK", WINDOW_TYPE, {long(MANAGER)}});
  Property list = {ROOT, "_NET_SUPPORTED", ATOM_TYPE, {}};
  for (const std::string& name : supported) list.values.push_back(long(fakeInternAtom(nullptr, name.c_str(), 0)));
  server.properties.push_back(list);
}

}  // namespace

TEST(WindowManager, OnlyALiveManagerThatListsFullScreenMakesTheWindowFullScreen) {
  struct Case {
    const char* what;
    void (*setUp)();
    bool makesFullScreen;
  };
  const Case cases[] = {
      {"a manager that lists full screen", [] { runningManager({"_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"}); }, true},
      {"full screen far down a long list",
       [] {
         // Full screen is the 301st entry, so a read that stops after a short first part misses
         // it.
         std::vector<std::string> names;
         for (int i = 0; i < 300; ++i) names.push_back("_VELMORANTH_TEST_ATOM_" + std::to_string(i));
         names.push_back("_NET_WM_STATE_FULLSCREEN");
         runningManager(names);
       },
       true},
      {"no manager ever ran: no such atoms",
       [] {
         server = FakeServer();
         server.windows = {ROOT};
       },
       false},
      {"a manager that lists no full screen", [] { runningManager({"_NET_WM_STATE", "_NET_WM_STATE_ABOVE"}); }, false},
      {"a manager killed: its check window is gone",
       [] {
         runningManager({"_NET_WM_STATE_FULLSCREEN"});
         // The root's mark still names the manager, but asking that window now returns BAD_WINDOW.
         server.windows = {ROOT};
       },
       false},
      {"a check window that names another",
       [] {
         runningManager({"_NET_WM_STATE_FULLSCREEN"});
         // The other window is alive, so only the mismatch between the two marks can decide the
         // case.
         server.windows.push_back(OTHER);
         server.properties[1].values = {long(OTHER)};
       },
       false},
      {"a check mark of the wrong type",
       [] {
         runningManager({"_NET_WM_STATE_FULLSCREEN"});
         // The value is still the manager's id; only the type differs.
         server.properties[0].type = CARDINAL_TYPE;
       },
       false},
      {"the root names no check window",
       [] {
         runningManager({"_NET_WM_STATE_FULLSCREEN"});
         // The list of supported states stays on the root, so the list alone must not be enough.
         server.properties.erase(server.properties.begin());
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    EXPECT_EQ(xManagerMakesFullScreen(FAKE_X, nullptr), c.makesFullScreen);
    // Holds on the refusing paths too: whatever was fetched before giving up has to be freed.
    EXPECT_EQ(server.unfreed, 0);
  }
}
