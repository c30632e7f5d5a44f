/*
 * Runs sox as a child process and trades sound with it through files in a private temporary
 * folder. Samples go out as raw floats, a command line is joined from lists of words, and the
 * result is read back from the file that sox wrote. The file names are fixed, so a later call
 * overwrites the files of an earlier one, and calls on one Workshop must not overlap.
 */
#include "workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace bake_sound {
namespace {

/// sox computes in whole numbers, so resonant filters and reverberation need room above their input.
constexpr double kSoxInputPeak = 0.1;

// -R: the same noise and the same stream number on every run.
const Words kSox = {"sox", "-R", "-V1"};
// Matches `Frame` in memory, so samples go to and from files as plain bytes.
const Words kRawFormat = {"-t", "f32", "-r", std::to_string(kRate), "-c", "2"};

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

Workshop::Workshop() {
  std::string pattern = std::filesystem::temp_directory_path() / "merrowin-sound-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  folder_ = pattern;
}

Workshop::~Workshop() {
  // With an error code to fill, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::run(Words command) const {
  std::vector<char*> arguments;
  // These pointers lead into the strings of `command`, which must stay unchanged until the program
  // is started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string log = file("log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of the log, so that errors land in the same file as the output.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));

  int status = 0;
  // A status of 0 means a normal exit with code 0; death by a signal counts as failure too.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string output = bake::contentsOf(log);
  if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output);
  return output;
}

Samples Workshop::synthesize(const Words& synth, int channels) const {
  // The channel count here is that of the generated input; the output has two channels, so a mono
  // sound fills both.
  return soxResult(kSox + Words{"-r", std::to_string(kRate), "-c", std::to_string(channels), "-n"},
                   Words{"synth"} + synth);
}

Samples Workshop::process(Samples sound, const Words& effects) const {
  if (effects.empty()) return sound;
  // A peak of 0.5 is scaled by 0.2. The gain is not undone afterwards, so callers set the level
  // themselves.
  amplify(sound, kSoxInputPeak / peak(sound));
  return soxResult(soxReading(sound), effects);
}

std::string Workshop::encode(const Samples& sound) const {
  run(soxReading(sound) + Words{"-C", "3", "--comment", "", file("out.ogg")});
  return bake::contentsOf(file("out.ogg"));
}

Samples Workshop::decode(const std::string& encoded) const {
  bake::writeFile(file("heard.ogg"), encoded);
  return soxResult(kSox + Words{file("heard.ogg")}, {});
}

Words Workshop::soxReading(const Samples& sound) const {
  bake::writeFile(file("in.raw"), {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(Frame)});
  return kSox + kRawFormat + Words{file("in.raw")};
}

Samples Workshop::soxResult(Words command, const Words& effects) const {
  // sox goes by position: input, output format, output file, then effects.
  run(std::move(command) + kRawFormat + Words{file("out.raw")} + effects);
  const std::string bytes = bake::contentsOf(file("out.raw"));
  // Rounds down, so an incomplete frame at the end is dropped.
  Samples sound(bytes.size() / sizeof(Frame));
  if (sound.empty()) throw std::runtime_error("sox left nothing of the sound");
  std::memcpy(static_cast<void*>(sound.data()), bytes.data(), sound.size() * sizeof(Frame));
  return sound;
}

}  // namespace bake_sound
