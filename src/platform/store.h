#pragma once

#include <string>

#include "core/record.h"

namespace merrowin {

/// The named local records. A change reaches the disk by the end of the frame without being asked for.
class Store {
 public:
  virtual ~Store() = default;

  /// The record of that name, empty if there is none. The reference is good as long as the store.
  virtual const Record& read(const std::string& name) = 0;
  /// The record as its file holds it, without the changes that have not reached the disk; empty where there is no
  /// file, or it cannot be read.
  virtual const Record& stored(const std::string& name) = 0;
  /// The same record as `read`, marked as changed. Do not keep the reference beyond the current event.
  virtual Record& edit(const std::string& name) = 0;

  /// Writes the record now, and answers whether it reached the disk.
  virtual bool flush(const std::string& name) = 0;
  /// Writes new content now and adopts it only if it reached the disk; otherwise the record stays as it was.
  virtual bool replace(const std::string& name, Record content) = 0;
  /// Writes every changed record. One that fails is tried again by a later call.
  virtual void flushChanged() = 0;

  /// True when the record's file exists but could not be read (it then reads as empty) or was marked, and the
  /// record has not been written since. Its file is kept under another name before it is written over.
  virtual bool damaged(const std::string& name) = 0;
  /// For a record that reads well but whose content makes no sense, or whose file must outlast the next write.
  virtual void markDamaged(const std::string& name) = 0;
  /// Whether the file of a damaged record is kept under another name already. Until it is, it has its own name only.
  virtual bool copyKept(const std::string& name) = 0;
};

}  // namespace merrowin
