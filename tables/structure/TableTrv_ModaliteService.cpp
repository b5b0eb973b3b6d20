#include "tables/structure/TableTrv_ModaliteService.h"

MK_DEFINIR_CLASSE(TXiModaliteService_Base, TXiClientServeur<TypeModaliteService>, nullptr)
MK_DEFINIR_CLASSE(TXiModaliteService, TXiModaliteService_Base, nullptr)

TXiModaliteService_Base::TXiModaliteService_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiModaliteService_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiModaliteService::TXiModaliteService() = default;

TypeModeIndexation TXiModaliteService::ModeIndexationOrigineCreation(const TypeModaliteService& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMS_Pre_TempsPlein, OCMS_Pre_MiTemps);
}

bool TXiModaliteService::EstModifiable(uint32_t ANumero) { return !EstPredefinie(ANumero); }

bool TXiModaliteService::EstSupprimable(uint32_t ANumero) { return !EstPredefinie(ANumero); }

bool TXiModaliteService::EstPredefinie(uint32_t ANumero) const {
  return EstOrigineCreationDans(*this, ANumero, &TypeModaliteService::OrigineCreation, OCMS_Pre_TempsPlein,
                                OCMS_Pre_MiTemps);
}
