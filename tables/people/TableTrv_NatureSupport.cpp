#include "tables/people/TableTrv_NatureSupport.h"

MK_DEFINIR_CLASSE(TXiNatureSupport_Base, TXiClientServeur<TypeNatureSupport>, nullptr)
MK_DEFINIR_CLASSE(TXiNatureSupport, TXiNatureSupport_Base, nullptr)

TXiNatureSupport_Base::TXiNatureSupport_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiNatureSupport_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiNatureSupport::TXiNatureSupport() = default;

TypeModeIndexation TXiNatureSupport::ModeIndexationOrigineCreation(const TypeNatureSupport& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCNS_Pre_BMP, OCNS_Pre_SNB);
}

bool TXiNatureSupport::EstModifiable(uint32_t ANumero) { return !EstPredefinie(ANumero); }

bool TXiNatureSupport::EstSupprimable(uint32_t ANumero) { return !EstPredefinie(ANumero); }

bool TXiNatureSupport::EstPredefinie(uint32_t ANumero) const {
  return EstOrigineCreationDans(*this, ANumero, &TypeNatureSupport::OrigineCreation, OCNS_Pre_BMP, OCNS_Pre_SNB);
}
