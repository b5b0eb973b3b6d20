#include "reports/DonneesGrapheEleve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmPeriodeNotation.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Matiere.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

namespace M = ServiceTrv_RelationPeriodeNotationService;

constexpr double kAucune = std::numeric_limits<double>::quiet_NaN();

// A special code (no mark, absent, exempted...) is no average.
double Moyenne(TypeNote ANote) {
  return Type_Note::EstNoteNumerique(ANote) ? Type_Note::NoteEnReel(ANote) : kAucune;
}

}  // namespace

TDonneesGrapheEleve LireDonneesGrapheEleve(const TSourceImprimableEleveClasse& ASource,
                                           const TOptionsGraphe& AOptions) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) throw Exception(u"Aucune base courante");
  TypeEleve eleve;
  base->XiEleve()->LireArticle(ASource.NumeroEleve, eleve);
  // The averages make rows current and set the marking selection: both are
  // given back whatever happens.
  VlmPeriodeNotation::TGardeSelection selection;
  TGardeCurseur eleves(base->XiEleve());
  TGardeCurseur classes(base->XiClasse());
  TGardeCurseur services(base->XiService());

  TDonneesGrapheEleve donnees;
  donnees.NomEleve = eleve.Prenom + u" " + eleve.Nom;
  donnees.MoyenneGeneraleEleve = donnees.MoyenneGeneraleClasse = kAucune;

  // The span of the period, else the source's dates, else the school year.
  TDateTime debut = ASource.DateDebut;
  TDateTime fin = ASource.DateFin;
  const bool avecPeriode = ASource.NumeroPeriode != 0 && base->XiPeriodeNotation()->ArticleExiste(ASource.NumeroPeriode);
  if (avecPeriode) {
    TypePeriodeNotationCalcul periode;
    VlmPeriodeNotation::RemplirDepuisPeriode(ASource.NumeroPeriode, periode);
    debut = periode.DateDebutNotation;
    fin = periode.DateFinNotation;
    donnees.LibellePeriode = TPeriodeNotation::StrLibelle(ASource.NumeroPeriode);
  } else {
    donnees.LibellePeriode = u"Année";
  }
  if (debut == 0 && fin == 0) {
    debut = base->ParametresAnnee()->GetPremiereDate();
    fin = base->ParametresAnnee()->GetDerniereDate();
  }
  const uint32_t periode = avecPeriode ? ASource.NumeroPeriode : 0;
  const uint32_t classe = base->RequetesEleve()->PremiereClasseDEleve(ASource.NumeroEleve, debut, fin);

  // One selection for every average of the graph: the source's marking
  // choice over its period. A choice that reads a period, without one,
  // reads the whole year.
  TypeChoixNotation choix = static_cast<TypeChoixNotation>(std::min<uint8_t>(ASource.ChoixNotation, 4));
  if (!avecPeriode && (choix == TypeChoixNotation::NotationParDefaut || choix == TypeChoixNotation::ParPeriode))
    choix = TypeChoixNotation::AnneeComplete;
  VlmPeriodeNotation::SelectionnerPeriode(choix, periode);
  // The averages of the class and of the pupil read the current rows.
  base->XiEleve()->GestionCourant()->Acceder(ASource.NumeroEleve);
  if (classe != 0) base->XiClasse()->GestionCourant()->Acceder(classe);

  TypeEnsembleCardinal numeros;
  base->RequetesServiceNotation()->ServicesDEleve(ASource.NumeroEleve, false, debut, fin, numeros);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    TypeService service;
    if (!base->XiService()->TryLireArticle(numero, service)) continue;
    // One bar or axis per subject service; sub-subjects count in their
    // parent's average.
    if (service.GenreService != GS_Matiere) continue;
    if (!service.Visible && !AOptions.AvecServicesNonAffiches) continue;
    TMatiereGraphe matiere;
    matiere.Libelle = base->RequetesMatiere()->LibelleMatiere(service.NumeroMatiere);
    matiere.Couleur = base->RequetesMatiere()->CouleurMatiere(service.NumeroMatiere);
    matiere.OrdreRegroupement = service.OrdreRegroupement;
    matiere.OrdreDansRegroupement = service.OrdreDansRegroupement;
    matiere.NumeroService = numero;
    TypeNote brute = cNoteIndefinie;
    TypeNote nette = cNoteIndefinie;
    M::CalculerMoyennesServiceDEleve(ASource.NumeroEleve, numero, 0, classe, true, true, brute, nette);
    matiere.MoyenneEleve = Moyenne(nette);
    matiere.MoyenneClasse = kAucune;
    if (AOptions.AvecMoyenneClasse) {
      uint32_t rang = 0;
      brute = nette = cNoteIndefinie;
      M::CalculerMoyennesClasseService(numero, 0, true, nullptr, rang, nette, brute, true);
      matiere.MoyenneClasse = Moyenne(nette);
    }
    donnees.Matieres.push_back(matiere);
  }
  OrdonnerMatieres(donnees.Matieres, AOptions.OrdreMatieres);

  if (AOptions.AvecMoyenneGeneraleEleve) {
    TypeNote brute = cNoteIndefinie;
    TypeNote nette = cNoteIndefinie;
    M::CalculerMoyennesGeneralesDEleve(ASource.NumeroEleve, classe, 0, brute, nette);
    donnees.MoyenneGeneraleEleve = Moyenne(nette);
  }
  if (AOptions.AvecMoyenneGeneraleClasse && classe != 0) {
    TypeNote brute = cNoteIndefinie;
    TypeNote nette = cNoteIndefinie;
    uint32_t rang = 0;
    M::CalculerMoyennesGeneralesClasse(classe, 0, 0, nullptr, rang, nette, brute, false);
    donnees.MoyenneGeneraleClasse = Moyenne(nette);
  }
  return donnees;
}

void OrdonnerMatieres(std::vector<TMatiereGraphe>& AMatieres, TypeOrdreMatieresGraphe AOrdre) {
  if (AOrdre == TypeOrdreMatieresGraphe::Alphabetique) {
    std::stable_sort(AMatieres.begin(), AMatieres.end(), [](const TMatiereGraphe& A, const TMatiereGraphe& B) {
      const int comparaison = AnsiCompareText(A.Libelle, B.Libelle);
      return comparaison != 0 ? comparaison < 0 : A.NumeroService < B.NumeroService;
    });
    return;
  }
  std::stable_sort(AMatieres.begin(), AMatieres.end(), [](const TMatiereGraphe& A, const TMatiereGraphe& B) {
    if (A.OrdreRegroupement != B.OrdreRegroupement) return A.OrdreRegroupement < B.OrdreRegroupement;
    if (A.OrdreDansRegroupement != B.OrdreDansRegroupement) return A.OrdreDansRegroupement < B.OrdreDansRegroupement;
    return A.NumeroService < B.NumeroService;
  });
}
