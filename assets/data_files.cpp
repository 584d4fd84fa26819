/*
 * Writes the generator's files and keeps a record of their names, so that files an earlier run
 * made and this one did not can be removed. writeDataFile and writeDataPng note each name in
 * madeNames, which finishDataDir compares with the old record before writing the new one. It reads
 * madeNames without the lock, so it must run after all writing threads have ended.
 */
#include "data_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

namespace {

// The names written this run; the voices and tunes are written from several threads.
std::mutex madeLock;
std::set<std::string> madeNames;

void noteMade(const std::string& path) {
  // Only the file name is kept, without its directory, so recorded files must lie directly in the
  // data directory.
  std::lock_guard<std::mutex> hold(madeLock);
  madeNames.insert(std::filesystem::path(path).filename().string());
}

bool writeWhole(const std::string& path, const void* bytes, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    reportUnwritten(path, errno);
    return false;
  }
  int error = 0;
  if (std::fwrite(bytes, 1, size, f) != size) error = errno;
  // Buffered bytes may reach the disk only at fclose, so a full disk can show up here first. An
  // earlier error is kept as the cause.
  if (std::fclose(f) != 0 && error == 0) error = errno;
  if (error != 0) reportUnwritten(path, error);
  return error == 0;
}

}  // namespace

void reportUnwritten(const std::string& path, int error) {
  std::fprintf(stderr, "velmoranth_assetgen: cannot write %s: %s\n", path.c_str(), std::strerror(error));
}

bool writeDataFile(const std::string& path, const void* bytes, size_t size) {
  // Noted before writing, so that a file whose write fails still counts as part of this run.
  noteMade(path);
  return writeWhole(path, bytes, size);
}

bool writeDataPng(const Canvas& c, const std::string& path) {
  noteMade(path);
  return writePng(c, path);
}

// Unlike writeDataPng this leaves the name out of the record.
bool writePng(const Canvas& c, const std::string& path) {
  int error = 0;
  if (savePng(c, path, error)) return true;
  reportUnwritten(path, error);
  return false;
}

// The record lies beside the directory, "data.made" for "data"; a trailing slash would put it
// inside.
std::string madeRecordPath(const std::string& dataDir) { return dataDir + ".made"; }

bool finishDataDir(const std::string& dataDir, bool complete, const std::string& espeakVersion) {
  namespace fs = std::filesystem;
  const std::string recordPath = madeRecordPath(dataDir);
  std::set<std::string> earlier;
  // Without an earlier record the loop reads nothing, and so nothing is removed.
  std::ifstream old(recordPath);
  for (std::string line; std::getline(old, line);)
    if (!line.empty() && line[0] != '#') earlier.insert(line);
  old.close();

  std::set<std::string> now = madeNames;
  bool ok = true;
  // With a and b recorded and b and c made now, a complete run deletes a and records b and c; a
  // failed one keeps a and records all three.
  for (const std::string& name : earlier) {
    if (now.count(name) != 0) continue;
    // A failed run removes nothing and keeps the name, so that a later whole run removes it.
    if (!complete) {
      now.insert(name);
      continue;
    }
    std::error_code error;
    // A file that is already gone sets no error here.
    fs::remove(fs::path(dataDir) / name, error);
    if (error) {
      std::fprintf(stderr, "velmoranth_assetgen: cannot remove %s: %s\n", (fs::path(dataDir) / name).c_str(),
                   error.message().c_str());
      ok = false;
    }
  }
  std::string record = "# The files velmoranth_assetgen made in " + fs::path(dataDir).filename().string() +
                       "/; the voices were spoken by espeak-ng " + espeakVersion + ".\n";
  for (const std::string& name : now) record += name + "\n";
  return writeWhole(recordPath, record.data(), record.size()) && ok;
}
