#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "core/value.h"
#include "stage/listener.h"

namespace merrowin {

class Node;
class TextField;
struct MouseEvent;

using MouseHandler = std::function<void(const MouseEvent&)>;

/// A handle to one part of the picture. Copies name the same part, and `const` protects only the handle.
///
/// A handle to a part that is not there is false, safe to use, does nothing and is never hit. All points are in
/// stage coordinates unless a comment says otherwise.
class Clip {
 public:
  Clip() = default;
  explicit Clip(std::shared_ptr<Node> node) : node_(std::move(node)) {}

  explicit operator bool() const { return node_ != nullptr; }
  /// The same part. A missing part equals nothing, not even another missing part.
  bool operator==(const Clip& other) const { return node_ && node_ == other.node_; }

  // Looking up. A path is names joined by dots; a number is appended to it: find("b", 3) is find("b3").

  /// A part that may be absent.
  Clip find(std::string_view path) const;
  Clip find(std::string_view prefix, int number) const;
  /// A part that must be there whenever this one is; its absence is a diagnostic.
  Clip part(std::string_view path) const;
  Clip part(std::string_view prefix, int number) const;
  Clip operator[](std::string_view path) const { return part(path); }
  /// The same two look-ups for text fields.
  TextField findField(std::string_view path) const;
  TextField field(std::string_view path) const;
  TextField field(std::string_view prefix, int number) const;

  Clip parent() const;
  /// The clips and text fields in the current frame, named or not, from back to front.
  std::vector<Clip> children() const;
  /// True for this part and everything inside it.
  bool contains(const Clip& other) const;
  /// False once it was removed or its frame was left.
  bool onStage() const;
  bool isField() const;
  std::string name() const;
  /// The names from the document down to here, for messages.
  std::string path() const;
  /// The value of `data-<key>` for the current frame.
  std::optional<std::string> property(std::string_view key) const;

  // Frames, counted from 1. A missing part stands on frame 0 of 0.

  int frame() const;
  int frameCount() const;
  bool atLastFrame() const { return node_ && frame() == frameCount(); }
  /// The label of exactly the current frame, or the empty text.
  std::string label() const;
  bool hasLabel(std::string_view label) const;
  /// A number outside the clip's frames means the nearest one; an unknown label is a diagnostic.
  void gotoAndStop(int frame) const;
  void gotoAndStop(std::string_view label) const;
  void gotoAndPlay(int frame) const;
  void gotoAndPlay(std::string_view label) const;
  void play() const;
  void stop() const;
  bool playing() const;

  // Looks.

  /// The part's own flag.
  bool visible() const;
  void setVisible(bool visible) const;
  void show() const { setVisible(true); }
  void hide() const { setVisible(false); }
  /// Kept as given, also outside 0 to 1, and rounded to millionths so that steps of 0.05 meet 0 and 1 exactly.
  double alpha() const;
  void setAlpha(double alpha) const;
  /// Multiplies the colours.
  void setTint(double red, double green, double blue) const;
  /// Fills the shape with one colour and keeps its transparency.
  void setFlatTint(Color color) const;
  void clearTint() const;
  std::optional<Color> flatTint() const;

  // Place, in the parent's coordinates.

  Point position() const;
  double x() const { return position().x; }
  double y() const { return position().y; }
  void moveTo(Point position) const;
  void setX(double x) const { moveTo({x, y()}); }
  void setY(double y) const { moveTo({x(), y}); }
  /// Degrees clockwise; read back above -180 and up to 180.
  double rotation() const;
  void setRotation(double degrees) const;
  double scaleX() const;
  double scaleY() const;
  void setScale(double scale) const { setScale(scale, scale); }
  void setScale(double scaleX, double scaleY) const;
  /// The box around the shape, hidden children included.
  Rect bounds() const;
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  Rect stageBounds() const;
  Point toLocal(Point onStage) const;
  Point toStage(Point local) const;

  // Hit tests. They ignore opacity and this part's own visibility; its hidden children have no shape.

  bool hit(Point at) const;
  bool hitBox(Point at) const { return stageBounds().contains(at); }
  /// Visible itself, and hit.
  bool visibleAndHit(Point at) const { return visible() && hit(at); }
  bool boxOverlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

  // Building. What the code adds lies on top, and stays through changes of frame until it is removed.

  Clip add(std::string_view symbol, std::string name = {}) const;
  Clip addGroup(std::string name = {}) const;
  Clip addRect(const Rect& box, Color color) const;
  /// Bytes that are no JPEG show nothing.
  Clip addPhoto(Bytes jpeg, const Rect& box) const;
  /// A picture of `part` as it looks now, and where it is now. It has no shape.
  Clip addStill(const Clip& part) const;
  /// For good; the handles to it stay safe.
  void remove() const;
  /// Above all its siblings.
  void raise() const;

  // The mouse.

  /// When false, neither this nor anything inside it is an event's target.
  void setTakesMouse(bool takes) const;
  /// When false, this is the target in place of anything inside it.
  void setChildrenTakeMouse(bool take) const;
  /// Follows the pointer until `stopDrag`, its position kept inside `limits` (the parent's coordinates). One part
  /// is dragged at a time. With `centred` its origin jumps to the pointer.
  void startDrag(bool centred = false, std::optional<Rect> limits = {}) const;
  void stopDrag() const;

  Listener onPress(MouseHandler handler) const;
  Listener onMove(MouseHandler handler) const;
  Listener onRelease(MouseHandler handler) const;
  /// Every frame for as long as this part is on the stage, after the playing clips have moved on. All frame
  /// listeners run in the order in which they were added.
  Listener onFrame(std::function<void()> handler) const;

  /// For the stage and its tools.
  Node* node() const { return node_.get(); }

 private:
  std::shared_ptr<Node> node_;
};

class TextField : public Clip {
 public:
  TextField() = default;
  /// Missing unless the part is a text field.
  explicit TextField(const Clip& part);

  /// The characters shown, without markup.
  std::string text() const;
  std::string html() const;
  bool empty() const { return text().empty(); }
  /// Shown literally.
  void setText(std::string_view text) const;
  void setHtml(std::string_view html) const;
  void clear() const { setText(""); }

  /// For all text that markup does not colour.
  void setColor(Color color) const;
  Color color() const;
  void setBackground(std::optional<Color> color) const;
  std::optional<Color> background() const;
  void setBorder(std::optional<Color> color) const;
  void setLetterSpacing(double spacing) const;

  /// How many characters the player can type in.
  void setMaxChars(int count) const;
  /// Called with true when the player starts typing here and false when the focus leaves.
  Listener onFocus(std::function<void(bool)> handler) const;
};

struct MouseEvent {
  Point at;
  /// The innermost, topmost part under the pointer that is visible and takes the mouse; else the document.
  Clip target;
};

}  // namespace merrowin
