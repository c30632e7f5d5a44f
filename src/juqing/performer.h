#pragma once

#include "juqing/entry.h"

namespace merrowin {

class Plot;
class SceneLayer;

/// Carries out one step of a scene: the prefixes at the current position, and the entry after them.
class Performer {
 public:
  explicit Performer(Plot& plot);

  void step();

 private:
  /// The current entry if it is this prefix, which the step then moves past.
  template <class Prefix>
  std::optional<Prefix> take();
  void playPrefixes();
  static void learn(int character);

  // Text, and the course of the game.
  void play(const entry::Narration& narration);
  void play(const entry::Dialogue& line);
  void play(const entry::Choice& choice);
  void play(const entry::Achievement& achievement);
  void play(const entry::Ending& ending);
  void play(const entry::GameOver&);
  void play(const entry::Tip& tip);

  // The scene layer.
  void play(const entry::Portraits& portraits);
  void play(const entry::HidePortraits&);
  void play(const entry::Windows& windows);
  void play(const entry::Vanish&);
  void play(const entry::Clear&);
  void play(const entry::Picture& picture);
  void play(const entry::Movie& movie);
  void play(const entry::Jolt& jolt);
  void play(const entry::Bounce& bounce);

  // The world.
  void play(const entry::Move& move);
  void play(const entry::MoveThrough& move);
  void play(const entry::CrossDoor& crossing);
  void play(const entry::ChangeDoor&);
  void play(const entry::Lock& lock);
  void play(const entry::Unlock& unlock);

  // The party and its bags.
  void play(const entry::Join& join);
  void play(const entry::Leave& leave);
  void play(const entry::Viewpoint& viewpoint);
  void play(const entry::Gain& gain);
  void play(const entry::Give& gift);
  void play(const entry::UseItem& use);
  void play(const entry::ShowBag& bag);
  void play(const entry::Inspect& inspect);

  /// A pause, and a prefix that stands out of its order, only wait for the next click.
  void play(const auto&) {}

  Plot& plot_;
  SceneLayer& layer_;
};

}  // namespace merrowin
