#include "support/base/fake_platform.h"

#include <algorithm>

#include "platform/sdl/digest.h"

namespace merrowin {

Audio::Channel FakeAudio::play(const Request& request) {
  started.push_back(request);
  playing[++last_] = request;
  return last_;
}

int FakeAudio::positionMs(Channel channel) const {
  // No time passes in a sound, so this is the offset it started with, or 0 for a channel that is
  // not playing.
  return playing.contains(channel) ? playing.at(channel).offsetMs : 0;
}

bool FakeAudio::isPlaying(std::string_view sound) const {
  return std::ranges::any_of(playing, [sound](const auto& channel) { return channel.second.sound == sound; });
}

int FakeAudio::timesStarted(std::string_view sound) const {
  // Counts past starts too, unlike isPlaying.
  return static_cast<int>(std::ranges::count(started, sound, &Request::sound));
}

const Record& FakeStore::stored(const std::string& name) {
  // Static, because a reference to it is returned.
  static const Record kNone;
  const auto file = disk.find(name);
  return file == disk.end() ? kNone : file->second;
}

Record& FakeStore::edit(const std::string& name) {
  changed_.insert(name);
  return open(name);
}

bool FakeStore::replace(const std::string& name, Record content) {
  if (refusesWrites) return false;
  // Sets the damaged content aside before the next line overwrites it.
  if (damagedFiles.contains(name) && disk.contains(name)) kept[name].push_back(disk.at(name));
  // The open copy is assigned first and the disk then copies it, so the two layers agree.
  disk[name] = open(name) = std::move(content);
  changed_.erase(name);
  damagedFiles.erase(name);
  return true;
}

void FakeStore::flushChanged() {
  // Loops over a copy, since replace takes names out of changed_ and that would upset a loop over
  // the set itself.
  for (const std::string& name : std::set(changed_)) flush(name);
}

void FakeStore::restart() {
  open_.clear();
  changed_.clear();
}

Record& FakeStore::open(const std::string& name) {
  const auto [record, isNew] = open_.try_emplace(name);
  // The disk is read at the first opening alone; later calls return the same record with its
  // edits.
  if (isNew && disk.contains(name)) record->second = disk.at(name);
  return record->second;
}

std::string FakeSystem::md5(std::string_view text) const { return sdl::md5(text); }

Bytes FakeRenderer::capture(const DisplayList& /*frame*/, const Rect& /*area*/, int /*quality*/) {
  // The count makes each photo's bytes differ, so tests can tell captures apart.
  const std::string content = "photo " + std::to_string(++captures);
  return std::make_shared<std::vector<std::uint8_t>>(content.begin(), content.end());
}

}  // namespace merrowin
