/*
 * Handles the serial numbers of a fleet. NumberedSerial counts up a serial's trailing digits by
 * decimal addition on the text, and SerialFirstProblem checks a first value before numbering.
 * StoredSerial reads the radio's serial as text. ApplySerialPlan gives the code plug of radio
 * number `index` its serial according to the plan.
 */
#include "link/FleetIdentity.h"

#include <algorithm>

#include "settings/RadioInformation.h"

namespace kx7q {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::string> NumberedSerial(const std::string& first, int offset) {
  std::size_t start = first.size();
  while (start > 0 && IsDigit(first[start - 1])) --start;
  std::string digits = first.substr(start);
  const std::size_t width = digits.size();
  // Decimal addition on the text: any number of digits, leading zeros kept.
  int carry = offset;
  // The addition runs from the last digit while a carry is left: "SN-0999" + 1 turns each 9 into 0
  // with carry 1, then 0 + 1 = 1, giving "SN-1000". With offset 25 on "07", 7 + 25 = 32 gives '2'
  // with carry 3, and 0 + 3 gives "32".
  for (std::size_t i = digits.size(); i-- > 0 && carry > 0;) {
    const int sum = (digits[i] - '0') + carry;
    digits[i] = static_cast<char>('0' + sum % 10);
    carry = sum / 10;
  }
  // A carry left after the first digit is prefixed, so "99" + 1 becomes "100" and the serial grows
  // by one character.
  if (carry > 0) digits.insert(0, std::to_string(carry));
  std::string serial = first.substr(0, start) + digits;
  // width 0 means first has no trailing digits to count; offset 0 returns first unchanged.
  if (width == 0 || serial.size() > static_cast<std::size_t>(kSerialNumberLength)) return std::nullopt;
  return serial;
}

std::string SerialFirstProblem(const std::string& first) {
  // The check for a final digit comes first, so an empty or digitless value reports
  // SerialNeedsDigits even when it is also too long.
  if (first.empty() || !IsDigit(first.back())) return "SerialNeedsDigits";
  if (first.size() > static_cast<std::size_t>(kSerialNumberLength)) return "SerialTooLong";
  return {};
}

std::string StoredSerial(const TALL& all) {
  const std::uint8_t* bytes = all.RadioPtr(kSerialNumberAddress);
  std::string serial;
  for (int i = 0; i < kSerialNumberLength; ++i)
    serial += bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : ' ';
  serial.erase(serial.find_last_not_of(' ') + 1);
  return serial;
}

bool ApplySerialPlan(TALL& plug, const TALL& radio, const SerialPlan& plan, int index) {
  switch (plan.choice) {
    case SerialChoice::Keep:
      // Keep copies the radio's raw bytes, including any that StoredSerial would show as blanks.
      std::copy_n(radio.RadioPtr(kSerialNumberAddress), kSerialNumberLength, plug.RadioPtr(kSerialNumberAddress));
      return true;
    case SerialChoice::Number: {
      const std::optional<std::string> serial = NumberedSerial(plan.first, index);
      if (!serial) return false;
      StoreSerialNumber(plug, *serial);
      return true;
    }
    // Plug leaves the code plug's serial as it is.
    case SerialChoice::Plug: return true;
  }
  // Reached only for a value outside the enumerators.
  return true;
}

}  // namespace kx7q
