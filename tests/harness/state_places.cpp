/*
 * Turns the game's state list into addresses in the running process and tells, byte by byte, which
 * lifetime applies. Named globals bring their own address; data local to a source file is looked
 * up in the symbol table of /proc/self/exe and moved by the load bias. The result is built once,
 * on the first call of an accessor, and the initialiser at the bottom makes sure that call comes
 * during static initialisation, so the saved bytes predate the tests.
 */
#include "harness/state_places.h"

#include <cxxabi.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

struct Located {
  uintptr_t value;
  size_t size;
};
using FileSymbols = std::map<std::pair<std::string, std::string>, Located>;

// A name that does not demangle, such as a plain C one, comes back unchanged and can still be
// looked up.
std::string demangled(const char* name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  if (status != 0 || text == nullptr) return name;
  std::string out = text;
  std::free(text);
  return out;
}

int mainProgramBias(dl_phdr_info* info, size_t, void* out) {
  *static_cast<uintptr_t*>(out) = info->dlpi_addr;
  return 1;  // the first object is the program itself
}

// The local data objects of the executable, keyed by their source file and demangled name.
FileSymbols readLocalObjects() {
  FileSymbols found;
  const int fd = open("/proc/self/exe", O_RDONLY);
  if (fd < 0) return found;
  struct stat st;
  if (fstat(fd, &st) != 0 || size_t(st.st_size) < sizeof(Elf64_Ehdr)) {
    close(fd);
    return found;
  }
  const size_t length = size_t(st.st_size);
  void* mapped = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (mapped == MAP_FAILED) return found;
  const auto* base = static_cast<const unsigned char*>(mapped);
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(base);
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(base + header->e_shoff);
  for (int s = 0; s < header->e_shnum; ++s) {
    // A stripped executable has no such section; the map then stays empty and each file entry ends
    // up in missing.
    if (sections[s].sh_type != SHT_SYMTAB) continue;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(base + sections[s].sh_offset);
    const char* names = reinterpret_cast<const char*>(base + sections[sections[s].sh_link].sh_offset);
    const size_t count = sections[s].sh_size / sizeof(Elf64_Sym);
    std::string file;
    for (size_t i = 0; i < count; ++i) {
      const Elf64_Sym& sym = symbols[i];
      const int type = ELF64_ST_TYPE(sym.st_info);
      // An ELF file symbol comes before the local symbols of its file, so the last one seen names
      // their owner. Objects with the same file and name share a key, and the later one wins.
      if (type == STT_FILE) file = names + sym.st_name;
      else if (type == STT_OBJECT && ELF64_ST_BIND(sym.st_info) == STB_LOCAL)
        found[{file, demangled(names + sym.st_name)}] = {uintptr_t(sym.st_value), size_t(sym.st_size)};
    }
  }
  munmap(mapped, length);
  return found;
}

struct Places {
  std::vector<StatePlace> places;
  std::vector<const FileStateEntry*> missing;
};

Places locate() {
  Places found;
  std::vector<StatePlace>& places = found.places;
  for (int i = 0; i < gameStateCount; ++i) {
    const StateEntry& e = gameState[i];
    places.push_back({e.name, nullptr, static_cast<unsigned char*>(e.at), e.size, e.lifetime, {}, &e});
  }
  const FileSymbols locals = readLocalObjects();
  // Symbol values are link-time addresses: with a bias of 0x5000, a value of 0x4010 lies at 0x9010
  // in the process.
  uintptr_t bias = 0;
  dl_iterate_phdr(mainProgramBias, &bias);
  for (int i = 0; i < fileStateCount; ++i) {
    const FileStateEntry& e = fileState[i];
    const auto placeOf = [&](const Located& object) {
      places.push_back({e.name,
                        e.file,
                        reinterpret_cast<unsigned char*>(bias + object.value),
                        object.size,
                        e.lifetime,
                        {},
                        nullptr});
    };
    auto it = locals.find({e.file, e.name});
    if (it == locals.end()) {
      found.missing.push_back(&e);
      continue;
    }
    placeOf(it->second);
    // A routine's static set on its first call goes back with its guard, so that it is set again.
    auto guard = locals.find({e.file, std::string("guard variable for ") + e.name});
    if (guard != locals.end()) placeOf(guard->second);
  }
  for (StatePlace& p : places) p.programStart.assign(p.at, p.at + p.size);
  return found;
}

const Places& located() {
  static const Places places = locate();
  return places;
}

}  // namespace

const std::vector<StatePlace>& statePlaces() { return located().places; }
const std::vector<const FileStateEntry*>& missingStatePlaces() { return located().missing; }

std::vector<ListedByte> listedBytes(const StatePlace& place) {
  std::vector<ListedByte> bytes(place.size, ListedByte{true, place.lifetime, nullptr});
  const StateEntry* entry = place.entry;
  if (entry == nullptr) return bytes;
  // What clearPadding() leaves nonzero of the 0xff fill belongs to a member.
  std::vector<unsigned char> probe(place.size, 0xff);
  entry->clearPadding(probe.data());
  for (size_t b = 0; b < place.size; ++b) bytes[b].meaningful = probe[b] != 0;
  if (entry->parts.size() == 0) return bytes;
  // Bytes that no part covers keep this lifetime and a null part.
  for (ListedByte& byte : bytes) byte.lifetime = STATE_PER_PROCESS;
  // Parts repeat in each record: with recordSize 16, a part at offset 4 of size 8 covers bytes 4
  // to 11, then 20 to 27. A recordSize of zero would keep this loop from advancing.
  for (size_t record = 0; record < place.size; record += entry->recordSize)
    for (const StatePart& part : entry->parts)
      for (size_t b = record + part.offset; b < record + part.offset + part.size && b < place.size; ++b)
        bytes[b].lifetime = part.lifetime, bytes[b].part = &part;
  return bytes;
}

// Taken while the program's state is still its first.
static const bool programStartTaken = !statePlaces().empty();
