#include "messages/catalogue.h"

#include <algorithm>

std::string_view CzechOf(std::string_view english) {
  const auto entry = std::ranges::find(kCzechCatalogue, english, &CatalogueEntry::english);
  return entry == kCzechCatalogue.end() ? english : entry->translation;
}
