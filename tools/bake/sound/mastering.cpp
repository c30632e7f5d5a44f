#include "mastering.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "loudness.h"

namespace bake_sound {
namespace {

/// What the oversampling reads: the sound, and around it what a listener hears there.
struct Feed {
  static constexpr long kChunk = 4096;
  /// Beyond the reach of the interpolating filter, so that a loop's start hears its end.
  static constexpr std::ptrdiff_t kMargin = 1024;

  const Samples& sound;
  bool loops;
  std::ptrdiff_t next = -kMargin;
  Samples chunk = Samples(kChunk);

  static long supply(void* self, float** frames) {
    auto& feed = *static_cast<Feed*>(self);
    const auto size = std::ssize(feed.sound);
    long count = 0;
    for (; count < kChunk && feed.next < size + kMargin; ++count, ++feed.next) {
      const bool inside = feed.next >= 0 && feed.next < size;
      feed.chunk[count] = feed.loops ? feed.sound[(feed.next % size + size) % size]
                          : inside   ? feed.sound[feed.next]
                                     : Frame{};
    }
    *frames = &feed.chunk.front().left;
    return count;
  }
};

}  // namespace

double loudness(const Samples& sound) { return bake::lufsOf(interleaved(sound)); }

std::vector<float> truePeaks(const Samples& sound, bool loops) {
  constexpr int kOversampling = 4;
  std::vector<float> peaks(sound.size());
  if (sound.empty()) return peaks;
  Feed feed{.sound = sound, .loops = loops};
  int error = 0;
  const std::unique_ptr<SRC_STATE, decltype(&src_delete)> converter(
      src_callback_new(&Feed::supply, SRC_SINC_MEDIUM_QUALITY, 2, &error, &feed), &src_delete);
  if (!converter) throw std::runtime_error(std::string("cannot oversample: ") + src_strerror(error));
  // The converter's output is not delayed: its frame k stands at input frame k / 4.
  Samples fine(Feed::kChunk * kOversampling);
  std::ptrdiff_t made = 0;
  while (const long count = src_callback_read(converter.get(), kOversampling, std::ssize(fine), &fine.front().left)) {
    for (long k = 0; k < count; ++k, ++made) {
      const std::ptrdiff_t frame = made / kOversampling - Feed::kMargin;
      if (frame >= 0 && frame < std::ssize(sound)) peaks[frame] = std::max(peaks[frame], amplitude(fine[k]));
    }
  }
  if (const int failure = src_error(converter.get())) {
    throw std::runtime_error(std::string("cannot oversample: ") + src_strerror(failure));
  }
  // The filter rounds the samples a little; where they are, they are what they are.
  for (std::size_t i = 0; i < sound.size(); ++i) peaks[i] = std::max(peaks[i], amplitude(sound[i]));
  return peaks;
}

double limit(Samples& sound, const std::vector<float>& peaks, double ceiling, bool loops) {
  constexpr std::size_t kLookAhead = kRate / 200;  // 5 ms, short enough to leave the attack its snap
  constexpr double kReleaseSeconds = 0.05;
  const std::size_t size = sound.size();
  if (size == 0) return 0;
  const auto at = [&](std::size_t i) -> std::size_t { return loops ? i % size : std::min(i, size - 1); };
  // A loop is gone round twice, so that its start already knows what its end left behind.
  const std::size_t laps = loops ? 2 : 1;
  const std::size_t length = size * laps;

  std::vector<float> needed(size);
  for (std::size_t i = 0; i < size; ++i) needed[i] = static_cast<float>(peaks[i] > ceiling ? ceiling / peaks[i] : 1);
  if (std::ranges::min(needed) == 1) return 0;

  // The least gain needed over the coming look-ahead, found with a queue of rising minima.
  std::vector<float> gain(length);
  std::deque<std::size_t> minima;
  const double release = 1 - std::exp(-1 / (kReleaseSeconds * kRate));
  double held = 1;
  for (std::size_t i = 0; i < length + kLookAhead; ++i) {
    const bool ahead = loops || i < size;
    if (ahead) {
      while (!minima.empty() && needed[at(minima.back())] >= needed[at(i)]) minima.pop_back();
      minima.push_back(i);
    }
    if (i < kLookAhead) continue;
    const std::size_t now = i - kLookAhead;
    while (!minima.empty() && minima.front() < now) minima.pop_front();
    const double lowest = minima.empty() ? 1.0 : needed[at(minima.front())];
    held = std::min(lowest, held + (1 - held) * release);
    gain[now] = static_cast<float>(held);
  }
  // Averaged over the look-ahead, the gain glides down and has arrived when the peak does.
  double sum = 0;
  double deepest = 1;
  for (std::size_t i = 0; i < length; ++i) {
    sum += gain[i];
    if (i >= kLookAhead) sum -= gain[i - kLookAhead];
    const double smooth = i >= kLookAhead || loops ? sum / kLookAhead : std::min<double>(sum / (i + 1), gain[i]);
    if (i + size < length) continue;  // the first lap of a loop only warms up
    const std::size_t place = i % size;
    deepest = std::min(deepest, smooth);
    sound[place].left = static_cast<float>(sound[place].left * smooth);
    sound[place].right = static_cast<float>(sound[place].right * smooth);
  }
  return -20 * std::log10(deepest);
}

Mastered master(Samples& sound, double lufs, double ceiling, bool loops) {
  // The gain that the sound needs unlimited is the least it may need. More gain brings less and less loudness as
  // the limiter takes its part, and need not even bring more: the gate counts a quiet tail once it is lifted over
  // silence. So the search climbs in steps from there and halves the last one, to find the least gain that does it.
  constexpr double kStep = 1;
  constexpr double kWidest = 40;
  constexpr double kCloseEnough = 0.02;
  constexpr int kHalvings = 16;
  const Samples source = sound;
  const std::vector<float> peaks = truePeaks(source, loops);
  const auto tryGain = [&](double gain) {
    sound = source;
    amplify(sound, fromDecibels(gain));
    // Gain raises the true peaks with the samples, so the source's serve against a ceiling lowered as much.
    Mastered result{.cut = limit(sound, peaks, ceiling / fromDecibels(gain), loops)};
    result.lufs = loudness(sound);
    return result;
  };
  const double least = lufs - loudness(source);
  double high = least;
  Mastered result = tryGain(high);
  while (result.lufs < lufs - kCloseEnough && high < least + kWidest) result = tryGain(high += kStep);
  double low = std::max(least, high - kStep);
  for (int round = 0; round < kHalvings && std::abs(result.lufs - lufs) >= kCloseEnough; ++round) {
    const double middle = (low + high) / 2;
    result = tryGain(middle);
    (result.lufs < lufs ? low : high) = middle;
  }
  if (result.lufs < lufs - kCloseEnough) result = tryGain(high);
  return result;
}

}  // namespace bake_sound
