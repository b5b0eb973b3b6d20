#include "services/school-life/ImplServiceTrv_MotifRetard.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceMotifRetard, IServiceMotifRetard, DescriptionServiceMotifRetard,
                                    MotifRetard)

TXiMotifRetard& TServiceMotifRetard::Xi() const { return *BaseTrv().XiMotifRetard(); }

void TServiceMotifRetard::CreerSurModele(TypeMotifRetard& AMotifRetard, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMotifRetard);
}

void TServiceMotifRetard::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMotifRetard& AMotif) { AMotif.Libelle = ALibelle; });
}

void TServiceMotifRetard::Modifier(uint32_t ANumeroMotifRetard, TypeMotifRetard& AMotifRetard) {
  RemplacementSurModele(Xi(), ANumeroMotifRetard, AMotifRetard);
}

void TServiceMotifRetard::ModifierLettreType(uint32_t ANumeroMotifRetard, uint32_t ANumeroLettreType) {
  VerifierLettreType(ANumeroLettreType);
  ModificationChampSansControle(Xi(), ANumeroMotifRetard, &TypeMotifRetard::NumeroLettreType, ANumeroLettreType);
}

IPtr<IResultat> TServiceMotifRetard::ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauMotifs,
                                                               uint32_t ANumeroLettreType,
                                                               TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauMotifs, AOption,
                             [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); });
}

void TServiceMotifRetard::ModifierSMSType(uint32_t ANumeroMotifRetard, uint32_t ANumeroSMSType) {
  VerifierSMSType(ANumeroSMSType);
  ModificationChampSansControle(Xi(), ANumeroMotifRetard, &TypeMotifRetard::NumeroSMSType, ANumeroSMSType);
}

IPtr<IResultat> TServiceMotifRetard::ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauMotifs,
                                                            uint32_t ANumeroSMSType,
                                                            TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauMotifs, AOption,
                             [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); });
}

void TServiceMotifRetard::ModifierDispense(uint32_t ANumeroMotifRetard, bool ADispense) {
  VerifierChangement(ChangementProtege::Dispense, ANumeroMotifRetard);
  ModificationChampSansControle(Xi(), ANumeroMotifRetard, &TypeMotifRetard::Dispense, Boolean(ADispense));
}

void TServiceMotifRetard::Supprimer(uint32_t ANumeroMotifRetard) { SuppressionMembre(ANumeroMotifRetard); }
