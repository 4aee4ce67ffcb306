/*
 * Passes file contents from the game thread to one worker through a map keyed by path, and passes
 * each result back the same way. Replace fills the queue, Work writes one entry at a time, and
 * TakeOutcome collects the result. The mutex guards this shared state, and busy covers the time
 * when a job has left the queue but has no outcome yet. Without a worker, Replace does the write
 * itself.
 */
#include "engine/device/FileWriter.h"

#include <chrono>

#include "engine/device/AtomicFile.h"

namespace eng {

FileWriter::FileWriter(bool background) {
  if (background) worker_ = std::thread([state = state_] { Work(*state); });
}

FileWriter::~FileWriter() {
  if (!worker_.joinable()) return;
  bool idle = false;
  {
    std::unique_lock lock(state_->mutex);
    idle = WaitIdle(lock);
    state_->stop = true;
  }
  state_->wake.notify_one();
  if (idle) {
    worker_.join();
  } else {
    worker_.detach();  // it holds the state it works on
  }
}

std::string FileWriter::Write(const std::string& path, const std::string& data) {
  std::string error;
  if (WriteFileAtomic(path, data, &error, false)) return "";
  return error.empty() ? "cannot write " + path : error;
}

void FileWriter::Replace(const std::string& path, std::string data) {
  if (!worker_.joinable()) {
    auto last = written_.find(path);
    if (last != written_.end() && last->second == data) {
      state_->outcomes[path] = "";
      return;
    }
    std::string outcome = Write(path, data);
    if (outcome.empty()) written_[path] = std::move(data);
    else written_.erase(path);
    state_->outcomes[path] = std::move(outcome);
    return;
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->queued[path] = std::move(data);
  }
  state_->wake.notify_one();
}

std::optional<std::string> FileWriter::TakeOutcome(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  auto it = state_->outcomes.find(path);
  if (it == state_->outcomes.end()) return std::nullopt;
  std::string outcome = std::move(it->second);
  state_->outcomes.erase(it);
  return outcome;
}

bool FileWriter::Flush() {
  if (!worker_.joinable()) return true;
  std::unique_lock lock(state_->mutex);
  return WaitIdle(lock);
}

bool FileWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
  State& s = *state_;
  for (;;) {
    // Each finished write starts the wait afresh: three writes of 1.5 seconds each are waited out,
    // though together they exceed kMaxWaitSeconds.
    const size_t finished = s.finished;
    if (s.idle.wait_for(lock, std::chrono::duration<double>(kMaxWaitSeconds),
                        [&] { return (s.queued.empty() && !s.busy) || s.finished != finished; })) {
      if (s.queued.empty() && !s.busy) return true;
    } else {
      return false;  // the write under way has not ended for that long
    }
  }
}

void FileWriter::Work(State& s) {
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&s] { return s.stop || !s.queued.empty(); });
    if (s.queued.empty()) return;  // stopping, with nothing left to write
    // The job leaves the map before the lock is released, so a Replace of the same path during the
    // write queues a new entry and cannot touch the data being written.
    auto job = s.queued.extract(s.queued.begin());
    s.busy = true;
    lock.unlock();
    std::string outcome = Write(job.key(), job.mapped());
    lock.lock();
    s.busy = false;
    s.outcomes[job.key()] = std::move(outcome);
    ++s.finished;
    s.idle.notify_all();
  }
}

}  // namespace eng
