/*
 * Declares the interpreter that turns a set's statements into a Scene. One Builder lives for one
 * set and holds what its statements share: the growing scene, global variables, props, materials
 * and the files already run. What differs from line to line travels in a Context instead, mostly
 * copied on the way down, so that an inner statement cannot disturb its siblings.
 */
#pragma once

#include <filesystem>
#include <map>

#include "library.h"
#include "mesh.h"
#include "script.h"

namespace sets {

/// Runs a set's statements and collects what they build.
class Builder {
 public:
  // The way in from outside: the constructor is private, so every set starts from empty tables.
  static Scene build(Library& library, const std::string& name);

 private:
  struct Room {
    Frame frame;
    Vec3 size;
    bool first = false;
  };

  /// Where a statement stands.
  struct Context {
    Frame frame;
    // Not owned. Scopes live in the stack frames of loop, repeat and callProp, so a Context must
    // not outlive the call that made it.
    Variables* variables = nullptr;
    // The seed so far. A statement mixes its own words into a copy of it.
    Digest chance;
    int tag = kUntagged;
    Side wall = Side::None;
    std::optional<Room> room;
    std::optional<std::pair<Frame, Bounds>> parent;  ///< The thing that the line is indented under.
    std::optional<std::string> tagPrefix = "";       ///< None inside an untagged prop, whose own tags are dropped.
    // Where a 'top' statement writes its point; null where 'top' is not allowed.
    std::optional<Vec3>* top = nullptr;
    // Counts nested prop calls. callProp raises it in its own copy, so it falls back by itself on
    // return.
    int depth = 0;
  };

  /// The sizes of the scene's lists, to find what was added since.
  struct Mark {
    std::size_t triangles, holes, decals, lights, tags;
  };

  using Command = void (Builder::*)(Arguments&, Context&);

  // Keeps a reference, so the library has to outlive the builder.
  explicit Builder(Library& library) : library_(library) {}

  // builder.cpp: the order of statements
  void include(const std::filesystem::path& file, Context& context);
  void run(const std::vector<Statement>& statements, Context& context);
  // Takes one statement other than 'if' and 'else', which need the list around them and are
  // handled by the overload above.
  void run(const Statement& statement, Context& context);
  void loop(const Statement& statement, const Context& context);
  void repeat(const Statement& statement, const Context& context);
  void callProp(const Statement& prop, Arguments& arguments, Context context);
  void seal();

  // placing.cpp
  void place(const Statement& statement, Arguments arguments, Context context);
  Frame position(const Value& at, Context& context) const;
  bool openTag(Arguments& arguments, Context& context);
  void make(const Statement& statement, Arguments& arguments, Context& context);
  void standClear(const Mark& start, const Frame& surface, bool ceiling, Context& context);
  Mark mark() const;
  Bounds boundsSince(const Mark& start, const Frame& frame) const;

  // materials.cpp
  void defineMaterial(const Statement& statement, const Context& context);
  Material material(const std::string& name);

  // shapes.cpp
  Piece& add(const mesh::Mesh& mesh, const Material& material, Context& context);
  void addGhost(const mesh::Mesh& mesh, Context context);
  bool makeShape(const std::string& command, Arguments& arguments, Context& context);
  void spot(Arguments& arguments, Context& context);

  // shell.cpp
  void room(Arguments& arguments, Context& context);
  void walls(Arguments& arguments, const Context& context, float rise, const Tags& open);
  void ceiling(Arguments& arguments, Context context, Vec2 vault);
  void hole(Arguments& arguments, Context& context);
  void pit(Arguments& arguments, Context& context);
  void cut(Vec3 size, bool throughFloor, Arguments& arguments, Context context);

  // dressing.cpp
  void decal(Arguments& arguments, Context& context);
  void text(Arguments& arguments, Context& context);
  void stroke(Arguments& arguments, Context& context);
  void project(const std::string& content, Vec2 size, float wear, Arguments& arguments, Context& context);
  void light(Arguments& arguments, Context& context);
  void beam(Arguments& arguments, Context& context);
  void sun(Arguments& arguments, Context& context);
  void air(Arguments& arguments, Context& context);

  // cameras.cpp
  void camera(const Statement& statement, Context context);

  Library& library_;
  Scene scene_;
  // The outermost scope, and the direct parent of every prop's scope.
  Variables globals_;
  std::optional<Room> firstRoom_;
  std::vector<std::filesystem::path> files_;
  // Points into the library's scripts and owns nothing.
  std::map<std::string, const Statement*> props_;
  std::map<std::string, Material> materials_;
};

}  // namespace sets
