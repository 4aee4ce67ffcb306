#include "engine/device/FileWriter.h"

#include "engine/device/AtomicFile.h"

namespace eng {

FileWriter::FileWriter(bool background) {
  if (background) worker_ = std::thread([this] { Work(); });
}

FileWriter::~FileWriter() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

std::string FileWriter::Write(const std::string& path, const std::string& data) {
  std::string error;
  if (WriteFileAtomic(path, data, &error, false)) return "";
  return error.empty() ? "cannot write " + path : error;
}

void FileWriter::Replace(const std::string& path, std::string data) {
  if (!worker_.joinable()) {
    outcomes_[path] = Write(path, data);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queued_[path] = std::move(data);
  }
  wake_.notify_one();
}

std::optional<std::string> FileWriter::TakeOutcome(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto it = outcomes_.find(path);
  if (it == outcomes_.end()) return std::nullopt;
  std::string outcome = std::move(it->second);
  outcomes_.erase(it);
  return outcome;
}

void FileWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queued_.empty() && !busy_; });
}

void FileWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queued_.empty(); });
    if (queued_.empty()) return;  // stopping, with nothing left to write
    auto job = queued_.extract(queued_.begin());
    busy_ = true;
    lock.unlock();
    std::string outcome = Write(job.key(), job.mapped());
    lock.lock();
    busy_ = false;
    outcomes_[job.key()] = std::move(outcome);
    if (queued_.empty()) idle_.notify_all();
  }
}

}  // namespace eng
