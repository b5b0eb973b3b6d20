#include "storage/common/ConvertisseurRespAccepteEMailProf.h"

MK_DEFINIR_CLASSE(TConvertisseurRespAccepteEMailProf, TObjetInterfacable, nullptr)

// Not reference-counted: the dictionary owns it.
TConvertisseurRespAccepteEMailProf::TConvertisseurRespAccepteEMailProf() : TObjetInterfacable(false) {}

void TConvertisseurRespAccepteEMailProf::AjouterTranslation(uint32_t AIdentResponsable, uint32_t AAccepteEMail) {
  FDictionnaireAccepteEMail[AIdentResponsable] = AAccepteEMail != 0;
}

uint32_t TConvertisseurRespAccepteEMailProf::Translater(uint32_t AIdentResponsable) {
  return AccepteEMail(AIdentResponsable) ? 1 : 0;
}

bool TConvertisseurRespAccepteEMailProf::AccepteEMail(uint32_t AIdentResponsable) const {
  const auto trouve = FDictionnaireAccepteEMail.find(AIdentResponsable);
  return trouve != FDictionnaireAccepteEMail.end() && trouve->second;
}

bool TConvertisseurRespAccepteEMailProf::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurRespAccepteEMailProf, ITranslateurCardinal>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
