#include "tests/support/cash_list_text.h"

namespace {

std::string ListText(std::string_view heading, const ExpectedList& list, std::string_view lineEnd) {
  const std::string end(lineEnd);
  const std::string dashes(22, '-');
  std::string text = end + std::string(heading) + list.amount + " Kč" + end;
  if (!list.rounded.empty()) text += "Zaokrouhleno: " + list.rounded + " Kč" + end;
  text += "Výčetka:" + end + "Hodnota  Ks  Kč" + end + dashes + end;
  for (const std::string& row : list.rows) text += row + end;
  text += dashes + end;
  if (!list.remainder.empty()) text += "Zbytek: " + list.remainder + " Kč" + end;
  return text;
}

}  // namespace

std::string CashListText(const ExpectedList& list, std::string_view lineEnd) {
  return ListText("Částka: ", list, lineEnd);
}

std::string TotalsListText(const ExpectedList& list, std::string_view lineEnd) {
  return ListText("Celkem: ", list, lineEnd);
}
