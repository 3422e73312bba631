#pragma once

#include <span>
#include <string_view>

// A text of the programs in English and in another language, both UTF-8.
struct CatalogueEntry {
  std::string_view english;
  std::string_view translation;
};

// The Czech catalogue, made from po/cs.po while building.
extern const std::span<const CatalogueEntry> kCzechCatalogue;

// The Czech text of `english`; `english` itself when the catalogue lacks it.
std::string_view CzechOf(std::string_view english);
