#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace bake_sound {
namespace {

/// A second-order filter section, run on one channel.
struct Section {
  double b0, b1, b2, a1, a2;
  double z1 = 0;
  double z2 = 0;

  double operator()(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

/// The head's effect on what we hear: a shelf that lifts everything above about 1.7 kHz by 4 dB.
Section headShelf() {
  constexpr double kHertz = 1681.974450955533;
  constexpr double kDecibels = 3.999843853973347;
  constexpr double kQ = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * kHertz / kRate);
  const double high = std::pow(10, kDecibels / 20);
  const double band = std::pow(high, 0.4996667741545416);
  const double norm = 1 + k / kQ + k * k;
  return {(high + band * k / kQ + k * k) / norm, 2 * (k * k - high) / norm, (high - band * k / kQ + k * k) / norm,
          2 * (k * k - 1) / norm, (1 - k / kQ + k * k) / norm};
}

/// The ear's loss of the deep bass, below about 40 Hz.
Section bassCut() {
  constexpr double kHertz = 38.13547087602444;
  constexpr double kQ = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * kHertz / kRate);
  const double norm = 1 + k / kQ + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / norm, (1 - k / kQ + k * k) / norm};
}

double lufsOf(double power) { return -0.691 + 10 * std::log10(power); }

/// Weighted power of each 100 ms, the step of the overlapping blocks.
std::vector<double> quarterPowers(const Samples& sound) {
  constexpr std::size_t kQuarter = kRate / 10;
  std::vector<double> powers((sound.size() + kQuarter - 1) / kQuarter, 0.0);
  Section shelves[] = {headShelf(), headShelf()};
  Section cuts[] = {bassCut(), bassCut()};
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double left = cuts[0](shelves[0](sound[i].left));
    const double right = cuts[1](shelves[1](sound[i].right));
    powers[i / kQuarter] += (left * left + right * right) / (4 * kQuarter);
  }
  return powers;
}

}  // namespace

double loudness(const Samples& sound) {
  constexpr std::size_t kQuarters = 4;
  constexpr double kSilence = -70;
  constexpr double kBelowTheMean = 10;
  std::vector<double> quarters = quarterPowers(sound);
  quarters.resize(std::max(quarters.size(), kQuarters), 0.0);
  std::vector<double> blocks;
  for (std::size_t i = 0; i + kQuarters <= quarters.size(); ++i) {
    double sum = 0;
    for (std::size_t q = i; q < i + kQuarters; ++q) sum += quarters[q];
    blocks.push_back(sum);
  }
  const auto meanAbove = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
      if (lufsOf(block) > gate) sum += block, ++count;
    }
    return count == 0 ? 0.0 : sum / count;
  };
  const double audible = meanAbove(kSilence);
  if (audible == 0) return -HUGE_VAL;
  return lufsOf(meanAbove(std::max(kSilence, lufsOf(audible) - kBelowTheMean)));
}

double limit(Samples& sound, double ceiling, bool loops) {
  constexpr std::size_t kLookAhead = kRate / 200;  // 5 ms, short enough to leave the attack its snap
  constexpr double kReleaseSeconds = 0.05;
  const std::size_t size = sound.size();
  if (size == 0) return 0;
  const auto at = [&](std::size_t i) -> std::size_t { return loops ? i % size : std::min(i, size - 1); };
  // A loop is gone round twice, so that its start already knows what its end left behind.
  const std::size_t laps = loops ? 2 : 1;
  const std::size_t length = size * laps;

  std::vector<float> needed(size);
  for (std::size_t i = 0; i < size; ++i) {
    const double amplitude = std::max(std::abs(sound[i].left), std::abs(sound[i].right));
    needed[i] = static_cast<float>(amplitude > ceiling ? ceiling / amplitude : 1);
  }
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
  const auto tryGain = [&](double gain) {
    sound = source;
    amplify(sound, fromDecibels(gain));
    Mastered result{.cut = limit(sound, ceiling, loops)};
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
