#pragma once

#include <string>
#include <vector>

/// Saved games in the store, each by the name of its record.
namespace merrowin::saved_games {

/// Which of these records hold a game on disk that can be loaded; a save that has not reached the disk does not count.
/// A damaged one holds none: it is reported, and marked so that its file is kept. This works outside a game too.
std::vector<bool> survey(const std::vector<std::string>& names);

/// Before a load: the record becomes what its file holds, as `survey` saw it, and a save into it that has not reached
/// the disk is given up. Answers whether the record is on disk.
bool takeFromDisk(const std::string& name);

/// Saves the game in progress, and answers whether it reached the disk. If not, the record keeps its old game.
bool saveNow(const std::string& name);

/// Saves the game in progress without asking, and writes it at once. Answers whether it reached the disk; if not, the
/// record holds the game all the same, and the store keeps trying to write it.
bool saveUnasked(const std::string& name);

/// Loads a record that `survey` found sound behind a curtain: into the game in progress, or else into a new one.
void load(const std::string& name);

}  // namespace merrowin::saved_games
