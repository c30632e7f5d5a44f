#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cache.h"
#include "definitions.h"
#include "document.h"
#include "pool.h"

namespace bake {

/// What the baking of every symbol shares. All of it may be used from any thread.
struct Workshop {
  std::filesystem::path assets;
  const std::vector<std::string>& symbols;  ///< Sorted.
  const Definitions& kit;
  const Cache& cache;
  Pool& pool;
};

/// The baking of one symbol. It belongs to the thread that bakes that symbol.
struct PassContext {
  const Workshop& workshop;
  Problems problems{};
  std::map<std::string, std::string> reads{};

  /// The symbol is baked again when this file changes, appears or goes. Call it before reading the file.
  void dependOn(const std::filesystem::path& file);

  /// Reads a file that the symbol depends on.
  Document load(const std::filesystem::path& file);
};

/// Whether the file at this path below the assets folder is a symbol, rather than material for symbols.
bool isSymbolFile(const std::filesystem::path& relative);

/// Rewrites a symbol's document into plain SVG and parts, before it is cut into drawings.
void runPasses(Document& document, PassContext& context);

}  // namespace bake
