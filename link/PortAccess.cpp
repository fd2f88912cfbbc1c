/*
 * Inspects a port's device file with stat. Its major number tells whether it is a pseudo-terminal
 * slave, and its owning group is named in permission messages. NoAccessToPort turns that group
 * into the "PortError" status the user sees.
 */
#include "link/PortAccess.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>


namespace kx7q {
namespace {

// Unix98 pseudo-terminal slaves have the majors 136-143.
constexpr unsigned kPtyFirstMajor = 136;
constexpr unsigned kPtyLastMajor = 143;

}  // namespace

bool IsPseudoTerminal(const std::string& device) {
  struct stat st {};
  if (::stat(device.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
  const unsigned major = ::major(st.st_rdev);
  return major >= kPtyFirstMajor && major <= kPtyLastMajor;
}

std::string DeviceGroup(const std::string& device) {
  struct stat st {};
  if (::stat(device.c_str(), &st) != 0) return {};
  const group* g = ::getgrgid(st.st_gid);
  // A group id with no name in the group database is given as its number.
  return g != nullptr ? std::string(g->gr_name) : std::to_string(st.st_gid);
}

Status NoAccessToPort(const std::string& label, const std::string& group) {
  if (group == "dialout") return Status::Because("PortError", "WhyNotInDialout", {label});
  return Status::Because("PortError", "WhyNoAccess", {label, group.empty() ? "?" : group});
}

}  // namespace kx7q
