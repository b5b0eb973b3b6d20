#include "services/timetable/ImplServiceTrv_InfosDemandeRemplacement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInfosDemandeRemplacement, IServiceInfosDemandeRemplacement,
                         DescriptionServiceInfosDemandeRemplacement, cMasqueClientsTrvEtVlm)

TXiInfosDemandeRemplacement& TServiceInfosDemandeRemplacement::Xi() const {
  return *BaseTrv().XiInfosDemandeRemplacement();
}

void TServiceInfosDemandeRemplacement::Creer(uint32_t ANumeroAnnulation, uint32_t ASemaineRemplacement,
                                             uint32_t ANumeroProfesseur, bool AEstProfesseurExclu,
                                             uint32_t ANumeroLettreEnvoyee, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInfosDemandeRemplacement& AInfos) {
    AInfos.NumeroAnnulation = ANumeroAnnulation;
    AInfos.SemaineRemplacement = ASemaineRemplacement;
    AInfos.NumeroProfesseur = ANumeroProfesseur;
    AInfos.EstProfesseurExclu = AEstProfesseurExclu;
    AInfos.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
  });
}

void TServiceInfosDemandeRemplacement::CreerSurModele(TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
                                                      uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInfosDemandeRemplacement);
}

void TServiceInfosDemandeRemplacement::ModifierSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                                                         TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) {
  RemplacementSurModele(Xi(), ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
}

void TServiceInfosDemandeRemplacement::ModifierSinonCreerSurModele(
    uint32_t ANumeroInfosDemandeRemplacement, TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
    uint32_t& ANumeroInfosDemandeRemplacementCree) {
  if (Xi().ArticleExiste(ANumeroInfosDemandeRemplacement)) {
    ModifierSurModele(ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
    ANumeroInfosDemandeRemplacementCree = ANumeroInfosDemandeRemplacement;
  } else {
    CreerSurModele(AInfosDemandeRemplacement, ANumeroInfosDemandeRemplacementCree);
  }
}

IPtr<IResultat> TServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau(
    TOpenArray<uint32_t> ATableauInfosDemandesRemplacement, uint32_t ANumeroLettreEnvoyee,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauInfosDemandesRemplacement,
                          AOption, [&](uint32_t ANumero) { ModifierLettreEnvoyee(ANumero, ANumeroLettreEnvoyee); });
}

void TServiceInfosDemandeRemplacement::Supprimer(uint32_t ANumeroInfosDemandeRemplacement) {
  Suppression(Xi(), ANumeroInfosDemandeRemplacement, Controle::Supprimable);
}

IPtr<IResultat> TServiceInfosDemandeRemplacement::SupprimerTableau(
    TOpenArray<uint32_t> ATableauInfosDemandesRemplacement, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauInfosDemandesRemplacement, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement_Operations.inc"
