#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiMotifAbsenceEleve_Base, TXiClientServeur<TypeMotifAbsenceEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiMotifAbsenceEleve, TXiMotifAbsenceEleve_Base, nullptr)

TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiMotifAbsenceEleve_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexNumeroLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexNumeroSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiMotifAbsenceEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeMotifAbsenceEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiMotifAbsenceEleve::TXiMotifAbsenceEleve(TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : TXiMotifAbsenceEleve_Base(ALettresTypes, ASMSTypes) {}

TypeModeIndexation TXiMotifAbsenceEleve::ModeIndexationOrigineCreation(const TypeMotifAbsenceEleve& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMAE_Expl_Infirmerie, OCMAE_Expl_StageEntreprise);
}

TypeListeCardinal TXiMotifAbsenceEleve::NumerosMotifsDeLettreType(uint32_t ANumeroLettreType) {
  return ListeNumerosDeCle(FIndexNumeroLettreType, {ANumeroLettreType});
}

TypeListeCardinal TXiMotifAbsenceEleve::NumerosMotifsDeSMSType(uint32_t ANumeroSMSType) {
  return ListeNumerosDeCle(FIndexNumeroSMSType, {ANumeroSMSType});
}

TypeOrigineCreationMotifAbsenceEleve TXiMotifAbsenceEleve::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  // The older formats cut labels to 25 characters: two of them stay cut.
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationMotifAbsenceEleve Origine;
  } cLibelles[] = {
      {u"INFIRMERIE", OCMAE_Expl_Infirmerie},
      {u"MALADIE AVEC CERTIFICAT", OCMAE_Expl_MaladieAvecCertificat},
      {u"MALADIE SANS CERTIFICAT", OCMAE_Expl_MaladieSansCertificat},
      {u"RDV MEDICAL EXTERIEUR", OCMAE_Expl_RDVMedicalExterieur},
      {u"VISITE MEDICALE", OCMAE_Expl_VisiteMedicale},
      {u"CONVOCATION ADMINISTRATIV", OCMAE_Expl_ConvocationAdministrative},
      {u"DIVERS", OCMAE_Expl_Divers},
      {u"EXCLUSION TEMPORAIRE", OCMAE_Expl_ExclusionTemporaire},
      {u"PROBLEME DE TRANSPORT", OCMAE_Expl_ProblemeDeTransport},
      {u"RAISON FAMILIALE", OCMAE_Expl_RaisonFamilliale},
      {u"RDV ASSISTANTE SOCIALE", OCMAE_Expl_RDVAssistanteSociale},
      {u"RDV COP", OCMAE_Expl_RDVCOP},
      {u"REUNION (AUTRE)", OCMAE_Expl_ReunionAutre},
      {u"REUNION DELEGUES", OCMAE_Expl_ReunionDelegues},
      {u"REUNION FSE", OCMAE_Expl_ReunionFSE},
      {u"SANS EXCUSES", OCMAE_Expl_SansExcuses},
      {u"SORTIE SCOLAIRE OU PEDAGO", OCMAE_Expl_SortieScolaire},
      {u"STAGE EN ENTREPRISE", OCMAE_Expl_StageEntreprise},
  };
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCMAE_Utilisateur;
}
