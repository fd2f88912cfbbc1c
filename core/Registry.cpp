/*
 * Holds the known models and the list of band texts with their one-byte codes, with lookups in
 * both. ApplyModelInfo ties them together: from a model code and a band code it picks the registry
 * entry and fills the model fields of TALL. ParseBandText turns a band text into frequency limits
 * for FreqMin and FreqMax.
 */
#include "core/Registry.h"

#include <cctype>

#include "core/Numbers.h"

namespace kx7q {

const TMacType* TMacList::Get(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return entries_[static_cast<std::size_t>(index)].get();
}

const TMacType* TMacList::FindByName(const std::string& name) const {
  for (const auto& entry : entries_)
    if (entry->Name == name) return entry.get();
  return nullptr;
}

int TMacList::ChannelCountOfCode(const std::string& code) const {
  for (const auto& entry : entries_)
    if (entry->Code == code) return entry->ChannelCount;
  // 0 stands for a code that no model has.
  return 0;
}

// Both models that FillRegistry adds share the code "QMV4", so the band alone tells the UHF entry
// from the VHF one.
const TMacType* TMacList::FindByCodeAndBand(const std::string& code, const std::string& band) const {
  for (const auto& entry : entries_) {
    if (entry->Code != code) continue;
    for (const auto& b : entry->Bands)
      if (b == band) return entry.get();
  }
  return nullptr;
}

void TMacList::FillNames(std::vector<std::string>& names) const {
  names.clear();
  for (const auto& entry : entries_) names.push_back(entry->Name);
}

std::uint8_t TFrqList::CodeOf(const std::string& band) const {
  for (const auto& [text, code] : bands_)
    if (text == band) return code;
  // An unknown band falls back to the code of the first band in the list, or 0 when the list is
  // empty.
  return bands_.empty() ? 0 : bands_.front().second;
}

std::string TFrqList::NameOf(std::uint8_t code) const {
  for (const auto& [text, c] : bands_)
    if (c == code) return text;
  // An unknown code falls back to the fourth band's name; after FillBandList that is "400 -
  // 520MHz". With fewer than four bands the result is empty.
  return bands_.size() >= 4 ? bands_[3].first : std::string();
}

void FillBandList(TFrqList& bands) {
  bands.Add("134 - 174MHz", 240);
  bands.Add("200 - 260MHz", 241);
  bands.Add("320 - 400MHz", 242);
  bands.Add("400 - 520MHz", 243);
}

void FillRegistry(TMacList& registry, TALL& all) {
  all.ModelBaseName = "ROZ-KX-7Q";
  auto uhf = std::make_unique<TMacType>("QMV4", all.ModelBaseName + "(UHF)", 16);
  uhf->AddBand("320 - 400MHz");
  uhf->AddBand("400 - 520MHz");
  uhf->SetDefaultBand("400 - 520MHz");
  registry.Add(std::move(uhf));
  auto vhf = std::make_unique<TMacType>("QMV4", all.ModelBaseName + "(VHF)", 16);
  vhf->AddBand("134 - 174MHz");
  vhf->AddBand("200 - 260MHz");
  vhf->SetDefaultBand("134 - 174MHz");
  registry.Add(std::move(vhf));
  all.BaudRate = 9600;
  all.FamilyCode = "QMV4";
  all.VoxInhibitVisible = false;
}

namespace {

// A band text without blanks, in lower case and without the unit.
std::string BandKey(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Example: "400 - 520MHz" and " 400-520 mhz" both give "400-520". A text of just "mhz" keeps its
  // unit, because the size must exceed 3.
  if (out.size() > 3 && out.compare(out.size() - 3, 3, "mhz") == 0) out.resize(out.size() - 3);
  return out;
}

}  // namespace

std::optional<std::string> FindBand(const TFrqList& bands, const std::string& text) {
  const std::string wanted = BandKey(text);
  for (const auto& [name, code] : bands.Bands())
    if (BandKey(name) == wanted) return name;
  return std::nullopt;
}

const TMacType* ModelOfBand(const TMacList& registry, const std::string& band) {
  for (int i = 0; i < registry.Count(); ++i) {
    const TMacType* model = registry.Get(i);
    for (const std::string& b : model->Bands)
      if (b == band) return model;
  }
  return nullptr;
}

std::optional<std::pair<double, double>> ParseBandText(const std::string& band) {
  const auto dash = band.find('-');
  if (dash == std::string::npos) return std::nullopt;
  // Example: "400 - 520MHz" gives " 400 " before the dash and " 520" between the dash and "MHz".
  // ParseDecimal trims both, giving (400, 520). Without "MHz" the upper part runs to the end of
  // the text.
  const auto mhz = band.find("MHz", dash);
  const auto lower = ParseDecimal(std::string_view(band).substr(0, dash));
  const auto upper = ParseDecimal(std::string_view(band).substr(dash + 1, mhz == std::string::npos ? std::string::npos : mhz - dash - 1));
  if (!lower || !upper) return std::nullopt;
  return std::make_pair(*lower, *upper);
}

void ParseCurrentBand(TALL& all) {
  // An unparsable band text leaves FreqMin and FreqMax as they were.
  if (const auto edges = ParseBandText(all.BandText)) {
    all.FreqMin = edges->first;
    all.FreqMax = edges->second;
  }
}

void ApplyModelInfo(TALL& all, const TMacList& registry, const TFrqList& bands,
                    const std::string& code, std::uint8_t bandCode, bool parse) {
  const std::string bandText = bands.NameOf(bandCode);
  // When an entry matches, BandText is first set to that model's default band.
  if (const TMacType* entry = registry.FindByCodeAndBand(code, bandText)) {
    all.ModelName = entry->Name;
    all.ModelCode = entry->Code;
    all.ChannelCount = entry->ChannelCount;
    all.BandText = entry->DefaultBand;
  }
  // With parse set, BandText becomes the band named by bandCode even when no entry matched.
  // Without parse and without a match, all is left unchanged.
  if (parse) {
    all.BandText = bandText;
    ParseCurrentBand(all);
  }
}

}  // namespace kx7q
