#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace eng {

class Log;

// Every text a player reads, by id, in each language the game speaks. The
// table is read from the tab-separated files of a folder (assets/text/strings/
// *.tsv, in name order): a header line "id<TAB>zh<TAB>en" names the
// languages, the first being the default, then one line a text:
// "id<TAB>中文<TAB>English". "\n", "\t" and "\\" stand for a line break, a tab
// and a backslash; lines starting with "#" and empty lines are skipped.
// A damaged line costs only itself (one log line naming file and line).
class StringTable {
 public:
  // Reads every .tsv file of `folder`; a missing folder gives an empty table.
  void LoadFolder(const std::string& folder, Log& log);
  // Adds the texts of one file's contents; `name` is used in log lines.
  void Load(std::string_view contents, std::string_view name, Log& log);

  // The text in the current language; the default language's when this one
  // has none, and the id itself for an unknown id (so a gap shows, never
  // crashes).
  const std::string& Get(std::string_view id) const;
  bool Has(std::string_view id) const { return texts_.count(id) > 0; }
  // The text with its "{}" places filled in; the bare text when the table's
  // text is not a valid pattern for these arguments.
  template <class... A>
  std::string Format(std::string_view id, const A&... args) const {
    const std::string& pattern = Get(id);
    try {
      return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error&) {
      return pattern;
    }
  }

  const std::vector<std::string>& languages() const { return languages_; }
  const std::string& language() const { return languages_[current_]; }
  // False (nothing changes) for a language the table has no column for.
  bool SetLanguage(std::string_view language);

 private:
  std::vector<std::string> languages_{"zh"};
  size_t current_ = 0;
  std::map<std::string, std::vector<std::string>, std::less<>> texts_;  // by id, one per language
};

}  // namespace eng
