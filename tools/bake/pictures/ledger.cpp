/*
 * Keeps the ledger as lines of text: the writer puts the details of an entry before its symbol
 * line, and the reader gathers them until that line names their owner.
 */
#include "ledger.h"

#include <iomanip>
#include <sstream>
#include <utility>

#include "files.h"

namespace bake {

Ledger readLedger(const std::filesystem::path& file) {
  std::istringstream in(readFile(file).value_or(""));
  Ledger ledger;
  LedgerEntry entry;
  // An entry counts once its closing "symbol" line has been read.
  for (std::string kind, name; in >> kind >> std::quoted(name);) {
    if (kind == "read") {
      in >> entry.reads[name];
    } else if (kind == "output") {
      entry.outputs.push_back(name);
    } else if (kind == "instance") {
      in >> entry.instances.emplace_back(LedgerEntry::Instance{name}).line;
    } else if (kind == "symbol" && in >> entry.setting) {
      ledger[name] = std::exchange(entry, {});
    } else {
      // An unknown word, or a symbol without a setting, also discards the entries read before it.
      return {};
    }
  }
  return ledger;
}

void writeLedger(const std::filesystem::path& file, const Ledger& ledger) {
  std::ostringstream out;
  for (const auto& [symbol, entry] : ledger) {
    for (const auto& [path, stamp] : entry.reads) out << "read " << std::quoted(path) << ' ' << stamp << '\n';
    for (const std::string& output : entry.outputs) out << "output " << std::quoted(output) << '\n';
    for (const auto& [name, line] : entry.instances) out << "instance " << std::quoted(name) << ' ' << line << '\n';
    // The setting, like a stamp, is written without quotes and read back as one word, so it must
    // hold no spaces.
    out << "symbol " << std::quoted(symbol) << ' ' << entry.setting << '\n';
  }
  writeFile(file, out.view());
}

}  // namespace bake
