#include "domain/VlmGroupe.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Groupe.h"
#include "domain/ServiceTrv_RelationRessourceEleve.h"
#include "domain/VlmService.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_Service.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

namespace {

TXiGroupe* TableGroupes() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiGroupe() : nullptr;
}

}  // namespace

TDynArray<uint32_t> TGroupe::GetTableauEquipePedagogiqueDeGroupe(uint32_t ANumeroGroupe) {
  TypeListeCardinal equipe;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroGroupe == 0) return equipe.VersTableau();
  const auto ajouter = [&](uint32_t AProfesseur) {
    if (!equipe.Contient(AProfesseur)) equipe.Ajouter(AProfesseur);
  };
  const TypeListeCardinal services = base->XiService()->NumerosServicesDeGroupe(ANumeroGroupe, false);
  for (int32_t i = 0; i < services.Count(); ++i)
    for (const uint32_t professeur : TService::GetTableauProfesseursDuService(services.Element(i), true))
      ajouter(professeur);
  const TypeEnsembleCardinal cours = base->XiRelationCoursRessource()->NumerosCoursDeGroupe(ANumeroGroupe);
  for (int32_t i = 0; i < cours.Count(); ++i) {
    const TypeEnsembleCardinal professeurs =
        base->XiRelationCoursRessource()->NumerosProfesseursDeCours(cours.Element(i));
    for (int32_t j = 0; j < professeurs.Count(); ++j) ajouter(professeurs.Element(j));
  }
  return equipe.VersTableau();
}

TypeGenreNotation TGroupe::LeGroupeEstDeGenreNotation(uint32_t ANumero) {
  TypeGroupe groupe;
  TableGroupes()->LireArticle(ANumero, groupe);
  return groupe.GenreNotation;
}

Chaine TGroupe::StrGenreNotation(uint32_t ANumero) { return LibelleGenreNotation(LeGroupeEstDeGenreNotation(ANumero)); }

Chaine TGroupe::StrNomCourant() {
  TypeGroupe groupe;
  return LireCourant(TableGroupes(), groupe) ? groupe.NomVIRAMEL : Chaine();
}

Chaine TGroupe::StrNom(uint32_t ANumeroGroupe) {
  TXiGroupe* groupes = TableGroupes();
  TypeGroupe groupe;
  return groupes != nullptr && ANumeroGroupe != 0 && groupes->TryLireArticle(ANumeroGroupe, groupe) ? groupe.NomVIRAMEL
                                                                                                    : Chaine();
}

bool TGroupe::ParcourirGroupes(const TypeFonctionParcours& AVisiteur) {
  TXiGroupe* groupes = TableGroupes();
  if (groupes == nullptr) return false;
  TGardeCurseur garde(groupes);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeGroupe>(groupes->GestionCourant(), groupes->IndexCreation(),
                                                                [&](const TypeGroupe&) { return AVisiteur(); });
}

void TGroupe::AffecterGenreNotationGroupeCourant(uint32_t& ANombre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeGroupe groupe;
  if (base == nullptr || !LireCourant(base->XiGroupe(), groupe)) return;
  if (groupe.NomVIRAMEL.empty() || groupe.GenreNotation != TypeGenreNotation::Aucun) return;
  const TDateTime debut = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime fin = base->ParametresAnnee()->GetDerniereDate();
  if (ServiceTrv_RelationRessourceEleve::NombreElevesDuGroupeCourant(debut, fin) == 0) return;
  TypeEnsembleCardinal classes;
  VlmOutilsBase::ParcourirElevesDuGroupe(ServiceTrv_RelationRessourceEleve::RappelAjouterClasses(classes, debut, fin),
                                         debut, fin, false);
  if (classes.Count() == 0) return;
  ++ANombre;
  TypeGenreNotation genre = base->XiClasse()->GetGenreNotation(classes.Element(0));
  for (int32_t i = 1; i < classes.Count(); ++i)
    if (base->XiClasse()->GetGenreNotation(classes.Element(i)) != genre) {
      genre = TypeGenreNotation::Multiple;
      break;
    }
  ServiceTrv_Groupe::ModifierGenreNotationGroupeCourant(genre);
}

uint32_t TGroupe::AffecterGenreNotationDesGroupes() {
  uint32_t nombre = 0;
  ParcourirGroupes([&] {
    AffecterGenreNotationGroupeCourant(nombre);
    return false;
  });
  return nombre;
}

bool TGroupe::ParcourirServicesDeGroupeDesClassesDuProfesseurPrincipalCourant(const TypeFonctionParcours& AVisiteur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TypeEnsembleCardinal classes;
  VlmOutilsBase::ParcourirClassesDuProfesseurPrincipalCourant(VlmOutilsBase::AjouterClasseCourante(classes));
  TXiService* services = base->XiService();
  TGardeCurseur garde(services);
  bool reponse = false;
  for (int32_t i = 0; i < classes.Count(); ++i) {
    const TypeListeCardinal parties = services->NumerosServicesDeClasse(classes.Element(i), true);
    for (int32_t j = 0; j < parties.Count(); ++j) {
      if (services->NumeroGroupeDeService(parties.Element(j)) == 0) continue;
      services->GestionCourant()->Acceder(parties.Element(j));
      TGardeCurseur gardeGroupe(base->XiGroupe());
      reponse = AVisiteur();
    }
  }
  return reponse;
}

namespace UtilitaireHistorique {

bool ParcourirHistoriques(const TypeFonctionParcours& AVisiteur, int32_t AAnnee, bool AAvecFils) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiHistorique() == nullptr) return false;
  TXiHistorique* historiques = base->XiHistorique();
  TGardeCurseur garde(historiques);
  const auto visiter = [&](const TypeHistorique& AHistorique) {
    return (AHistorique.EstPere || AAvecFils) && AVisiteur();
  };
  if (AAnnee == -1)
    return OutilsCurseur::ParcourirIndexDepuisPremier<TypeHistorique>(historiques->GestionCourant(),
                                                                      historiques->FIndexCle, visiter);
  TypeHistorique cle{};
  cle.Annee = static_cast<uint32_t>(AAnnee);
  return OutilsCurseur::ParcourirIndexDepuisCle<TypeHistorique>(
      historiques->GestionCourant(), historiques->FIndexCle, cle,
      [&](const TypeHistorique& AHistorique) { return AHistorique.Annee == cle.Annee; }, visiter);
}

TypeFonctionParcours AjouterAnneeHistoriqueCourant(TypeEnsembleCardinal& AEnsemble) {
  return [&AEnsemble] {
    TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
    TypeHistorique historique;
    if (base != nullptr && LireCourant(base->XiHistorique(), historique)) AEnsemble.Ajouter(historique.Annee);
    return false;
  };
}

int32_t NbAnneesHistorique() {
  TypeEnsembleCardinal annees;
  ParcourirHistoriques(AjouterAnneeHistoriqueCourant(annees), -1, false);
  return annees.Count();
}

uint16_t AnneeDeDate(TDateTime ADate) {
  uint16_t annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  return annee;
}

}  // namespace UtilitaireHistorique
