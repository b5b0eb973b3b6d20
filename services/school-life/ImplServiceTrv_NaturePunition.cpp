#include "services/school-life/ImplServiceTrv_NaturePunition.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/school-life/TableTrv_NaturePunition.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceNaturePunition, IServiceNaturePunition, DescriptionServiceNaturePunition,
                                    NaturePunition)

TXiNaturePunition& TServiceNaturePunition::Xi() const { return *BaseTrv().XiNaturePunition(); }

void TServiceNaturePunition::CreerSurModele(TypeNaturePunition& ANaturePunition, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ANaturePunition);
}

void TServiceNaturePunition::Creer(const Chaine& ALibelle, TypeGenrePunition AGenre, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeNaturePunition& ANature) {
    ANature.Libelle = ALibelle;
    ANature.GenrePunition = AGenre;
  });
}

void TServiceNaturePunition::ModifierSurModele(uint32_t ANumeroNaturePunition, TypeNaturePunition& ANaturePunition) {
  RemplacementSurModele(Xi(), ANumeroNaturePunition, ANaturePunition);
}

void TServiceNaturePunition::ModifierLibelle(uint32_t ANumeroNaturePunition, const Chaine& ALibelle) {
  VerifierChangement(ChangementProtege::Libelle, ANumeroNaturePunition);
  ModificationChampSansControle(Xi(), ANumeroNaturePunition, &TypeNaturePunition::Libelle, ALibelle);
}

void TServiceNaturePunition::ModifierLettreType(uint32_t ANumeroNaturePunition, uint32_t ANumeroLettreType) {
  VerifierLettreType(ANumeroLettreType);
  ModificationChampSansControle(Xi(), ANumeroNaturePunition, &TypeNaturePunition::NumeroLettreType, ANumeroLettreType);
}

IPtr<IResultat> TServiceNaturePunition::ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauNatures,
                                                                  uint32_t ANumeroLettreType,
                                                                  TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauNatures, AOption,
                             [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); });
}

void TServiceNaturePunition::ModifierSMSType(uint32_t ANumeroNaturePunition, uint32_t ANumeroSMSType) {
  VerifierSMSType(ANumeroSMSType);
  ModificationChampSansControle(Xi(), ANumeroNaturePunition, &TypeNaturePunition::NumeroSMSType, ANumeroSMSType);
}

IPtr<IResultat> TServiceNaturePunition::ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauNatures,
                                                               uint32_t ANumeroSMSType,
                                                               TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauNatures, AOption,
                             [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); });
}

void TServiceNaturePunition::ModifierGenre(uint32_t ANumeroNaturePunition, TypeGenrePunition AGenrePunition) {
  VerifierChangement(ChangementProtege::Genre, ANumeroNaturePunition);
  ModificationChampSansControle(Xi(), ANumeroNaturePunition, &TypeNaturePunition::GenrePunition, AGenrePunition);
}

void TServiceNaturePunition::Supprimer(uint32_t ANumeroNaturePunition) { SuppressionMembre(ANumeroNaturePunition); }

IPtr<IResultat> TServiceNaturePunition::SupprimerTableau(TOpenArray<uint32_t> ATableauNaturesPunition,
                                                         TypeOptionOperationTableau AOption) {
  return SuppressionTableau(ATableauNaturesPunition, AOption);
}
