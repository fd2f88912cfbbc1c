/*
 * Answers shell tab completion from the command table, the options each help text names, the
 * setting keys and channel columns "set" accepts, the band list and the serial ports found.
 * ShellWords splits the line, Complete picks what kind of word the last one is and fills a
 * CompletionReply, and RunComplete gathers the existing ports and prints the reply. Offer filters
 * every candidate by the word typed so far, so an empty word gets them all.
 */
#include "tools/cli/Completion.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "channels/ChannelColumns.h"
#include "cmdline/HelpText.h"
#include "core/Registry.h"
#include "i18n/IniFile.h"
#include "link/PortNames.h"
#include "settings/SettingsByKey.h"
#include "tools/cli/CliSupport.h"
#include "tools/cli/Commands.h"
#include "ui/qt/SettingsLocation.h"

namespace kx7q::cli {
namespace {

// rfind with position 0 only tests the start, so this is a prefix check.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

void Offer(CompletionReply& reply, const std::string& candidate) {
  if (StartsWith(candidate, reply.current)) reply.words.push_back(candidate);
}

const Command* FindCommand(const std::string& name) {
  for (const Command& c : Commands())
    if (name == c.name) return &c;
  return nullptr;
}

std::vector<HelpOption> OptionsOf(const Command& command) {
  std::vector<HelpOption> options = HelpOptions(command.help);
  options.push_back({"--help", ""});
  return options;
}

const HelpOption* FindOption(const std::vector<HelpOption>& options, const std::string& name) {
  for (const HelpOption& o : options)
    if (o.name == name) return &o;
  return nullptr;
}

// Builds a fresh band list and model registry each time one is made, so it is created only where
// bands or channel counts are needed.
struct Models {
  TMacList registry;
  TFrqList bands;
  TALL all;
  Models() {
    FillBandList(bands);
    FillRegistry(registry, all);
  }
  int MaxChannels() const {
    // The largest channel count over all models, or 0 when the registry is empty.
    int most = 0;
    for (int m = 0; m < registry.Count(); ++m) most = std::max(most, registry.Get(m)->ChannelCount);
    return most;
  }
};

// The value of an option: by its name where the tool knows what fits, else by
// its placeholder (FILE..., DIR...).
void CompleteOptionValue(CompletionReply& reply, const HelpOption& option, const std::vector<std::string>& ports) {
  if (option.name == "--port") {
    for (const std::string& p : ports) Offer(reply, p);
    // The virtual radio, plain or of a band ("virtual:134-174MHz").
    Offer(reply, "virtual");
    // Bands are built only once the word already begins "virtual:". Blanks are removed so each
    // candidate stays a single shell word.
    if (StartsWith(reply.current, "virtual:")) {
      const Models models;
      for (const auto& [text, code] : models.bands.Bands()) {
        std::string compact;
        for (char c : text)
          if (c != ' ') compact += c;
        Offer(reply, "virtual:" + compact);
      }
    }
  } else if (option.name == "--band") {
    const Models models;
    for (const auto& [text, code] : models.bands.Bands()) Offer(reply, text);
  } else if (StartsWith(option.value, "FILE")) {
    reply.kind = CompletionReply::Kind::Files;
  } else if (StartsWith(option.value, "DIR")) {
    reply.kind = CompletionReply::Kind::Folders;
  }
}

void OfferList(CompletionReply& reply, const std::string& key, const std::vector<std::string>& values) {
  for (const std::string& v : values) Offer(reply, key + "=" + v);
}

// set FILE.dat KEY=VALUE: the settings' keys, "chN." and the channel fields,
// and after '=' the entries of the key's list.
void CompleteAssignment(CompletionReply& reply) {
  const std::string& word = reply.current;
  const std::size_t eq = word.find('=');
  // After '=' only values are offered, and only for list columns, list settings, or flags
  // (true/false); anything else gets nothing.
  if (eq != std::string::npos) {
    const std::string key = word.substr(0, eq);
    const std::size_t dot = key.find('.');
    // Only a key beginning "ch" with a dot is a channel field, taking the part after the first
    // dot; "ch" without a dot is tried as a setting key.
    if (StartsWith(key, "ch") && dot != std::string::npos) {
      const ChannelColumn* column = FindChannelColumn(key.substr(dot + 1));
      if (column && column->list) OfferList(reply, key, column->list->items);
    } else if (const SettingKey* setting = FindSettingKey(key)) {
      if (setting->kind == SettingKind::List && setting->list) OfferList(reply, key, setting->list->items);
      if (setting->kind == SettingKind::Flag) OfferList(reply, key, {"true", "false"});
    }
    return;
  }
  // Setting keys are offered together with the channel words; Offer keeps only those that fit the
  // prefix typed.
  for (const SettingKey& s : SettingKeys())
    if (!s.readOnly) Offer(reply, s.key + "=");
  const std::size_t dot = word.find('.');
  if (StartsWith(word, "ch") && dot != std::string::npos) {
    for (const ChannelColumn& c : ChannelColumns())
      if (c.hasField) Offer(reply, word.substr(0, dot + 1) + c.key + "=");
  } else {
    const int channels = Models().MaxChannels();
    // With no dot yet, offers "ch1." up to the highest channel count any model has.
    for (int n = 1; n <= channels; ++n) Offer(reply, "ch" + std::to_string(n) + ".");
  }
}

}  // namespace

std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Inside double quotes a backslash takes the next character as it is; inside single quotes
    // everything up to the closing quote is literal.
    if (quote) {
      if (c == quote)
        quote = 0;
      else if (c == '\\' && quote == '"' && i + 1 < line.size())
        word += line[++i];
      else
        word += c;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      inWord = true;
      // A quote marks a word as started, so "" alone still gives an empty word.
      if (c == '\'' || c == '"')
        quote = c;
      else if (c == '\\' && i + 1 < line.size())
        word += line[++i];
      else
        word += c;
    }
  }
  // Always pushed, so the result is never empty: "kx7q-cli show " gives kx7q-cli, show and an
  // empty word, and an unclosed quote leaves its text as the last word.
  words.push_back(word);  // the word at the cursor, empty after a blank
  return words;
}

CompletionReply Complete(const std::string& line, const std::vector<std::string>& ports) {
  std::vector<std::string> words = ShellWords(line);
  CompletionReply reply;
  reply.current = words.back();
  // Only the tool's own name is being typed; nothing is offered.
  if (words.size() < 2) return reply;
  if (words.size() == 2) {
    for (const Command& c : Commands()) Offer(reply, c.name);
    for (const char* extra : {"help", "--help", "--version"}) Offer(reply, extra);
    return reply;
  }
  const std::string& name = words[1];
  if (name == "help") {
    if (words.size() == 3)
      for (const Command& c : Commands()) Offer(reply, c.name);
    return reply;
  }
  const Command* command = FindCommand(name);
  if (!command) return reply;
  const std::vector<HelpOption> options = OptionsOf(*command);
  // Needs at least four words so the word before the cursor comes after the command name. For
  // "kx7q-cli export-csv a.dat -o " that word is -o, and its value is completed.
  const HelpOption* previous = words.size() > 3 ? FindOption(options, words[words.size() - 2]) : nullptr;
  if (previous && !previous->value.empty()) {
    CompleteOptionValue(reply, *previous, ports);
    return reply;
  }
  if (StartsWith(reply.current, "-")) {
    for (const HelpOption& o : options) Offer(reply, o.name);
    return reply;
  }
  // A word that is no option and no option's value: a data file, or for set
  // after its data file an assignment.
  bool fileGiven = false;
  // Scans the words between the command and the cursor, skipping each option's value. Any other
  // word not starting with '-' counts as the data file.
  for (std::size_t i = 2; i + 1 < words.size(); ++i) {
    const HelpOption* o = FindOption(options, words[i]);
    if (o && !o->value.empty())
      ++i;
    else if (!StartsWith(words[i], "-"))
      fileGiven = true;
  }
  // For set, every plain word after the data file is completed as an assignment; for other
  // commands plain words are files.
  if (std::string(command->name) == "set" && fileGiven)
    CompleteAssignment(reply);
  else
    reply.kind = CompletionReply::Kind::Files;
  return reply;
}

int RunComplete(const std::string& line) {
  IniFile settings;
  settings.Load(ProgramStartupOptions(ToolPath()).settingsPath);
  std::vector<std::string> ports;
  for (const auto& [name, device] : PortCandidates(settings)) {
    std::error_code error;
    // Only ports whose device exists are offered, each by both its name and its device path.
    if (!std::filesystem::exists(device, error)) continue;
    ports.push_back(name);
    ports.push_back(device);
  }
  const CompletionReply reply = Complete(line, ports);
  // Indexed by the Kind value, so this must follow the enum's order Words, Files, Folders.
  static const char* const kKinds[] = {"words", "files", "folders"};
  std::cout << kKinds[static_cast<int>(reply.kind)] << "\n" << reply.current << "\n";
  for (const std::string& w : reply.words) std::cout << w << "\n";
  return 0;
}

}  // namespace kx7q::cli
