#include "tables/school-life/TableTrv_ControleDemiPension.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiControleDemiPension_Base, TXiClientServeur<TypeControleDemiPension>, nullptr)
MK_DEFINIR_CLASSE(TXiControleDemiPension, TXiControleDemiPension_Base, nullptr)

TXiControleDemiPension_Base::TXiControleDemiPension_Base() { FIndexDate = DeclarerIndex(true, {u"Date"}); }

TXiControleDemiPension::TXiControleDemiPension() = default;

uint32_t TXiControleDemiPension::NumeroControleDeDate(TDateTime ADate) { return NumeroDeCle(FIndexDate, {ADate}); }

bool TXiControleDemiPension::EstRepasVerrouille(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  const uint32_t numero = NumeroControleDeDate(ADate);
  if (numero == 0 || AGenreRepas > RepasSoir) return false;
  return static_cast<const TypeControleDemiPension*>(RecordDeNumero(numero))->Verrouille[AGenreRepas];
}

bool TXiControleDemiPension::ControleRenseignePourRepas(TypeGenreRepasEleve AGenreRepas, uint32_t& ANumero,
                                                        TDateTime ADate) {
  ANumero = NumeroControleDeDate(ADate);
  if (ANumero == 0 || AGenreRepas > RepasSoir) return false;
  const TypeControleDemiPension* controle = static_cast<const TypeControleDemiPension*>(RecordDeNumero(ANumero));
  return controle->NombreRepasAPreparer[AGenreRepas] > 0 || controle->NombreInscrits[AGenreRepas] > 0;
}
