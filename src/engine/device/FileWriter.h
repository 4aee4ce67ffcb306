#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

// Replaces whole files (WriteFileAtomic, without disk syncs) on a worker
// thread, so the game thread never waits for the disk. Without the worker
// (tests) each write happens at once, inside Replace. Game-thread API only.
class FileWriter {
 public:
  explicit FileWriter(bool background = true);
  ~FileWriter();  // finishes what is queued
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Queues the new contents of `path`; newer contents replace queued ones.
  void Replace(const std::string& path, std::string data);
  // The outcome of the latest finished write of `path` not taken yet:
  // nullopt while none has finished, "" when it succeeded, else the error.
  std::optional<std::string> TakeOutcome(const std::string& path);
  // Waits until everything queued is written.
  void Flush();

 private:
  void Work();
  static std::string Write(const std::string& path, const std::string& data);

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::map<std::string, std::string> queued_;
  std::map<std::string, std::string> outcomes_;
  bool busy_ = false, stop_ = false;
  std::thread worker_;  // last: starts after the state above exists
};

}  // namespace eng
