#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace merrowin {

/// Notes what is played. A sound plays until it is stopped.
class FakeAudio final : public Audio {
 public:
  Channel play(const Request& request) override;
  void stop(Channel channel) override { playing.erase(channel); }
  int positionMs(Channel channel) const override;

  bool isPlaying(std::string_view sound) const;
  int timesStarted(std::string_view sound) const;

  std::vector<Request> started;
  std::map<Channel, Request> playing;

 private:
  Channel last_ = kNoChannel;
};

/// Records in memory, with a "disk" that outlives a restart.
class FakeStore final : public Store {
 public:
  const Record& read(const std::string& name) override { return open(name); }
  const Record& stored(const std::string& name) override;
  Record& edit(const std::string& name) override;
  bool flush(const std::string& name) override { return replace(name, open(name)); }
  bool replace(const std::string& name, Record content) override;
  void flushChanged() override;
  bool damaged(const std::string& name) override { return damagedFiles.contains(name); }
  void markDamaged(const std::string& name) override { damagedFiles.insert(name); }
  bool copyKept(const std::string& name) override { return damaged(name) && kept.contains(name); }

  /// Forgets whatever has not reached the disk.
  void restart();

  std::map<std::string, Record> disk;
  std::set<std::string> damagedFiles;
  /// What each damaged record's file held before it was written over, oldest first.
  std::map<std::string, std::vector<Record>> kept;
  bool refusesWrites = false;

 private:
  Record& open(const std::string& name);

  std::map<std::string, Record> open_;
  std::set<std::string> changed_;
};

class FakeSystem final : public System {
 public:
  std::string version() const override { return phone ? "AND test" : "LNX test"; }
  double random() override { return static_cast<double>(generator() >> 11) * 0x1p-53; }
  LocalTime now() const override { return time; }
  std::string md5(std::string_view text) const override;
  std::string clipboard() const override { return clipboardText; }
  void setClipboard(const std::string& text) override { clipboardText = text; }
  void setCursor(Cursor shape) override { cursor = shape; }
  void exit() override { exited = true; }

  std::mt19937_64 generator{1};
  bool phone = false;
  LocalTime time{2026, 3, 7, 9, 5, 0};
  std::string clipboardText;
  Cursor cursor = Cursor::Arrow;
  bool exited = false;
};

/// Draws nothing; each capture is a few bytes that differ from every other capture's.
class FakeRenderer final : public Renderer {
 public:
  void present(const DisplayList& /*frame*/) override {}
  Bytes capture(const DisplayList& frame, const Rect& area, int quality) override;

  int captures = 0;
};

struct FakePlatform {
  FakeRenderer renderer;
  FakeAudio audio;
  FakeStore store;
  FakeSystem system;

  operator Platform() { return {renderer, audio, store, system}; }
};

}  // namespace merrowin
