#include "domain/ServiceTrv_RelationRessourceEleve.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmRappels.h"
#include "domain/VlmSituation.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

using ServiceVlm_RelationRessourceEleve::ServiceRelationRessourceEleve;

namespace {

// Adds each membership of the list to the deletions, with the reason.
void AjouterRelations(TSuppressionsApresChargement& ASuppressions, const TypeListeCardinal& ARelations,
                      const TResourceString& ARaison) {
  for (int32_t i = 0; i < ARelations.Count(); ++i) ASuppressions.Ajouter(ARelations.Element(i), LoadResString(ARaison));
}

}  // namespace

namespace ServiceTrv_RelationRessourceEleve {

// ------------------------------------------------------------ wrappers

bool ModifierDateDebutTableau(TOpenArray<uint32_t> ATableau, TDateTime ADateDebut) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceRelationRessourceEleve,
      u"ServiceTrv_RelationRessourceEleve.ModifierDateDebutTableau", ATableau,
      [&](IServiceRelationRessourceEleve& S) {
        return S.ModifierDateDebutTableau(ATableau, ADateDebut, OOT_ContinuerSiErreur);
      });
}

bool ModifierDateFinTableau(TOpenArray<uint32_t> ATableau, TDateTime ADateFin) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceRelationRessourceEleve,
      u"ServiceTrv_RelationRessourceEleve.ModifierDateFinTableau", ATableau,
      [&](IServiceRelationRessourceEleve& S) {
        return S.ModifierDateFinTableau(ATableau, ADateFin, OOT_ContinuerSiErreur);
      });
}

bool SupprimerTableau(TOpenArray<uint32_t> ATableau, bool AGestionParEleve, bool ASupprimerLiensAuto,
                      bool AGestionEleveDelegue) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceRelationRessourceEleve,
      u"ServiceTrv_RelationRessourceEleve.SupprimerTableau", ATableau, [&](IServiceRelationRessourceEleve& S) {
        return S.SupprimerTableau(ATableau, AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue,
                                  OOT_ContinuerSiErreur);
      });
}

// ------------------------------------------------------------ after a load

void TraitementApresChargementBase() {
  if (VlmSituation::BaseCouranteEnConversion()) CorrigerRelationsGroupes();
}

void CorrigerRelationsGroupes() {
  SupprimerRelationsGroupesInvalides();
  BornerRelationsGroupesALAnnee();
}

int32_t SupprimerRelationsGroupesInvalides() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationRessourceEleve() == nullptr) return 0;
  TXiRelationRessourceEleve* relations = base->XiRelationRessourceEleve();
  TSuppressionsApresChargement suppressions(relations, rsDomaineJournalAppartenance);
  // Without a reserved group its memberships would be those of group 0,
  // gathered next.
  const uint32_t groupeVide = base->XiGroupe() != nullptr ? base->XiGroupe()->NumeroGroupeVide() : 0;
  if (groupeVide != 0)
    AjouterRelations(suppressions, relations->GetRelationsDeRessource(groupeVide, TypeGenreRessource::Groupe),
                     rsDomaineRaisonGroupeProtege);
  AjouterRelations(suppressions, relations->GetRelationsDeRessource(0, TypeGenreRessource::Groupe),
                   rsDomaineRaisonGroupeAbsent);
  AjouterRelations(suppressions, relations->GetRelationsDeGenreDEleve(TypeGenreRessource::Groupe, 0),
                   rsDomaineRaisonEleveAbsent);
  if (suppressions.EstVide()) return 0;
  SupprimerTableau(suppressions.Numeros(), false, false, false);
  suppressions.Journaliser();
  return static_cast<int32_t>(suppressions.Numeros().size());
}

int32_t BornerRelationsGroupesALAnnee() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationRessourceEleve() == nullptr || base->ParametresAnnee() == nullptr) return 0;
  TXiRelationRessourceEleve* relations = base->XiRelationRessourceEleve();
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime derniere = base->ParametresAnnee()->GetDerniereDate();
  const TypeListeCardinal avant = relations->GetRelationsDeGenreSurPeriode(TypeGenreRessource::Groupe, 0, premiere - 1);
  ModifierDateDebutTableau(avant.VersTableau(), premiere);
  const TypeListeCardinal apres =
      relations->GetRelationsDeGenreSurPeriode(TypeGenreRessource::Groupe, derniere + 1, CDateFinOuverte);
  ModifierDateFinTableau(apres.VersTableau(), derniere);
  // Read after the two changes: a membership that lay wholly outside the
  // year now starts after its end.
  TSuppressionsApresChargement suppressions(relations, rsDomaineJournalAppartenance);
  AjouterRelations(suppressions, relations->GetRelationsIncoherentes(TypeGenreRessource::Groupe),
                   rsDomaineRaisonDebutApresFin);
  if (!suppressions.EstVide()) {
    SupprimerTableau(suppressions.Numeros(), false, false, false);
    suppressions.Journaliser();
  }
  return avant.Count() + apres.Count() + static_cast<int32_t>(suppressions.Numeros().size());
}

// ------------------------------------------------------------ helpers

void ClassesDeLEleveCourantSurPeriode(TypeEnsembleCardinal& AEnsemble, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiEleve() == nullptr) return;
  VlmOutilsBase::ParcourirClassesDeLEleve(OutilsCurseur::NumeroCourant(base->XiEleve()),
                                          VlmOutilsBase::AjouterClasseCourante(AEnsemble), false, ADateDebut,
                                          ADateFin);
}

TypeFonctionParcours RappelAjouterClasses(TypeEnsembleCardinal& AEnsemble, TDateTime ADateDebut, TDateTime ADateFin) {
  return [&AEnsemble, ADateDebut, ADateFin] {
    ClassesDeLEleveCourantSurPeriode(AEnsemble, ADateDebut, ADateFin);
    return false;
  };
}

int32_t NombreElevesDuGroupeCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  int32_t nombre = 0;
  VlmOutilsBase::ParcourirElevesDuGroupe(VlmRappels::Compter(nombre), ADateDebut, ADateFin, false);
  return nombre;
}

void ElevesDuGroupeCourant(TCardinalDynArray& ATableau, TDateTime ADateDebut, TDateTime ADateFin) {
  TypeEnsembleCardinal eleves;
  VlmOutilsBase::ParcourirElevesDuGroupe(RappelAjouterEleve(eleves), ADateDebut, ADateFin, false);
  ATableau = eleves.VersTableau();
}

TypeFonctionParcours RappelAjouterEleve(TypeEnsembleCardinal& AEnsemble) {
  return [&AEnsemble] {
    TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
    if (base != nullptr) AEnsemble.Ajouter(OutilsCurseur::NumeroCourant(base->XiEleve()));
    return false;
  };
}

}  // namespace ServiceTrv_RelationRessourceEleve
