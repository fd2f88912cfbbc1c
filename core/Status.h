#pragma once
// The outcome of an operation a user can make fail: empty key means success;
// otherwise key names a message text (TLanguage) of what happened, and the
// reason says why:
//   - reason: the message key of a reason line (a text of the language
//     files with the placeholders %1, %2, ... filled from args), or
//   - detail: the offending value itself, shown as it is, when there is no
//     reason line.
// ReasonText (i18n/Language.h) gives the line in the user's language.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kx7q {

struct Status {
  std::string key;
  std::string detail;
  std::string reason;
  std::vector<std::string> args;

  bool ok() const { return key.empty(); }
  explicit operator bool() const { return ok(); }
  static Status Ok() { return {}; }
  static Status Fail(std::string key, std::string detail = {}) { return {std::move(key), std::move(detail), {}, {}}; }
  static Status Because(std::string key, std::string reason, std::vector<std::string> args = {}) {
    return {std::move(key), {}, std::move(reason), std::move(args)};
  }
};

// A failure of the file system at path, with errno's reason as a reason line
// ("WhyNoSuchFile", "WhyNoPermission", "WhyDiskFull", ... or "WhySystem" with
// the system's own words).
Status FileFailure(std::string key, const std::string& path, int error);

// pattern with %1, %2, ... replaced by args, in one pass (a "%" inside an
// argument is never taken for a placeholder).
std::string FillArgs(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace kx7q
