#include "services/timetable/ImplServiceTrv_PrioriteRessourceGroupeDeSalles.h"

#include <set>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServicePrioriteRessourceGroupeDeSalles, IServicePrioriteRessourceGroupeDeSalles,
                         DescriptionServicePrioriteRessourceGroupeDeSalles, cMasqueClientsTrvEtVlm)

namespace {

// One value per kind of resource.
template <class T>
struct TParGenre {
  T Valeurs[cNbGenresRessource];
  T& operator[](TypeGenreRessource AGenre) { return Valeurs[static_cast<uint8_t>(AGenre)]; }
};
using TEnsemblesParGenre = TParGenre<std::set<uint32_t>>;
using TListesParGenre = TParGenre<std::vector<uint32_t>>;

TypeDomaine ToutesSemaines() {
  TypeDomaine domaine;
  domaine.InclurePlage(1, 52);
  return domaine;
}

bool EstCoursNonPere(TXiCours& ACours, uint32_t ANumero) { return !ACours.EstCoursPere(ANumero); }

// The teachers and classes that take part, within ADomaine, in the
// courses of the room group other than parent courses; a class part
// counts for its class.
void RessourcesUtilisatrices(TBaseXiTrv& ABase, uint32_t AGroupe, const TypeDomaine& ADomaine,
                             TEnsemblesParGenre& AUtilisatrices) {
  using enum TypeGenreRessource;
  TRequetesCoursDeRessource& requetes = *ABase.RequetesCoursDeRessource();
  TXiRelationCoursRessource& relations = *ABase.XiRelationCoursRessource();
  TXiPartieDeClasse& parties = *ABase.XiPartieDeClasse();
  TXiCours& cours = *ABase.XiCours();
  const TypeEnsembleStatutsCours tousStatuts{EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                                             EnseignementAnnule, EnseignementPermanence};
  TypeEnsembleCardinal coursDuGroupe;
  requetes.CoursDeRessource(Salle, AGroupe, tousStatuts, ADomaine, false, coursDuGroupe);
  for (const uint32_t c : coursDuGroupe.VersTableau()) {
    if (!EstCoursNonPere(cours, c)) continue;
    // Seen from the group and its rooms: the classes (the groups'
    // components with them), then the teachers, in the same sets.
    TypeEnsemblesParGenreRessource ressources;
    requetes.RessourcesDeCoursVuesDeRessource(Classe, true, c, Salle, AGroupe, true, false, false, false, ADomaine,
                                              false, ressources);
    requetes.RessourcesDeCoursVuesDeRessource(Professeur, false, c, Salle, AGroupe, true, false, false, false, ADomaine,
                                              true, ressources);
    for (const TypeGenreRessource genre : {Professeur, Classe, PartieDivision}) {
      for (const uint32_t r : ressources[genre].VersTableau()) {
        if (relations.DomaineDeRessourceDansCours(genre, r, c, ADomaine).NombreSemaines() == 0) continue;
        if (genre == PartieDivision)
          AUtilisatrices[Classe].insert(parties.GetNumeroClasse(r));
        else
          AUtilisatrices[genre].insert(r);
      }
    }
  }
}

}  // namespace

TXiPrioriteRessourceGroupeDeSalles& TServicePrioriteRessourceGroupeDeSalles::Xi() const {
  return *BaseTrv().XiPrioriteRessourceGroupeDeSalles();
}

void TServicePrioriteRessourceGroupeDeSalles::Creer(uint32_t ANumeroGroupeDeSalles, uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenreRessource, uint32_t APrioriteRessource,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePrioriteRessourceGroupeDeSalles& APriorite) {
    APriorite.NumeroGroupeDeSalles = ANumeroGroupeDeSalles;
    APriorite.NumeroRessource = ANumeroRessource;
    APriorite.GenreRessource = AGenreRessource;
    APriorite.PrioriteRessource = APrioriteRessource;
  });
}

void TServicePrioriteRessourceGroupeDeSalles::Supprimer(uint32_t ANumeroPrioriteRessourceGroupeDeSalles) {
  Suppression(Xi(), ANumeroPrioriteRessourceGroupeDeSalles, Controle::Existence);
}

IPtr<IResultat> TServicePrioriteRessourceGroupeDeSalles::SupprimerTableau(
    TOpenArray<uint32_t> ATableauPrioriteRessourceGroupeDeSalles, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(),
                          ATableauPrioriteRessourceGroupeDeSalles, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServicePrioriteRessourceGroupeDeSalles::MiseAJourDeGroupeDeSalles(uint32_t ANumeroGroupeDeSalles) {
  using enum TypeGenreRessource;
  const uint32_t g = ANumeroGroupeDeSalles;
  TXiPrioriteRessourceGroupeDeSalles& table = Xi();
  TEnsemblesParGenre utilisatrices;
  RessourcesUtilisatrices(BaseTrv(), g, ToutesSemaines(), utilisatrices);

  // The stored priorities still in use, in the table's (kind, priority)
  // order.
  const TDynArray<uint32_t> priorites = table.NumerosPrioritesDeGroupeDeSalles(g).VersTableau();
  TListesParGenre gardees;
  bool change = false;
  for (const uint32_t p : priorites) {
    TypePrioriteRessourceGroupeDeSalles priorite;
    table.LireArticle(p, priorite);
    if (utilisatrices[priorite.GenreRessource].count(priorite.NumeroRessource) != 0)
      gardees[priorite.GenreRessource].push_back(priorite.NumeroRessource);
    else
      change = true;
  }
  if (!change && gardees[Professeur].size() == utilisatrices[Professeur].size() &&
      gardees[Classe].size() == utilisatrices[Classe].size())
    return;

  // Deleting then recreating in one transaction: a failure halfway would
  // otherwise leave the group with part of its priorities, or none.
  DansTransaction([&] {
    const IPtr<IResultat> suppression = SupprimerTableau(priorites, OOT_ContinuerSiErreur);
    // A priority left in place would be duplicated by the rebuild.
    if (suppression && suppression->EstErreur()) suppression->Lever();
    for (const TypeGenreRessource genre : {Professeur, Classe}) {
      uint32_t rang = 1;
      uint32_t cree = 0;
      for (const uint32_t r : gardees[genre]) {
        Creer(g, r, genre, rang++, cree);
        utilisatrices[genre].erase(r);
      }
      for (const uint32_t r : utilisatrices[genre]) Creer(g, r, genre, rang++, cree);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles_Operations.inc"
