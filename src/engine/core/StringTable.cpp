/*
 * Parses tab-separated files of texts into one table by id and answers lookups in a chosen
 * language. LoadFolder hands each file to Load, which maps the file's header columns to indexes in
 * the shared language list and then stores one row per id. Rows are as long as the list was when
 * they were read, so Get must cope with rows shorter than the current language index.
 */
#include "engine/core/StringTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/Log.h"

namespace eng {

namespace {

// Empty fields are kept, so "a<TAB><TAB>b" gives "a", "" and "b", and there is at least one part
// even without a tab. The parts are views into the line and must not outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return parts;
    start = tab + 1;
  }
}

// False for an unknown escape or a lone backslash at the end.
bool Unescape(std::string_view in, std::string* out) {
  out->clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      *out += in[i];
      continue;
    }
    // The step forward also consumes the escaped character, so two backslashes followed by n give
    // a backslash and an n, not a line break.
    if (++i == in.size()) return false;
    switch (in[i]) {
      case 'n': *out += '\n'; break;
      case 't': *out += '\t'; break;
      case '\\': *out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

bool ValidId(std::string_view id) {
  // Taking unsigned char matters: std::isalnum is undefined for the negative values a plain char
  // can have in UTF-8 text.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  });
}

}  // namespace

void StringTable::LoadFolder(const std::string& folder, Log& log) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".tsv" && it->is_regular_file(ec)) files.push_back(it->path());
  if (ec && files.empty()) {
    log.Warning("string table: cannot read the folder " + folder);
    return;
  }
  // Directory order is unspecified; sorting makes it repeatable which file wins a duplicate id and
  // in which order new languages are added.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    Load(ss.str(), path.filename().string(), log);
  }
}

void StringTable::Load(std::string_view contents, std::string_view name, Log& log) {
  auto bad = [&](size_t line, const std::string& why) {
    log.Warning(fmt::format("string table {}:{}: {}", name, line, why));
  };
  std::vector<size_t> columns;  // this file's columns, as indexes into languages_
  size_t number = 0;
  while (!contents.empty()) {
    size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    contents = end == std::string_view::npos ? std::string_view() : contents.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string_view> parts = SplitTabs(line);
    // An empty column list means the header is still to come, so comments and blank lines may
    // precede it.
    if (columns.empty()) {
      if (parts.size() < 2 || parts[0] != "id" || parts[1] != languages_[0]) {
        bad(number, "the first line must be \"id<TAB>" + languages_[0] + "...\"; file skipped");
        return;
      }
      for (size_t i = 1; i < parts.size(); ++i) {
        std::string lang(parts[i]);
        if (!ValidId(lang)) {
          bad(number, "bad language name; file skipped");
          return;
        }
        auto at = std::find(languages_.begin(), languages_.end(), lang);
        if (at == languages_.end()) at = languages_.insert(languages_.end(), lang);
        columns.push_back(size_t(at - languages_.begin()));
      }
      continue;
    }
    if (!ValidId(parts[0])) {
      bad(number, "bad id");
      continue;
    }
    if (parts.size() > columns.size() + 1) {
      bad(number, "more texts than the header has languages");
      continue;
    }
    if (texts_.count(parts[0])) {
      bad(number, "the id " + std::string(parts[0]) + " is already in the table; line skipped");
      continue;
    }
    std::vector<std::string> texts(languages_.size());
    bool ok = true;
    // With columns {0, 2}, the second text of a line lands in slot 2 and slot 1 stays empty; texts
    // missing at the line's end leave empty slots too.
    for (size_t i = 1; i < parts.size() && ok; ++i)
      ok = Unescape(parts[i], &texts[columns[i - 1]]);
    if (!ok || texts[0].empty()) {
      bad(number, !ok ? "a bad escape" : "no text in the default language");
      continue;
    }
    texts_.emplace(std::string(parts[0]), std::move(texts));
  }
}

const std::string& StringTable::Get(std::string_view id) const {
  auto it = texts_.find(id);
  if (it == texts_.end()) {
    // The result refers to a buffer reused by the next unknown id on the same thread, so copy it
    // to keep it longer.
    static thread_local std::string unknown;
    unknown.assign(id);
    return unknown;
  }
  const std::vector<std::string>& texts = it->second;
  if (current_ < texts.size() && !texts[current_].empty()) return texts[current_];
  return texts[0];
}

bool StringTable::SetLanguage(std::string_view language) {
  auto at = std::find(languages_.begin(), languages_.end(), language);
  if (at == languages_.end()) return false;
  current_ = size_t(at - languages_.begin());
  return true;
}

}  // namespace eng
