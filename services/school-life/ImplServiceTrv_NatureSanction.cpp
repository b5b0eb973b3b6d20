#include "services/school-life/ImplServiceTrv_NatureSanction.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/school-life/TableTrv_NatureSanction.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceNatureSanction, IServiceNatureSanction, DescriptionServiceNatureSanction,
                                    NatureSanction)

TXiNatureSanction& TServiceNatureSanction::Xi() const { return *BaseTrv().XiNatureSanction(); }

void TServiceNatureSanction::CreerSurModele(TypeNatureSanction& ANatureSanction, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ANatureSanction);
}

void TServiceNatureSanction::Creer(const Chaine& ALibelle, TypeGenreSanction AGenre, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeNatureSanction& ANature) {
    ANature.Libelle = ALibelle;
    ANature.GenreSanction = AGenre;
  });
}

void TServiceNatureSanction::ModifierSurModele(uint32_t ANumeroNatureSanction, TypeNatureSanction& ANatureSanction) {
  RemplacementSurModele(Xi(), ANumeroNatureSanction, ANatureSanction);
}

void TServiceNatureSanction::ModifierLibelle(uint32_t ANumeroNatureSanction, const Chaine& ALibelle) {
  VerifierChangement(ChangementProtege::Libelle, ANumeroNatureSanction);
  ModificationChampSansControle(Xi(), ANumeroNatureSanction, &TypeNatureSanction::Libelle, ALibelle);
}

void TServiceNatureSanction::ModifierLettreType(uint32_t ANumeroNatureSanction, uint32_t ANumeroLettreType) {
  VerifierLettreType(ANumeroLettreType);
  ModificationChampSansControle(Xi(), ANumeroNatureSanction, &TypeNatureSanction::NumeroLettreType, ANumeroLettreType);
}

IPtr<IResultat> TServiceNatureSanction::ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauNatures,
                                                                  uint32_t ANumeroLettreType,
                                                                  TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauNatures, AOption,
                             [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); });
}

void TServiceNatureSanction::ModifierSMSType(uint32_t ANumeroNatureSanction, uint32_t ANumeroSMSType) {
  VerifierSMSType(ANumeroSMSType);
  ModificationChampSansControle(Xi(), ANumeroNatureSanction, &TypeNatureSanction::NumeroSMSType, ANumeroSMSType);
}

IPtr<IResultat> TServiceNatureSanction::ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauNatures,
                                                               uint32_t ANumeroSMSType,
                                                               TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauNatures, AOption,
                             [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); });
}

void TServiceNatureSanction::ModifierGenre(uint32_t ANumeroNatureSanction, TypeGenreSanction AGenreSanction) {
  VerifierChangement(ChangementProtege::Genre, ANumeroNatureSanction);
  ModificationChampSansControle(Xi(), ANumeroNatureSanction, &TypeNatureSanction::GenreSanction, AGenreSanction);
}

void TServiceNatureSanction::Supprimer(uint32_t ANumeroNatureSanction) { SuppressionMembre(ANumeroNatureSanction); }

IPtr<IResultat> TServiceNatureSanction::SupprimerTableau(TOpenArray<uint32_t> ATableauNaturesSanction,
                                                         TypeOptionOperationTableau AOption) {
  return SuppressionTableau(ATableauNaturesSanction, AOption);
}
