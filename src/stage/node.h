#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/actor.h"
#include "stage/signal.h"
#include "stage/symbol.h"

namespace merrowin {

enum class MouseAction { Press, Move, Release };

/// A position, and the turn, stretch and slant about it, kept apart so that each reads back as it was set.
struct Placement {
  Point position;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
  double slant = 0;

  static Placement of(const Matrix& matrix);
  Matrix matrix() const;
};

/// One element of the stage's tree. The game sees it only through a `Clip`.
class Node : public std::enable_shared_from_this<Node> {
 public:
  using Pointer = std::shared_ptr<Node>;

  struct Movie {
    const art::Symbol* symbol = nullptr;
    /// Null for a group that the code made.
    const art::Timeline* timeline = nullptr;
    int frame = 1;
    bool playing = false;
  };
  struct Field {
    Rect box;
    TextStyle style;
    bool input = false;
    std::string html{};
    std::vector<markup::Run> runs{};
    std::optional<int> maxChars{};
    Signal<bool> focusChanged{};
  };
  struct Panel {
    Rect box;
    std::variant<DrawCommand::Fill, DrawCommand::Photo> content;
  };
  using Content = std::variant<Movie, const art::Drawing*, Field, Panel, DisplayList>;

  explicit Node(Content content) : content(std::move(content)) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  /// Null, with a diagnostic, when the library has no such symbol.
  static Pointer ofSymbol(std::string_view symbol);

  // The tree.

  Node* parent() const { return parent_; }
  const std::vector<Pointer>& children() const { return children_; }
  bool onStage() const { return onStage_; }
  /// Unnamed art, which is no part in its own right.
  bool isScenery() const { return source_ && name.empty(); }
  /// The child of that name; failing that, one that stands inside scenery.
  Node* child(std::string_view childName) const;
  /// Makes this the root of the stage.
  void becomeDocument();
  void add(const Pointer& added);
  void remove();
  void raise();

  // Frames.

  Movie* movie() { return std::get_if<Movie>(&content); }
  const art::Timeline* timeline() const;
  int frame() const;
  void goTo(int target);
  /// One frame on, as a playing clip does.
  void step();
  std::optional<std::string> property(std::string_view key) const;

  // Geometry.

  const Placement& placement() const { return placement_; }
  void place(const Placement& placement);
  /// To the parent's coordinates.
  const Matrix& matrix() const { return matrix_; }
  Matrix stageMatrix() const;
  double opacity() const { return alpha * tweenAlpha_; }
  /// The box around the shape, after `matrix` has mapped it from this node's coordinates.
  Rect boundsUnder(const Matrix& matrix) const;
  /// Takes a point in the parent's coordinates to this node's; nothing if it is clipped away.
  std::optional<Point> enter(Point inParent) const;
  /// The same from the stage, through all that holds this node.
  std::optional<Point> enterFromStage(Point at) const;
  bool shapeHolds(Point local) const;
  /// The innermost, topmost node with a shape at the point, among those that are visible and take the mouse.
  Node* pick(Point inParent);

  Content content;
  std::string name;
  bool visible = true;
  double alpha = 1;
  Tint tint;
  bool takesMouse = true;
  bool childrenTakeMouse = true;
  std::optional<Rect> clip;
  /// By `MouseAction`.
  std::array<Signal<const MouseEvent&>, 3> mouse;

 private:
  static Pointer ofTimeline(const art::Symbol& symbol, const art::Timeline& timeline);
  Pointer build(const art::Child& child) const;
  void setMouse(art::Mouse mode);
  void adopt(const Pointer& child, int depth, std::vector<Pointer>& arrivals);
  void arrive(std::vector<Pointer>& arrivals);
  void showFrame(std::optional<int> previous, std::vector<Pointer>& arrivals);
  void follow(const art::Tween& tween, int parentFrame);
  void startBehaviour();
  void leaveStage();
  bool ownShapeHolds(Point local) const;
  int nextTopDepth() const;

  const art::Child* source_ = nullptr;
  Node* parent_ = nullptr;
  /// In the order of their depths.
  std::vector<Pointer> children_;
  int depth_ = 0;
  bool onStage_ = false;
  Placement placement_;
  Matrix tween_;
  double tweenAlpha_ = 1;
  Matrix matrix_;
  std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace merrowin
