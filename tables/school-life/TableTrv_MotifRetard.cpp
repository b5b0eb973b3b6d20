#include "tables/school-life/TableTrv_MotifRetard.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiMotifRetard_Base, TXiClientServeur<TypeMotifRetard>, nullptr)
MK_DEFINIR_CLASSE(TXiMotifRetard, TXiMotifRetard_Base, nullptr)

TXiMotifRetard_Base::TXiMotifRetard_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiMotifRetard_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexNumeroLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexNumeroSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiMotifRetard_Base::DeclarerReferences() {
  TXiClientServeur<TypeMotifRetard>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiMotifRetard::TXiMotifRetard(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : TXiMotifRetard_Base(ALettresTypes, ASMSTypes) {}

TypeModeIndexation TXiMotifRetard::ModeIndexationOrigineCreation(const TypeMotifRetard&) {
  // Built-in lateness reasons are not kept unique by origin: the default-row
  // step recognises them by their label.
  return modeNonIndexe;
}

bool TXiMotifRetard::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeMotifRetard::OrigineCreation, OCMR_Utilisateur,
                                OCMR_Expl_SansExcuses);
}

bool TXiMotifRetard::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeListeCardinal TXiMotifRetard::NumerosMotifsDeLettreType(uint32_t ANumeroLettreType) {
  return ListeNumerosDeCle(FIndexNumeroLettreType, {ANumeroLettreType});
}

TypeListeCardinal TXiMotifRetard::NumerosMotifsDeSMSType(uint32_t ANumeroSMSType) {
  return ListeNumerosDeCle(FIndexNumeroSMSType, {ANumeroSMSType});
}

TypeOrigineCreationMotifRetard TXiMotifRetard::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationMotifRetard Origine;
  } cLibelles[] = {
      {u"CONVOCATION ADMINISTRATIVE", OCMR_Expl_ConvocationAdministrative},
      {u"DIVERS", OCMR_Expl_Divers},
      {u"PROBLEME DE REVEIL", OCMR_Expl_ProblemeDeReveil},
      {u"PROBLEME DE TRANSPORT", OCMR_Expl_ProblemeDeTransport},
      {u"RAISONS FAMILIALES", OCMR_Expl_RaisonFamilliale},
      {u"RDV ASSISTANTE SOCIALE", OCMR_Expl_RDVAssistanteSociale},
      {u"RDV COP", OCMR_Expl_RDVCOP},
      {u"RDV MEDECIN SCOLAIRE", OCMR_Expl_RDVMedecinScolaire},
      {u"RDV MEDICAL EXTERIEUR", OCMR_Expl_RDVMedicalExterieur},
      {u"REUNION (AUTRE)", OCMR_Expl_ReunionAutre},
      {u"REUNION DELEGUE", OCMR_Expl_ReunionDelegues},
      {u"REUNION FSE", OCMR_Expl_ReunionFSE},
      {u"SANS EXCUSES", OCMR_Expl_SansExcuses},
  };
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCMR_Utilisateur;
}
