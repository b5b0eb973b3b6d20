// The averages built from a pupil's service averages: his general averages,
// the class and group averages with ranks, the extremes, the wrappers that
// set the selection for one computation, and the evolution since the
// previous period.
#include <cmath>
#include <functional>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_Bulletin.h"
#include "domain/ServiceTrv_CoefficientGeneral.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmDevoir.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmService.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServiceTrv_RelationPeriodeNotationService {

namespace {

TBaseXiTrv* BaseGenerales() { return BaseXiVlm::BaseXiCourante(); }

uint32_t EleveCourantGenerales() {
  TBaseXiTrv* base = BaseGenerales();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiEleve()) : 0;
}

bool SelectionAnnuelle() {
  return VlmPeriodeNotation::Selection().ChoixNotationSelection == TypeChoixNotation::AnneeComplete;
}

// The pupil's averages in the service: the yearly form under the whole-year
// choice, else those of the selection.
// AClasseAnnuelle: the class whose marking kind and period weights the
// yearly form follows (0: the selected kind, weights 1.00).
void MoyennesDEleveDansService(uint32_t AEleve, uint32_t AService, uint32_t AProfesseur, uint32_t AClasse,
                               bool AAvecSousServices, bool AAvecServicesRattaches, TypeNote& ABrute,
                               TypeNote& ANette, uint32_t AClasseAnnuelle) {
  if (SelectionAnnuelle())
    CalculerMoyennesAnnuellesDEleve(AEleve, AService, AProfesseur, AClasseAnnuelle, nullptr, ANette, ABrute);
  else
    CalculerMoyennesServiceDEleve(AEleve, AService, AProfesseur, AClasse, AAvecSousServices, AAvecServicesRattaches,
                                  ABrute, ANette);
}

void AjouterMoyenneGenerale(const TRequetesCalculMoyenne& ACalcul, TypeNote AMoyenne, TypeNote ACoefficient,
                            bool AFacultatifBonus, TypeTableauDeNotes& ATableau) {
  ACalcul.AjouterNote(AMoyenne, ACoefficient, false, AFacultatifBonus, false, ACalcul.BaremeParDefaut(), false,
                      ATableau);
}

// The figures of a resource's pupils: the plain and net averages of the
// whole, then each pupil's number and net average, in the resource's order.
// AFigures is run to compute them when the memo does not hold them.
template <class TCalcul>
std::vector<uint32_t> FiguresDesEleves(uint32_t AGenre, const std::array<uint32_t, 5>& ACle, TCalcul&& AFigures) {
  std::vector<uint32_t> figures;
  if (TMemoMoyennes::Lire(AGenre, ACle, figures)) return figures;
  figures = AFigures();
  TMemoMoyennes::Garder(AGenre, ACle, figures);
  return figures;
}

// The figures of the pupils AEleves (FiguresDesEleves): AMoyennes gives a
// pupil's plain and net averages (entered as optional bonus ones with
// AFacultatif); the whole's plain average is unrounded, its net one is taken
// with the two given arguments of the average.
template <class TMoyennes>
std::vector<uint32_t> FiguresDeLaListe(const TypeEnsembleCardinal& AEleves, bool AFacultatif, TMoyennes&& AMoyennes,
                                       bool AArgumentNette, Type_Arrondi::TypeArrondi AArrondiNette) {
  const TRequetesCalculMoyenne& calcul = *BaseGenerales()->RequetesCalculMoyenne();
  std::vector<uint32_t> resultat{0, 0};
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  for (int32_t i = 0; i < AEleves.Count(); ++i) {
    const uint32_t eleve = AEleves.Element(i);
    TypeNote brute;
    TypeNote nette;
    AMoyennes(eleve, brute, nette);
    AjouterMoyenneGenerale(calcul, brute, cNoteCoefficientNeutre, AFacultatif, brutes);
    AjouterMoyenneGenerale(calcul, nette, cNoteCoefficientNeutre, AFacultatif, nettes);
    resultat.insert(resultat.end(), {eleve, nette});
  }
  resultat[0] = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                       Type_Arrondi::TypeArrondi::PasDArrondi);
  resultat[1] = calcul.CalculerMoyenne(nettes, AArgumentNette, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                       AArrondiNette);
  return resultat;
}

// The pupils' net averages of AFigures into the table, and the pupil's rank
// among them (0 when he is not among them or his average is a special code).
void LireFiguresDesEleves(const std::vector<uint32_t>& AFigures, uint32_t ANumeroEleve,
                          TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                          TypeNote& AMoyenneBrute) {
  const TRequetesCalculMoyenne& calcul = *BaseGenerales()->RequetesCalculMoyenne();
  AMoyenneBrute = static_cast<TypeNote>(AFigures[0]);
  AMoyenneNette = static_cast<TypeNote>(AFigures[1]);
  TypeNote netteEleve = cNoteNonNotee;
  bool eleveVu = false;
  for (size_t i = 2; i + 1 < AFigures.size(); i += 2) {
    const TypeNote nette = static_cast<TypeNote>(AFigures[i + 1]);
    if (AFigures[i] == ANumeroEleve) {
      netteEleve = nette;
      eleveVu = true;
    }
    if (ATableau != nullptr) AjouterMoyenneGenerale(calcul, nette, cNoteCoefficientNeutre, false, *ATableau);
  }
  // 1 + the numeric net averages strictly above the pupil's, 0 when his is a
  // special code: counted in the figures themselves (a table of them, grown
  // five marks at a time, cost seven allocations per five pupils on every
  // call).
  ARang = 0;
  if (eleveVu && Type_Note::EstNoteNumerique(netteEleve)) {
    ARang = 1;
    for (size_t i = 2; i + 1 < AFigures.size(); i += 2) {
      const TypeNote nette = static_cast<TypeNote>(AFigures[i + 1]);
      if (Type_Note::EstNoteNumerique(nette) && nette > netteEleve) ++ARang;
    }
  }
}

// The service averages of a resource's pupils (AClasse: the class, 0 for a
// group; AGenreRessource and ARessource name it for the memo): the plain and
// net averages of each pupil, their averages, the pupil's rank and the
// table.
void MoyennesDesElevesDansService(TypeGenreRessource AGenreRessource, uint32_t ARessource, uint32_t AClasse,
                                  uint32_t ANumeroService, uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                  bool AAvecSousServices, TypeTableauDeNotes* ATableau, uint32_t& ARang,
                                  TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  TBaseXiTrv* base = BaseGenerales();
  const TypeService* service = RecordSiExiste(*base->XiService(), ANumeroService);
  const bool facultatif = service != nullptr && TService::EstServiceFacultatif(*service);
  const std::array<uint32_t, 5> cle{ANumeroService, static_cast<uint32_t>(AGenreRessource), ARessource,
                                    AAvecServicesRattaches ? 1u : 0u, AAvecSousServices ? 1u : 0u};
  const std::vector<uint32_t> figures = FiguresDesEleves(TMemoMoyennes::cFiguresElevesDansService, cle, [&] {
    const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
    TypeEnsembleCardinal eleves;
    if (AGenreRessource == TypeGenreRessource::Classe)
      base->RequetesEleve()->ElevesDeClasse(ARessource, eleves, record.DateDebutNotation, record.DateFinNotation);
    else
      base->RequetesEleve()->ElevesDeRessource(AGenreRessource, ARessource, record.DateDebutNotation,
                                               record.DateFinNotation, 0, eleves);
    const auto moyennes = [&](uint32_t AEleve, TypeNote& ABrute, TypeNote& ANette) {
      MoyennesDEleveDansService(AEleve, ANumeroService, 0, 0, AAvecSousServices, AAvecServicesRattaches, ABrute,
                                ANette, AClasse);
    };
    const TypeSelectionPeriodeNotation selection =
        VlmPeriodeNotation::SelectionPourRequetes(VlmPeriodeNotation::PeriodeNotationCalcul());
    return FiguresDeLaListe(
        eleves, facultatif, moyennes, true,
        base->RequetesServiceNotation()->ArrondiMoyClasseGroupeService(ANumeroService, selection));
  });
  LireFiguresDesEleves(figures, ANumeroEleve, ATableau, ARang, AMoyenneNette, AMoyenneBrute);
}

}  // namespace

// ---------------------------------------------------------------- general averages of a pupil

namespace {

void MoyennesGeneralesDEleveSurServices(uint32_t AEleve, const TypeEnsembleCardinal& AServices,
                                        uint32_t AProfesseur, uint32_t AClasse, TypeNote& ABrute, TypeNote& ANette) {
  ABrute = cNoteNonNotee;
  ANette = cNoteNonNotee;
  TBaseXiTrv* base = BaseGenerales();
  if (base == nullptr || AServices.Count() == 0) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  const uint32_t periode = VlmPeriodeNotation::Selection().NumeroPeriodeSelection;
  const uint32_t jeu = VlmDevoir::JeuCoefficientDeLEleveNumero(AEleve, periode);
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  for (int32_t i = 0; i < AServices.Count(); ++i) {
    const uint32_t numero = AServices.Element(i);
    const TypeService* service = RecordSiExiste(*base->XiService(), numero);
    if (service == nullptr || service->GenreService != GS_Matiere) continue;
    const bool facultatif = TService::EstServiceFacultatif(*service);
    TypeNote brute;
    TypeNote nette;
    MoyennesDEleveDansService(AEleve, numero, AProfesseur, AClasse, true, true, brute, nette, AClasse);
    AjouterMoyenneGenerale(calcul, brute, cNoteCoefficientNeutre, facultatif, brutes);
    const uint32_t coefficient =
        ServiceTrv_CoefficientGeneral::NumeroCoefficientGeneralDuService(numero, 0, jeu, periode);
    const TypeCoefficientGeneral* ligne =
        coefficient != 0 ? RecordSiExiste(*base->XiCoefficientGeneral(), coefficient) : nullptr;
    AjouterMoyenneGenerale(calcul, nette, ligne != nullptr ? ligne->Coefficient : cNoteCoefficientNeutre, facultatif,
                           nettes);
  }
  ABrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                  Type_Arrondi::TypeArrondi::PasDArrondi);
  // Coefficients all 0 would weigh nothing: they count as 1.00 each.
  if (nettes.NombreTotalNotes > 1 && nettes.NombreNotes > 0) {
    uint32_t somme = 0;
    for (int32_t i = 1; i <= nettes.NombreTotalNotes; ++i)
      if (Type_Note::EstNoteNumerique(nettes.Note(i))) somme += nettes.Coefficient(i);
    if (somme == 0)
      for (int32_t i = 1; i <= nettes.NombreTotalNotes; ++i)
        if (Type_Note::EstNoteNumerique(nettes.Note(i))) nettes.SetCoefficient(i, cNoteCoefficientNeutre);
  }
  ANette = calcul.CalculerMoyenne(nettes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                  Type_Arrondi::TypeArrondi::PasDArrondi);
}

// The pupil's subject services over the selection's dates that the selection
// retains and that ACritere keeps (given its number and record).
void ServicesRetenusDEleve(uint32_t AEleve, const std::function<bool(uint32_t, const TypeService&)>& ACritere,
                           TypeEnsembleCardinal& AServices) {
  TBaseXiTrv* base = BaseGenerales();
  const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
  const TypeSelectionPeriodeNotation selection = VlmPeriodeNotation::SelectionPourRequetes(record);
  TypeEnsembleCardinal tous;
  base->RequetesServiceNotation()->ServicesDEleve(AEleve, false, record.DateDebutNotation, record.DateFinNotation,
                                                  tous);
  AServices.Vider();
  for (int32_t i = 0; i < tous.Count(); ++i) {
    const uint32_t numero = tous.Element(i);
    const TypeService* service = RecordSiExiste(*base->XiService(), numero);
    if (service == nullptr || service->GenreService != GS_Matiere) continue;
    if (!ACritere(numero, *service)) continue;
    if (record.ChoixNotation != TypeChoixNotation::TousLesDevoirs &&
        record.ChoixNotation != TypeChoixNotation::AnneeComplete &&
        !base->RequetesServiceNotation()->EstServiceSelectionne(numero, selection))
      continue;
    AServices.Ajouter(numero);
  }
}

// The services of the pupil's general average: not attached to another, in
// the given class when there is one.
void ServicesGenerauxDEleve(uint32_t AEleve, uint32_t AClasse, TypeEnsembleCardinal& AServices) {
  ServicesRetenusDEleve(
      AEleve,
      [&](uint32_t, const TypeService& AService) {
        return AService.IdentServiceRattachement == 0 && (AClasse == 0 || AService.NumeroClasse == AClasse);
      },
      AServices);
}

// The meta-subject selections, for the current service: an autonomous
// subject service whose meta-subject is one of AMetaMatieres and that the
// teacher teaches (0: any). With AEleve, for a pupil who sits a school exam
// the meta-subject is the one his own meta-subject relations give the
// service's subject.
bool ServiceCourantDeMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t AProfesseur, uint32_t AEleve) {
  TBaseXiTrv* base = BaseGenerales();
  const uint32_t numero = OutilsCurseur::NumeroCourant(base->XiService());
  if (!TService::EstServiceMatiereAutonome()) return false;
  if (AProfesseur != 0 && !TService::EstEnseignePar(AProfesseur)) return false;
  const TypeEleve* eleve = AEleve != 0 ? RecordSiExiste(*base->XiEleve(), AEleve) : nullptr;
  if (eleve != nullptr && eleve->NumeroExamenScolaire != 0) {
    const uint32_t matiere = base->XiService()->NumeroMatiereDeService(numero);
    for (int32_t i = 0; i < AMetaMatieres.Count(); ++i)
      if (TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(AMetaMatieres.Element(i), AEleve,
                                                                                       matiere) != 0)
        return true;
    return false;
  }
  return AMetaMatieres.Contient(base->XiService()->NumeroMetaMatiereDeService(numero));
}

void MoyennesGeneralesDEleveDeMetaMatieres(uint32_t AEleve, const TypeEnsembleCardinal& AMetaMatieres,
                                           bool AParRelationsDeLEleve, uint32_t AProfesseur, uint32_t AClasse,
                                           TypeNote& ABrute, TypeNote& ANette) {
  ABrute = cNoteNonNotee;
  ANette = cNoteNonNotee;
  TBaseXiTrv* base = BaseGenerales();
  if (base == nullptr || !base->XiEleve()->ArticleExiste(AEleve)) return;
  TypeEnsembleCardinal services;
  {
    TGardeCurseur garde(base->XiService());
    ServicesRetenusDEleve(
        AEleve,
        [&](uint32_t AService, const TypeService&) {
        base->XiService()->GestionCourant()->Acceder(AService);
          return ServiceCourantDeMetaMatieres(AMetaMatieres, AProfesseur, AParRelationsDeLEleve ? AEleve : 0);
        },
        services);
  }
  MoyennesGeneralesDEleveSurServices(AEleve, services, AProfesseur, AClasse, ABrute, ANette);
}

TypeEnsembleCardinal UneMetaMatiere(uint32_t ANumeroMetaMatiere) {
  TypeEnsembleCardinal ensemble;
  ensemble.Ajouter(ANumeroMetaMatiere);
  return ensemble;
}

}  // namespace

void CalculerMoyennesGeneralesDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                            uint32_t ANumeroClasse, TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette) {
  MoyennesGeneralesDEleveDeMetaMatieres(EleveCourantGenerales(), UneMetaMatiere(ANumeroMetaMatiere), false,
                                        ANumeroProfesseur, ANumeroClasse, AMoyenneBrute, AMoyenneNette);
}

void CalculerMoyennesGeneralesDeMetaMatiereDeLEleve(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                    uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                                    TypeNote& AMoyenneNette) {
  MoyennesGeneralesDEleveDeMetaMatieres(EleveCourantGenerales(), UneMetaMatiere(ANumeroMetaMatiere), true,
                                        ANumeroProfesseur, ANumeroClasse, AMoyenneBrute, AMoyenneNette);
}

void CalculerMoyennesGeneralesDeMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t ANumeroProfesseur,
                                             uint32_t ANumeroClasse, TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette) {
  MoyennesGeneralesDEleveDeMetaMatieres(EleveCourantGenerales(), AMetaMatieres, false, ANumeroProfesseur, ANumeroClasse,
                                        AMoyenneBrute, AMoyenneNette);
}

void CalculerMoyennesGeneralesSurServices(const TypeEnsembleCardinal& AServices, uint32_t ANumeroProfesseur,
                                          uint32_t ANumeroClasse, TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette) {
  MoyennesGeneralesDEleveSurServices(EleveCourantGenerales(), AServices, ANumeroProfesseur, ANumeroClasse,
                                     AMoyenneBrute, AMoyenneNette);
}

void CalculerMoyennesGeneralesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroProfesseur,
                                     TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette) {
  AMoyenneBrute = cNoteNonNotee;
  AMoyenneNette = cNoteNonNotee;
  TBaseXiTrv* base = BaseGenerales();
  if (base == nullptr || !base->XiEleve()->ArticleExiste(ANumeroEleve)) return;
  const std::array<uint32_t, 5> cle{ANumeroEleve, ANumeroClasse, ANumeroProfesseur, 0, 0};
  std::vector<uint32_t> figures;
  if (TMemoMoyennes::Lire(TMemoMoyennes::cFiguresMoyennesGeneralesEleve, cle, figures)) {
    AMoyenneBrute = static_cast<TypeNote>(figures[0]);
    AMoyenneNette = static_cast<TypeNote>(figures[1]);
    return;
  }
  TypeEnsembleCardinal services;
  ServicesGenerauxDEleve(ANumeroEleve, ANumeroClasse, services);
  MoyennesGeneralesDEleveSurServices(ANumeroEleve, services, ANumeroProfesseur, ANumeroClasse, AMoyenneBrute,
                                     AMoyenneNette);
  base->RequetesCalculMoyenne()->Arrondir(
      AMoyenneNette,
      TRelationPeriodeNotationClasse::ArrondiPeriode(ANumeroClasse, VlmPeriodeNotation::Selection().NumeroPeriodeSelection));
  TMemoMoyennes::Garder(TMemoMoyennes::cFiguresMoyennesGeneralesEleve, cle, {AMoyenneBrute, AMoyenneNette});
}

void CalculerMoyennesGenerales(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                               TypeNote& AMoyenneNette) {
  CalculerMoyennesGeneralesDEleve(EleveCourantGenerales(), ANumeroClasse, ANumeroProfesseur, AMoyenneBrute,
                                  AMoyenneNette);
}

// ---------------------------------------------------------------- class and group averages

void CalculerMoyennesClasseService(uint32_t ANumeroService, uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                   TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                   TypeNote& AMoyenneBrute, bool AAvecSousServices) {
  const uint32_t classe = OutilsCurseur::NumeroCourant(BaseGenerales()->XiClasse());
  MoyennesDesElevesDansService(TypeGenreRessource::Classe, classe, classe, ANumeroService, ANumeroEleve,
                               AAvecServicesRattaches, AAvecSousServices, ATableau, ARang, AMoyenneNette,
                               AMoyenneBrute);
}

void CalculerMoyennesGroupeService(uint32_t ANumeroService, uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                   TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                   TypeNote& AMoyenneBrute, bool AAvecSousServices) {
  MoyennesDesElevesDansService(TypeGenreRessource::Groupe, OutilsCurseur::NumeroCourant(BaseGenerales()->XiGroupe()),
                               0, ANumeroService, ANumeroEleve, AAvecServicesRattaches, AAvecSousServices, ATableau,
                               ARang, AMoyenneNette, AMoyenneBrute);
}

void CalculerMoyennesGeneralesClasse(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                     TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                     TypeNote& AMoyenneBrute, bool AAnnuelle) {
  TBaseXiTrv* base = BaseGenerales();
  const std::array<uint32_t, 5> cle{ANumeroClasse, ANumeroProfesseur, AAnnuelle ? 1u : 0u, 0, 0};
  const std::vector<uint32_t> figures = FiguresDesEleves(TMemoMoyennes::cFiguresMoyennesGeneralesClasse, cle, [&] {
    const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
    TypeEnsembleCardinal eleves;
    base->RequetesEleve()->ElevesDeClasse(ANumeroClasse, eleves, record.DateDebutNotation, record.DateFinNotation);
    const auto moyennes = [&](uint32_t AEleve, TypeNote& ABrute, TypeNote& ANette) {
      if (AAnnuelle) {
        TypeNote desBrutes;
        CalculerMoyennesGeneralesAnnuellesDEleve(AEleve, ANumeroProfesseur, ANumeroClasse, nullptr, desBrutes, ANette,
                                                 ABrute);
      } else {
        CalculerMoyennesGeneralesDEleve(AEleve, ANumeroClasse, ANumeroProfesseur, ABrute, ANette);
      }
    };
    return FiguresDeLaListe(eleves, false, moyennes, false, Type_Arrondi::TypeArrondi::PasDArrondi);
  });
  LireFiguresDesEleves(figures, ANumeroEleve, ATableau, ARang, AMoyenneNette, AMoyenneBrute);
}

void CalculerMoyennesGeneralesClasse(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                     uint32_t& ARang, TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute,
                                     bool AAnnuelle) {
  CalculerMoyennesGeneralesClasse(ANumeroClasse, ANumeroProfesseur, ANumeroEleve, nullptr, ARang, AMoyenneNette,
                                  AMoyenneBrute, AAnnuelle);
}

void CalculerMoyennesClasseDeMetaMatieres(const TypeEnsembleCardinal& AMetaMatieres, uint32_t ANumeroProfesseur,
                                          TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  AMoyenneNette = cNoteNonNotee;
  AMoyenneBrute = cNoteNonNotee;
  TBaseXiTrv* base = BaseGenerales();
  if (base == nullptr) return;
  const uint32_t classe = OutilsCurseur::NumeroCourant(base->XiClasse());
  if (classe == 0) return;
  bool avecService = false;
  {
    TGardeCurseur garde(base->XiService());
    const TypeListeCardinal services = base->XiService()->NumerosServicesDeClasse(classe, true);
    for (int32_t i = 0; i < services.Count() && !avecService; ++i)
      avecService = base->XiService()->GestionCourant()->Acceder(services.Element(i)) &&
                    ServiceCourantDeMetaMatieres(AMetaMatieres, ANumeroProfesseur, 0);
  }
  if (!avecService) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
  TypeEnsembleCardinal eleves;
  base->RequetesEleve()->ElevesDeClasse(classe, eleves, record.DateDebutNotation, record.DateFinNotation);
  if (eleves.Count() == 0) return;
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    TypeNote brute;
    TypeNote nette;
    MoyennesGeneralesDEleveDeMetaMatieres(eleves.Element(i), AMetaMatieres, false, ANumeroProfesseur, classe, brute,
                                          nette);
    AjouterMoyenneGenerale(calcul, brute, cNoteCoefficientNeutre, false, brutes);
    AjouterMoyenneGenerale(calcul, nette, cNoteCoefficientNeutre, false, nettes);
  }
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
}

void CalculerMoyennesClasseDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                         TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  CalculerMoyennesClasseDeMetaMatieres(UneMetaMatiere(ANumeroMetaMatiere), ANumeroProfesseur, AMoyenneNette,
                                       AMoyenneBrute);
}

void CalculerMoyennesNiveauDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                         TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  AMoyenneNette = cNoteNonNotee;
  AMoyenneBrute = cNoteNonNotee;
  TBaseXiTrv* base = BaseGenerales();
  if (base == nullptr) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  VlmOutilsBase::ParcourirClassesDuNiveau([&] {
    TypeNote brute;
    TypeNote nette;
    CalculerMoyennesClasseDeMetaMatiere(ANumeroMetaMatiere, ANumeroProfesseur, nette, brute);
    AjouterMoyenneGenerale(calcul, brute, cNoteCoefficientNeutre, false, brutes);
    AjouterMoyenneGenerale(calcul, nette, cNoteCoefficientNeutre, false, nettes);
    return false;
  });
  if (nettes.NombreTotalNotes == 0) return;
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
}

namespace {

// The extremes of the service's pupils, computed.
void ExtremesService(uint32_t ANumeroService, uint32_t ANumeroProfesseur, bool AAvecServicesRattaches,
                     bool AAvecSousServices, TypeNote& AMinBrute, TypeNote& AMaxBrute, TypeNote& AMinNette,
                     TypeNote& AMaxNette) {
  TBaseXiTrv* base = BaseGenerales();
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  const TypeService* service = RecordSiExiste(*base->XiService(), ANumeroService);
  const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
  TRequetesEleve& requetes = *base->RequetesEleve();
  TypeEnsembleCardinal eleves;
  if (service->NumeroGroupe != 0 && service->NumeroClasse != 0)
    requetes.ElevesDeClasseDansGroupe(service->NumeroClasse, service->NumeroGroupe, record.DateDebutNotation,
                                      record.DateFinNotation, eleves);
  else if (service->NumeroGroupe != 0)
    requetes.ElevesDeRessource(TypeGenreRessource::Groupe, service->NumeroGroupe, record.DateDebutNotation,
                               record.DateFinNotation, 0, eleves);
  else
    requetes.ElevesDeClasse(service->NumeroClasse, eleves, record.DateDebutNotation, record.DateFinNotation);
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    TypeNote brute;
    TypeNote nette;
    MoyennesDEleveDansService(eleves.Element(i), ANumeroService, ANumeroProfesseur, 0, AAvecSousServices,
                              AAvecServicesRattaches, brute, nette, service->NumeroClasse);
    AjouterMoyenneGenerale(calcul, brute, 0, false, brutes);
    AjouterMoyenneGenerale(calcul, nette, 0, false, nettes);
  }
  // The lowest of no average at all is -1, and so is a highest of 0 or of
  // no average.
  const auto minimum = [&](const TypeTableauDeNotes& ATableau) {
    const TypeNote note = calcul.NoteLaPlusBasse(ATableau);
    return Type_Note::EstNoteNumerique(note) ? note : cNoteNonNotee;
  };
  const auto maximum = [&](const TypeTableauDeNotes& ATableau) {
    const TypeNote note = calcul.NoteLaPlusHaute(ATableau);
    return Type_Note::EstNoteNumerique(note) && note != 0 ? note : cNoteNonNotee;
  };
  AMinBrute = minimum(brutes);
  AMaxBrute = maximum(brutes);
  AMinNette = minimum(nettes);
  AMaxNette = maximum(nettes);
}

}  // namespace

void CalculerExtremesService(uint32_t ANumeroProfesseur, bool AAvecServicesRattaches, bool AAvecSousServices,
                             TypeNote& AMinBrute, TypeNote& AMaxBrute, TypeNote& AMinNette, TypeNote& AMaxNette) {
  TBaseXiTrv* base = BaseGenerales();
  const uint32_t numero = OutilsCurseur::NumeroCourant(base->XiService());
  AMinBrute = AMaxBrute = AMinNette = AMaxNette = cNoteNonNotee;
  if (RecordSiExiste(*base->XiService(), numero) == nullptr) return;
  const std::array<uint32_t, 5> cle{numero, ANumeroProfesseur, AAvecServicesRattaches ? 1u : 0u,
                                    AAvecSousServices ? 1u : 0u, 0};
  std::vector<uint32_t> figures;
  if (!TMemoMoyennes::Lire(TMemoMoyennes::cFiguresExtremesService, cle, figures)) {
    ExtremesService(numero, ANumeroProfesseur, AAvecServicesRattaches, AAvecSousServices, AMinBrute, AMaxBrute,
                    AMinNette, AMaxNette);
    TMemoMoyennes::Garder(TMemoMoyennes::cFiguresExtremesService, cle, {AMinBrute, AMaxBrute, AMinNette, AMaxNette});
    return;
  }
  AMinBrute = static_cast<TypeNote>(figures[0]);
  AMaxBrute = static_cast<TypeNote>(figures[1]);
  AMinNette = static_cast<TypeNote>(figures[2]);
  AMaxNette = static_cast<TypeNote>(figures[3]);
}

// ---------------------------------------------------------------- wrappers that set the selection

namespace {

// Sets the choice and the period for one computation (0xFF for the choice:
// kept as it is) and rebuilds the record.
void Selectionner(uint8_t AChoix, uint32_t APeriode, bool AAvecPeriode) {
  TypeSelectionNotation& s = VlmPeriodeNotation::Selection();
  if (AChoix != 0xFF) s.ChoixNotationSelection = static_cast<TypeChoixNotation>(AChoix);
  if (AAvecPeriode) s.NumeroPeriodeSelection = APeriode;
  VlmPeriodeNotation::ConstruirePeriodeNotationCalcul(s.PeriodeNotationCalcul);
}

constexpr uint8_t cAnneeComplete = static_cast<uint8_t>(TypeChoixNotation::AnneeComplete);
constexpr uint8_t cNotationParDefaut = static_cast<uint8_t>(TypeChoixNotation::NotationParDefaut);

// Makes the article current for the computation and puts the cursor back.
class TCourantPourCalcul {
 public:
  TCourantPourCalcul(TXiCourant* AXi, uint32_t ANumero) : FGarde(AXi) {
    if (AXi != nullptr && AXi->GestionCourant() != nullptr) AXi->GestionCourant()->Acceder(ANumero);
  }

 private:
  TGardeCurseur FGarde;
};

}  // namespace

void CalculerMoyennesClasseServicePeriode(uint32_t ANumeroService, uint32_t ANumeroPeriode, uint8_t AChoixNotation,
                                          uint32_t ANumeroEleve, TypeTableauDeNotes* ATableau, uint32_t& ARang,
                                          TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  Selectionner(AChoixNotation, ANumeroPeriode, true);
  CalculerMoyennesClasseService(ANumeroService, ANumeroEleve, true, ATableau, ARang, AMoyenneNette, AMoyenneBrute,
                                true);
}

void CalculerMoyennesClasseDeClasseService(uint32_t ANumeroClasse, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                           uint8_t AChoixNotation, uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                           bool AAvecSousServices, TypeTableauDeNotes* ATableau, uint32_t& ARang,
                                           TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiClasse(), ANumeroClasse);
  Selectionner(AChoixNotation, ANumeroPeriode, true);
  CalculerMoyennesClasseService(ANumeroService, ANumeroEleve, AAvecServicesRattaches, ATableau, ARang, AMoyenneNette,
                                AMoyenneBrute, AAvecSousServices);
}

void CalculerMoyennesClasseDeClasseServiceAnnee(uint32_t ANumeroClasse, uint32_t ANumeroService,
                                                uint32_t ANumeroEleve, bool AAvecServicesRattaches,
                                                bool AAvecSousServices, TypeTableauDeNotes* ATableau,
                                                uint32_t& ARang, TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiClasse(), ANumeroClasse);
  Selectionner(cAnneeComplete, 0, false);
  CalculerMoyennesClasseService(ANumeroService, ANumeroEleve, AAvecServicesRattaches, ATableau, ARang, AMoyenneNette,
                                AMoyenneBrute, AAvecSousServices);
}

void CalculerMoyennesGroupeServiceAnnee(uint32_t ANumeroGroupe, uint32_t ANumeroService, uint32_t ANumeroEleve,
                                        bool AAvecServicesRattaches, bool AAvecSousServices,
                                        TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                        TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiGroupe(), ANumeroGroupe);
  Selectionner(cAnneeComplete, 0, false);
  CalculerMoyennesGroupeService(ANumeroService, ANumeroEleve, AAvecServicesRattaches, ATableau, ARang, AMoyenneNette,
                                AMoyenneBrute, AAvecSousServices);
}

void CalculerMoyennesGroupeServicePeriode(uint32_t ANumeroGroupe, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                          uint32_t ANumeroEleve, bool AAvecServicesRattaches, bool AAvecSousServices,
                                          TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                          TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiGroupe(), ANumeroGroupe);
  Selectionner(cNotationParDefaut, ANumeroPeriode, true);
  CalculerMoyennesGroupeService(ANumeroService, ANumeroEleve, AAvecServicesRattaches, ATableau, ARang, AMoyenneNette,
                                AMoyenneBrute, AAvecSousServices);
}

void CalculerMoyennesGeneralesClassePeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode,
                                            uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                            TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                            TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiClasse(), ANumeroClasse);
  Selectionner(cNotationParDefaut, ANumeroPeriode, true);
  CalculerMoyennesGeneralesClasse(ANumeroClasse, ANumeroProfesseur, ANumeroEleve, ATableau, ARang, AMoyenneNette,
                                  AMoyenneBrute, false);
}

void CalculerMoyennesGeneralesClasseAnnee(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve,
                                          TypeTableauDeNotes* ATableau, uint32_t& ARang, TypeNote& AMoyenneNette,
                                          TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiClasse(), ANumeroClasse);
  Selectionner(cAnneeComplete, 0, false);
  CalculerMoyennesGeneralesClasse(ANumeroClasse, ANumeroProfesseur, ANumeroEleve, ATableau, ARang, AMoyenneNette,
                                  AMoyenneBrute, true);
}

void CalculerMoyennesGeneralesClassePeriodeCourte(uint32_t ANumeroClasse, uint32_t ANumeroPeriode,
                                                  uint32_t ANumeroProfesseur, uint32_t ANumeroEleve, uint32_t& ARang,
                                                  TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  Selectionner(0xFF, ANumeroPeriode, true);
  CalculerMoyennesGeneralesClasse(ANumeroClasse, ANumeroProfesseur, ANumeroEleve, ARang, AMoyenneNette, AMoyenneBrute,
                                  false);
}

void CalculerMoyennesGeneralesDeMetaMatiereAnnee(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                 uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                                 TypeNote& AMoyenneNette) {
  VlmPeriodeNotation::TGardeSelection garde;
  Selectionner(cAnneeComplete, 0, false);
  CalculerMoyennesGeneralesDeMetaMatiere(ANumeroMetaMatiere, ANumeroProfesseur, ANumeroClasse, AMoyenneBrute,
                                         AMoyenneNette);
}

void CalculerMoyennesGeneralesDeMetaMatiereDeLEleveAnnee(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                                         uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                                         TypeNote& AMoyenneNette) {
  VlmPeriodeNotation::TGardeSelection garde;
  Selectionner(cAnneeComplete, 0, false);
  CalculerMoyennesGeneralesDeMetaMatiereDeLEleve(ANumeroMetaMatiere, ANumeroProfesseur, ANumeroClasse, AMoyenneBrute,
                                                 AMoyenneNette);
}

void CalculerMoyennesClasseDeMetaMatiereAnnee(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur,
                                              TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  VlmPeriodeNotation::TGardeSelection garde;
  Selectionner(cAnneeComplete, 0, false);
  CalculerMoyennesClasseDeMetaMatiere(ANumeroMetaMatiere, ANumeroProfesseur, AMoyenneNette, AMoyenneBrute);
}

void CalculerMoyennesGeneralesDEleveParPeriode(uint32_t ANumeroEleve, uint32_t ANumeroPeriode, uint32_t ANumeroClasse,
                                               uint32_t ANumeroProfesseur, TypeNote& AMoyenneBrute,
                                               TypeNote& AMoyenneNette) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiEleve(), ANumeroEleve);
  Selectionner(cNotationParDefaut, ANumeroPeriode, true);
  CalculerMoyennesGeneralesDEleve(ANumeroEleve, ANumeroClasse, ANumeroProfesseur, AMoyenneBrute, AMoyenneNette);
}

void CalculerMoyennesServiceDEleveParPeriode(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                             uint8_t AChoixNotation, uint32_t ANumeroProfesseur,
                                             uint32_t ANumeroClasse, TypeNote& AMoyenneBrute,
                                             TypeNote& AMoyenneNette) {
  VlmPeriodeNotation::TGardeSelection garde;
  TCourantPourCalcul courant(BaseGenerales()->XiEleve(), ANumeroEleve);
  Selectionner(AChoixNotation, ANumeroPeriode, true);
  CalculerMoyennesServiceDEleve(ANumeroEleve, ANumeroService, ANumeroProfesseur, ANumeroClasse, true, true,
                                AMoyenneBrute, AMoyenneNette);
}

// ---------------------------------------------------------------- evolution

namespace {

// The appreciation rank whose Evolution a teacher enters by hand.
constexpr uint32_t cRangEvolution = 8;

// The period before the selected one when the selection is trimester 2 or 3
// or semester 2; 0 otherwise (no evolution).
uint32_t PeriodePrecedente() {
  const uint32_t periode = VlmPeriodeNotation::Selection().NumeroPeriodeSelection;
  if (periode == cPeriodeTrimestre2 || periode == cPeriodeTrimestre3 || periode == cPeriodeSemestre2)
    return periode - 1;
  return 0;
}

// Mode 1: the pupil against himself; mode 2: against his class.
uint8_t Evolution(uint8_t AGenre, TypeNote ATolerance, TypeNote AMoyenne, TypeNote APrecedente, TypeNote AClasse,
                  TypeNote AClassePrecedente) {
  using Type_Note::EstNoteNumerique;
  if (AGenre == 1) {
    if (!EstNoteNumerique(AMoyenne) || !EstNoteNumerique(APrecedente)) return 0;
    if (APrecedente > Type_Note::AjouterNotes(AMoyenne, ATolerance)) return 3;
    if (Type_Note::AjouterNotes(APrecedente, ATolerance) < AMoyenne) return 1;
    return 2;
  }
  if (!EstNoteNumerique(AMoyenne) || !EstNoteNumerique(APrecedente) || !EstNoteNumerique(AClasse) ||
      !EstNoteNumerique(AClassePrecedente))
    return 0;
  const double d = (Type_Note::NoteEnReel(APrecedente) - Type_Note::NoteEnReel(AClassePrecedente)) -
                   (Type_Note::NoteEnReel(AMoyenne) - Type_Note::NoteEnReel(AClasse));
  const double t = Type_Note::NoteEnReel(ATolerance);
  if (d > t) return 3;
  if (d < -t) return 1;
  return 2;
}

}  // namespace

uint8_t EvolutionMoyenneGenerale(uint32_t ANumeroClasse, TypeNote AMoyenne, TypeNote AMoyennePrecedente,
                                 TypeNote AMoyenneClasse, uint8_t AGenre) {
  const uint32_t precedente = PeriodePrecedente();
  if (precedente == 0) return 0;
  if (AGenre != 1 && AGenre != 2) {
    TBaseXiTrv* base = BaseGenerales();
    TypeAppreciation appreciation;
    TGardeCurseur garde(base->XiAppreciation());
    if (!AccederAppreciationGenerale(EleveCourantGenerales(), cRangEvolution, ANumeroClasse,
                                     VlmPeriodeNotation::Selection().NumeroPeriodeSelection) ||
        !OutilsCurseur::LireCourant(base->XiAppreciation(), appreciation))
      return 0;
    return static_cast<uint8_t>(appreciation.Evolution);
  }
  const TypeNote tolerance = ServiceTrv_Bulletin::ToleranceEvolution(ANumeroClasse);
  TypeNote classePrecedente = cNoteNonNotee;
  if (AGenre == 2) {
    uint32_t rang;
    TypeNote brute;
    CalculerMoyennesGeneralesClassePeriode(ANumeroClasse, precedente, 0, 0, nullptr, rang, classePrecedente, brute);
  }
  return Evolution(AGenre, tolerance, AMoyenne, AMoyennePrecedente, AMoyenneClasse, classePrecedente);
}

uint8_t EvolutionMoyenneService(uint32_t ANumeroService, uint32_t ANumeroClasse, uint8_t AGenre,
                                TypeNote AMoyenneClasse, TypeNote AMoyenne) {
  const uint32_t precedente = PeriodePrecedente();
  if (precedente == 0 || (AGenre != 1 && AGenre != 2)) return 0;
  const TypeNote tolerance = ServiceTrv_Bulletin::ToleranceEvolution(ANumeroClasse);
  TypeNote brute;
  TypeNote anterieure;
  CalculerMoyennesServiceDEleveParPeriode(EleveCourantGenerales(), ANumeroService, precedente, cNotationParDefaut, 0,
                                          ANumeroClasse, brute, anterieure);
  TypeNote classePrecedente = cNoteNonNotee;
  if (AGenre == 2) {
    uint32_t rang;
    CalculerMoyennesClasseDeClasseService(ANumeroClasse, ANumeroService, precedente, cNotationParDefaut, 0, true, true,
                                          nullptr, rang, classePrecedente, brute);
  }
  return Evolution(AGenre, tolerance, AMoyenne, anterieure, AMoyenneClasse, classePrecedente);
}

uint8_t EvolutionAffichee(uint32_t ANumeroService, uint32_t ANumeroClasse, TypeNote AMoyenneClasse,
                          const TypeEvolutionEleve& AParametre, TypeNote AMoyenne) {
  if (!AParametre.Affiche) return 0;
  const auto mode = static_cast<uint8_t>(AParametre.GenreEvolution);
  if (mode == 1 || mode == 2) return EvolutionMoyenneService(ANumeroService, ANumeroClasse, mode, AMoyenneClasse, AMoyenne);
  if (mode != 0) return 0;
  TBaseXiTrv* base = BaseGenerales();
  TGardeCurseur garde(base->XiAppreciation());
  TypeAppreciation appreciation;
  if (!AccederAppreciationDeService(ANumeroService, EleveCourantGenerales(), cRangEvolution, ANumeroClasse,
                                    VlmPeriodeNotation::Selection().NumeroPeriodeSelection) ||
      !OutilsCurseur::LireCourant(base->XiAppreciation(), appreciation))
    return 0;
  return static_cast<uint8_t>(appreciation.Evolution);
}

// ---------------------------------------------------------------- appreciations

bool AccederAppreciationDeService(uint32_t ANumeroService, uint32_t ANumeroEleve, uint32_t ARang,
                                  uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseGenerales();
  if (base == nullptr) return false;
  const uint32_t numero =
      base->XiAppreciation()->NumeroAppreciation(ANumeroEleve, ANumeroClasse, ANumeroService, ANumeroPeriode, ARang);
  return numero != 0 && base->XiAppreciation()->GestionCourant()->Acceder(numero);
}

bool AccederAppreciation(uint32_t ARang, uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseGenerales();
  return base != nullptr && AccederAppreciationDeService(OutilsCurseur::NumeroCourant(base->XiService()), ANumeroEleve,
                                                         ARang, ANumeroClasse, ANumeroPeriode);
}

bool AccederAppreciationGenerale(uint32_t ANumeroEleve, uint32_t ARang, uint32_t ANumeroClasse,
                                 uint32_t ANumeroPeriode) {
  return AccederAppreciationDeService(0, ANumeroEleve, ARang, ANumeroClasse, ANumeroPeriode);
}

Chaine StrIntituleAppreciation(bool AAvecMarque) {
  TBaseXiTrv* base = BaseGenerales();
  TypeAppreciation appreciation;
  if (base == nullptr || !OutilsCurseur::LireCourant(base->XiAppreciation(), appreciation)) return Chaine();
  return AAvecMarque ? appreciation.Intitule + u"*" : appreciation.Intitule;
}

// ---------------------------------------------------------------- teacher of a service

bool& ProfesseurCourantSansService() {
  thread_local constinit bool professeurCourant = false;
  return professeurCourant;
}

bool EstProfesseurDuServiceOuCourant(uint32_t ANumeroService, uint32_t ANumeroProfesseur) {
  if (ANumeroService == 0) return ProfesseurCourantSansService();
  return TService::EstProfesseurDuServiceNumero(ANumeroService, ANumeroProfesseur);
}

}  // namespace ServiceTrv_RelationPeriodeNotationService
