#include "cash_lists/cash_list.h"

#include "base/wide_integer.h"
#include "real/real_decimal.h"

SignedCount ShownHalere(Real x) {
  const FixedDecimal shown = FixedDecimalDigits(x, 2);
  SignedCount halere{shown.negative, ExactCount(WideUnsigned{shown.digits})};
  halere.magnitude.MultiplyByPowerOf<10>(shown.scale + 2);
  return halere;
}
