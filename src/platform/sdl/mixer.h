#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio.h"

namespace merrowin::sdl {

/// Plays the baked sounds through SDL2_mixer. A request is only noted here: a thread of its own opens the device,
/// reads the files and decodes them, so that no frame waits for any of it. Without a device, all is silent.
class Mixer final : public Audio {
 public:
  explicit Mixer(std::string dataFolder);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  Channel play(const Request& request) override;
  void stop(Channel channel) override;
  int positionMs(Channel channel) const override;

 private:
  using Clock = std::chrono::steady_clock;
  class Device;

  struct Playing {
    Request request;
    std::optional<Clock::time_point> since;  ///< nothing while it waits its turn
    double lengthMs = 0;
  };

  void serve(std::stop_token stop);
  /// Starts or stops the channel on the device, as `playing_` has it now.
  void follow(Device& device, Channel channel);

  const std::string dataFolder_;
  /// Only the worker writes it, before it serves.
  bool hasDriver_ = false;
  Channel last_ = kNoChannel;

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::map<Channel, Playing> playing_;
  /// Channels that have been added to `playing_` or taken out of it, in the order in which that happened.
  std::deque<Channel> changed_;

  std::jthread worker_;
};

}  // namespace merrowin::sdl
