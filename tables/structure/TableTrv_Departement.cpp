#include "tables/structure/TableTrv_Departement.h"

#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiDepartement_Base, TXiClientServeur<TypeDepartement>, nullptr)
MK_DEFINIR_CLASSE(TXiDepartement, TXiDepartement_Base, nullptr)

TXiDepartement_Base::TXiDepartement_Base() = default;

TXiDepartement::TXiDepartement() { FIndexCode = DeclarerIndex(true, {u"Code"}); }

Chaine TXiDepartement::FormaterCode(const Chaine& ACode) {
  Chaine code = AnsiUpperCase(Trim(ACode));
  // Numeric codes are written on three digits at least, so that "5" and
  // "005" name the same department.
  int32_t valeur;
  if (TryStrToInt(code, valeur))
    while (code.size() < 3) code.insert(code.begin(), u'0');
  return code;
}

uint32_t TXiDepartement::NumeroDepartementDeCode(const Chaine& ACode) {
  return NumeroDepartementDeCodeFormate(FormaterCode(ACode));
}

uint32_t TXiDepartement::NumeroDepartementDeCodeFormate(const Chaine& ACode) {
  return NumeroDeCle(FIndexCode, {ACode});
}
