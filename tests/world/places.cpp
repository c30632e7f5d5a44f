/*
 * Reads the tables under `docs/places` into cameras by room, for tests that hold the described
 * views against the real ones. Each line is split at `|`, and the cells are broken down further
 * into links and named parts. The tables are read once, when a room is first asked for, and kept
 * from then on.
 */
#include "world/places.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/text.h"
#include "support/base/folders.h"
#include "world/view.h"

namespace merrowin::places {
namespace {

// Counts from 1 because a row begins with `|`, which leaves an empty cell 0.
enum Column { RoomColumn = 1, CameraColumn, Facing, Arrows, Hotspots, SetParts, PuzzleParts };

bool isNumber(std::string_view word) {
  // The empty word is refused first, since `all_of` would accept it. The unsigned type matters
  // because `isdigit` is not defined for the negative values that bytes of non-ASCII text can
  // have.
  return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string trimmed(std::string_view cell) {
  const auto first = cell.find_first_not_of(' ');
  return first == cell.npos ? "" : std::string(cell.substr(first, cell.find_last_not_of(' ') - first + 1));
}

std::vector<Link> linksIn(std::string_view cell) {
  constexpr std::string_view kTo = "→";
  std::vector<Link> links;
  for (const std::string_view word : text::split(cell, ' ')) {
    const auto at = word.find(kTo);
    // The arrow takes several bytes, hence the step by its size. `3→2` gives 3 and 2, and words
    // without an arrow are passed over.
    if (at != word.npos) links.push_back({std::string(word.substr(0, at)), std::string(word.substr(at + kTo.size()))});
  }
  return links;
}

std::vector<Part> partsIn(std::string_view cell) {
  std::vector<Part> parts;
  for (const std::string_view entry : text::split(cell, ';')) {
    // The name stands between backquotes, so an entry splits into what precedes it, the name and
    // the description.
    const auto pieces = text::split(entry, '`');
    if (pieces.size() >= 3) parts.push_back({std::string(pieces[1]), trimmed(pieces[2])});
  }
  return parts;
}

std::map<int, std::vector<Camera>> readTables() {
  std::map<int, std::vector<Camera>> rooms;
  for (const auto& page : std::filesystem::directory_iterator(sourceFolder() + "/docs/places")) {
    std::ifstream file(page.path());
    for (std::string line; std::getline(file, line);) {
      const auto cells = text::split(line, '|');
      // Passes over headings, rulers and ordinary text. The size is checked first, as the cells
      // are read by index after it. The camera cell is not checked, so `stoi` throws if it holds
      // no number.
      if (cells.size() <= PuzzleParts || !isNumber(trimmed(cells[RoomColumn]))) continue;
      rooms[std::stoi(trimmed(cells[RoomColumn]))].push_back(
          {std::stoi(trimmed(cells[CameraColumn])), trimmed(cells[Facing]), trimmed(cells[Arrows]) == "scene",
           linksIn(cells[Arrows]), linksIn(cells[Hotspots]), partsIn(cells[SetParts]), partsIn(cells[PuzzleParts])});
    }
  }
  return rooms;
}

}  // namespace

// With the prefix `h`, `h12` matches, but `h` alone does not.
bool Part::is(std::string_view prefix) const {
  return name.starts_with(prefix) && isNumber(std::string_view(name).substr(prefix.size()));
}

bool Camera::mayCover(const Part& upper, const Part& lower) const {
  // The description of the upper part may name the lower one after any of these words. Failing
  // that, the text on the facing may say so.
  for (const char* word : {"over ", "covering ", "before ", "on "}) {
    if (upper.says(word + lower.name)) return true;
  }
  return facing.find(upper.name + " lies over " + lower.name) != std::string::npos ||
         (upper.name == "m1" && lower.says("star circle"));
}

const std::vector<Camera>& camerasOf(int room) {
  static std::map<int, std::vector<Camera>> rooms = readTables();
  // A room without a table gets an empty list. References handed out earlier stay valid, because a
  // map does not move its elements.
  return rooms[room];
}

std::vector<int> drawnRooms() {
  std::vector<int> rooms = roomsInUse();
  std::erase_if(rooms, [](int room) {
    return !std::filesystem::exists(sourceFolder() + "/assets/rooms/" + std::to_string(room) + ".svg");
  });
  return rooms;
}

}  // namespace merrowin::places
