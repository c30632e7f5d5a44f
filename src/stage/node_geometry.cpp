/*
 * Maps between the coordinates of a node, its parent and the stage, and tells where a node lies
 * and what a point touches. Each node keeps the matrix to its parent, made from placement and
 * tween. Bounds multiply these matrices outward, while hit tests go inward through the inverses
 * and check the clips on the way.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/node.h"

namespace merrowin {

// The turn is that of the x axis, so a mirrored matrix gets its minus sign in scaleY: a = -1, d =
// 1 gives rotation 180, scaleX 1, scaleY -1. A flattened matrix has no such split and keeps a and
// d as scales, which avoids dividing by zero.
Placement Placement::of(const Matrix& m) {
  const double stretch = std::hypot(m.a, m.b);
  const double determinant = m.a * m.d - m.b * m.c;
  if (stretch == 0 || determinant == 0) return {{m.x, m.y}, 0, m.a, m.d};
  // Rounded, so that art turned by 45 degrees reads back as 45.
  const double degrees = std::round(std::atan2(m.b, m.a) * 180 / std::numbers::pi * 1e4) / 1e4;
  return {{m.x, m.y}, degrees, stretch, determinant / stretch, (m.a * m.c + m.b * m.d) / determinant};
}

Matrix Placement::matrix() const {
  return Matrix::placing(position, rotation, 1, 1) * Matrix{scaleX, 0, slant * scaleY, scaleY, 0, 0};
}

void Node::place(const Placement& placement) {
  placement_ = placement;
  // The tween applies first, inside the placement, so moving the node leaves its animation intact.
  matrix_ = placement_.matrix() * tween_;
}

Matrix Node::stageMatrix() const { return parent_ ? parent_->stageMatrix() * matrix_ : matrix_; }

Rect Node::boundsUnder(const Matrix& matrix) const {
  Rect bounds;
  if (const auto* drawing = std::get_if<const art::Drawing*>(&content)) bounds = matrix((*drawing)->shapeBox);
  if (const auto* field = std::get_if<Field>(&content)) bounds = matrix(field->box);
  if (const auto* panel = std::get_if<Panel>(&content)) bounds = matrix(panel->box);
  for (const Pointer& child : children_) bounds = bounds.united(child->boundsUnder(matrix * child->matrix_));
  return clip ? bounds.intersection(matrix(*clip)) : bounds;
}

std::optional<Point> Node::enter(Point inParent) const {
  const auto inverse = matrix_.inverse();
  // A node scaled to nothing has no inverse, so no point can hit it.
  if (!inverse) return std::nullopt;
  const Point local = (*inverse)(inParent);
  return !clip || clip->contains(local) ? std::optional(local) : std::nullopt;
}

std::optional<Point> Node::enterFromStage(Point at) const {
  const auto inParent = parent_ ? parent_->enterFromStage(at) : at;
  return inParent ? enter(*inParent) : std::nullopt;
}

bool Node::ownShapeHolds(Point local) const {
  if (const auto* field = std::get_if<Field>(&content)) return field->box.contains(local);
  if (const auto* panel = std::get_if<Panel>(&content)) return panel->box.contains(local);
  if (!std::holds_alternative<const art::Drawing*>(content)) return false;

  const art::Drawing& drawing = *std::get<const art::Drawing*>(content);
  if (!drawing.shapeBox.contains(local)) return false;
  if (!drawing.mask) return true;
  const Rect& box = drawing.box;
  // The box test comes first to keep points outside away from the mask. With x 10, width 100 and
  // 50 columns, a point at 60 falls in column 25.
  return box.contains(local) &&
         drawing.mask->at(static_cast<int>((local.x - box.x) / box.width * drawing.mask->columns),
                          static_cast<int>((local.y - box.y) / box.height * drawing.mask->rows));
}

bool Node::shapeHolds(Point local) const {
  return ownShapeHolds(local) || std::ranges::any_of(children_, [local](const Pointer& child) {
           const auto inChild = child->visible ? child->enter(local) : std::nullopt;
           return inChild && child->shapeHolds(*inChild);
         });
}

// Children are tried from the top down. A node that takes no mouse hides its whole subtree from
// the search, and one whose children take none answers in their place.
Node* Node::pick(Point inParent) {
  const auto local = visible && takesMouse ? enter(inParent) : std::nullopt;
  if (!local) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Node* picked = (*child)->pick(*local)) return childrenTakeMouse ? picked : this;
  }
  return ownShapeHolds(*local) ? this : nullptr;
}

}  // namespace merrowin
