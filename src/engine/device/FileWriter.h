#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

// Replaces whole files (WriteFileAtomic, without disk syncs) on a worker
// thread, so the game thread never waits for the disk. Without the worker
// (tests, and a browser, which has no threads) each write happens at once,
// inside Replace, in the game's own frame: there the very contents a file
// was last given by this writer are not written again (a success at once).
// Game-thread API only.
class FileWriter {
 public:
  // How long Flush and the destructor wait for one write that does not end
  // (a hung disk, a pipe nobody reads); while writes keep ending they wait
  // on. The game stops without a stuck write rather than hang.
  static constexpr double kMaxWaitSeconds = 2.0;

  explicit FileWriter(bool background = true);
  ~FileWriter();  // finishes what is queued, unless a write is stuck
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Queues the new contents of `path`; newer contents replace queued ones.
  void Replace(const std::string& path, std::string data);
  // The outcome of the latest finished write of `path` not taken yet:
  // nullopt while none has finished, "" when it succeeded, else the error.
  std::optional<std::string> TakeOutcome(const std::string& path);
  // Waits until everything queued is written (true), or until a write has
  // not ended for kMaxWaitSeconds (false).
  bool Flush();

 private:
  // What the worker shares with the game thread; the worker keeps it alive
  // when it is left behind, stuck, at the end.
  struct State {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::map<std::string, std::string> queued;
    std::map<std::string, std::string> outcomes;
    bool busy = false, stop = false;
    size_t finished = 0;  // writes ended so far
  };
  static void Work(State& state);
  static std::string Write(const std::string& path, const std::string& data);
  bool WaitIdle(std::unique_lock<std::mutex>& lock);

  std::map<std::string, std::string> written_;  // at once: what each file last got from here
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::thread worker_;  // last: starts after the state above exists
};

}  // namespace eng
