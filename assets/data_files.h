// Every file of data/ is written through here, so that one that cannot be written is named with
// the reason, and a record beside data/ says what the generator made and which espeak-ng spoke.
#pragma once
#include <cstddef>
#include <string>

#include "canvas.h"

// Prints "velmoranth_assetgen: cannot write PATH: REASON" for an errno value.
void reportUnwritten(const std::string& path, int error);

// Writes the bytes whole; false, with the file named, when it cannot.
bool writeDataFile(const std::string& path, const void* bytes, size_t size);
bool writeDataPng(const Canvas& c, const std::string& path);
// A PNG that is no file of data/ (a contact sheet), named in the same way when it cannot be written.
bool writePng(const Canvas& c, const std::string& path);

// The record of what a run made lives beside the folder (given without a trailing slash): DATA_DIR.made.
std::string madeRecordPath(const std::string& dataDir);

// Ends a run: when every file was written, the files an earlier run made and this one did not are
// removed (files the generator never made stay); the record lists what data/ now holds of ours.
bool finishDataDir(const std::string& dataDir, bool complete, const std::string& espeakVersion);
