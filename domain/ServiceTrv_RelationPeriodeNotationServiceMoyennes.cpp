// The averages of one pupil in one teaching service, for the selection in
// force and over the year.
#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/TXiMoyenneSousMatiere.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmPeriodeNotation.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/teaching/TableTrv_Devoir.h"
#include "tables/teaching/TableTrv_NoteDEleve.h"
#include "tables/teaching/TableTrv_PeriodeNotation.h"
#include "tables/teaching/TableTrv_RelationDevoirService.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationService.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_Groupe.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/teaching/TableTrv_Service.h"

namespace ServiceTrv_RelationPeriodeNotationService {

namespace {

TBaseXiTrv* BaseMoyennes() { return BaseXiVlm::BaseXiCourante(); }

uint32_t EleveCourantMoyennes() {
  TBaseXiTrv* base = BaseMoyennes();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiEleve()) : 0;
}

// The services examined for a service: itself, its sub-subject services, the
// subject services attached to it and theirs, ascending and each once.
std::vector<uint32_t> ServicesDuCalcul(uint32_t ANumeroService, bool AAvecSousServices, bool AAvecServicesRattaches) {
  TXiService& services = *BaseMoyennes()->XiService();
  std::vector<uint32_t> resultat{ANumeroService};
  const auto ajouterSousServices = [&](uint32_t AService) {
    if (!AAvecSousServices) return;
    TypeListeCardinal sous;
    VlmOutilsBase::ListeSousServices(AService, sous);
    for (int32_t i = 0; i < sous.Count(); ++i) resultat.push_back(sous.Element(i));
  };
  ajouterSousServices(ANumeroService);
  if (AAvecServicesRattaches) {
    const TypeListeCardinal rattaches = services.NumerosServicesRattaches(ANumeroService);
    for (int32_t i = 0; i < rattaches.Count(); ++i) {
      const TypeService* rattache = RecordSiExiste(services, rattaches.Element(i));
      if (rattache == nullptr || rattache->GenreService != GS_Matiere) continue;
      resultat.push_back(rattaches.Element(i));
      ajouterSousServices(rattaches.Element(i));
    }
  }
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

void AjouterMoyenne(const TRequetesCalculMoyenne& ACalcul, TypeNote AMoyenne, TypeNote ACoefficient,
                    TypeTableauDeNotes& ATableau, bool AFacultatifBonus = false) {
  ACalcul.AjouterNote(AMoyenne, ACoefficient, false, AFacultatifBonus, false, ACalcul.BaremeParDefaut(), false,
                      ATableau);
}

}  // namespace

void AjouterNoteDuDevoir(uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t ANumeroClasse,
                         bool AUniquementNotesSupA10, TypeTableauDeNotes& ALigne) {
  TBaseXiTrv* base = BaseMoyennes();
  const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), ANumeroDevoir);
  if (devoir == nullptr) return;
  // The conditions are a conjunction: the cheap lookups come first. Most of
  // a service's assignments belong to other periods: their links say so
  // before any lookup of the pupil's.
  if (!VlmPeriodeNotation::DevoirDansLaPeriodeRetenue(ANumeroDevoir, *devoir)) return;
  const TypeNoteDEleve* note =
      RecordSiExiste(*base->XiNoteDEleve(), base->XiNoteDEleve()->NumeroNote(ANumeroDevoir, ANumeroEleve));
  if (note == nullptr) return;
  TRequetesEleve& eleves = *base->RequetesEleve();
  const uint32_t classe =
      ANumeroClasse != 0 ? ANumeroClasse : eleves.ClasseDEleveALaDate(ANumeroEleve, devoir->DateDevoir);
  if (classe == 0 || !eleves.EstEleveDeClasseALaDate(ANumeroEleve, classe, devoir->DateDevoir)) return;
  if (!VlmPeriodeNotation::DevoirRetenu(ANumeroDevoir, &classe, devoir->DateDevoir)) return;
  const bool facultatif = devoir->Facultatif;
  base->RequetesCalculMoyenne()->AjouterNote(note->Note, devoir->Coefficient, facultatif && !devoir->Bonus,
                                             facultatif && devoir->Bonus, AUniquementNotesSupA10, devoir->Bareme,
                                             devoir->RamenerSur20, ALigne);
}

void AjouterNotesDuService(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroClasse,
                           bool AUniquementNotesSupA10, TypeTableauDeNotes& ALigne,
                           TypeEnsembleCardinal& AServicesVus) {
  TBaseXiTrv* base = BaseMoyennes();
  const TypeService* service = RecordSiExiste(*base->XiService(), ANumeroService);
  if (service == nullptr) return;
  if (service->NumeroClasse == 0) {
    const TypeListeCardinal fils = base->XiService()->NumerosServicesFils(ANumeroService);
    for (int32_t i = 0; i < fils.Count(); ++i)
      if (fils.Element(i) != ANumeroService)
        AjouterNotesDuService(ANumeroEleve, fils.Element(i), ANumeroClasse, AUniquementNotesSupA10, ALigne, AServicesVus);
    return;
  }
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeService(ANumeroService);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien == nullptr || AServicesVus.Contient(lien->NumeroDevoir)) continue;
    AServicesVus.Ajouter(lien->NumeroDevoir);
    AjouterNoteDuDevoir(ANumeroEleve, lien->NumeroDevoir, ANumeroClasse, AUniquementNotesSupA10, ALigne);
  }
}

void CalculerMoyennesServiceDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                   uint32_t ANumeroClasse, bool AAvecSousServices, bool AAvecServicesRattaches,
                                   TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette) {
  AMoyenneBrute = cNoteNonNotee;
  AMoyenneNette = cNoteNonNotee;
  TBaseXiTrv* base = BaseMoyennes();
  if (base == nullptr) return;
  const TypeService* service = RecordSiExiste(*base->XiService(), ANumeroService);
  if (service == nullptr) return;
  const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
  TRequetesServiceNotation& notation = *base->RequetesServiceNotation();
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  const TypeSelectionPeriodeNotation selection = VlmPeriodeNotation::SelectionPourRequetes(record);
  const auto suit = [&](uint32_t AService) {
    return notation.EstEleveDuService(ANumeroEleve, AService, ANumeroClasse, record.DateDebutNotation,
                                      record.DateFinNotation);
  };
  if (!suit(ANumeroService)) return;
  const Type_Arrondi::TypeArrondi arrondi = notation.ArrondiService(ANumeroService, selection);

  // One row per (subject, sub-subject, group, teacher); an assignment linked
  // to several services of the computation counts once.
  TXiMoyenneSousMatiere lignes;
  TypeEnsembleCardinal devoirsVus;
  for (const uint32_t numero : ServicesDuCalcul(ANumeroService, AAvecSousServices, AAvecServicesRattaches)) {
    const TypeService* s = RecordSiExiste(*base->XiService(), numero);
    if (s == nullptr || (ANumeroProfesseur != 0 && s->NumeroProfesseur != ANumeroProfesseur)) continue;
    TypeMoyenneSousMatiere cle{};
    if (s->GenreService == GS_Matiere) {
      cle.NumeroMatiere = s->NumeroMatiere;
    } else {
      cle.NumeroMatiere = base->XiService()->NumeroMatiereDeService(base->XiService()->NumeroServicePere(numero));
      cle.NumeroSousMatiere = s->NumeroMatiere;
    }
    cle.NumeroGroupe = s->NumeroGroupe;
    cle.NumeroProfesseur = s->NumeroProfesseur;
    TypeMoyenneSousMatiere* ligne = lignes.Chercher(cle);
    if (ligne == nullptr) {
      cle.MoyenneParSousMatiere = MoyenneParSousMatiereDuService(numero);
      cle.UniquementNotesSupA10 = notation.UniquementNotesSupA10Service(numero, selection);
      cle.Coefficient = notation.CoefficientService(numero, selection);
      cle.CoefficientNoteHaute = notation.CoefficientNoteHauteService(numero, selection);
      cle.CoefficientNoteBasse = notation.CoefficientNoteBasseService(numero, selection);
      cle.Arrondi = notation.ArrondiService(numero, selection);
      ligne = lignes.Creer(cle);
    }
    if (suit(numero))
      AjouterNotesDuService(ANumeroEleve, numero, ANumeroClasse, ligne->UniquementNotesSupA10, ligne->Notes,
                            devoirsVus);
  }

  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  for (TypeMoyenneSousMatiere& ligne : lignes.Lignes()) {
    if (!ligne.MoyenneParSousMatiere) {
      calcul.ExtraireNotes(ligne.Notes, brutes, true, false, false, false, false);
      calcul.ExtraireNotes(ligne.Notes, nettes, true, false, false, false, false);
      continue;
    }
    ligne.MoyenneBrute =
        calcul.CalculerMoyenne(ligne.Notes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                               Type_Arrondi::TypeArrondi::PasDArrondi);
    ligne.MoyenneNette = calcul.CalculerMoyenne(ligne.Notes, true, ligne.CoefficientNoteHaute,
                                                ligne.CoefficientNoteBasse, ligne.Arrondi);
    AjouterMoyenne(calcul, ligne.MoyenneBrute, cNoteCoefficientNeutre, brutes);
    AjouterMoyenne(calcul, ligne.MoyenneNette, ligne.Coefficient, nettes);
  }

  // The service's own high and low coefficients weigh its ordinary marks
  // when it is not averaged by sub-subject.
  TypeNote coefficientHaut = cNoteCoefficientNeutre;
  TypeNote coefficientBas = cNoteCoefficientNeutre;
  if (service->GenreService == GS_Matiere && !MoyenneParSousMatiereDuService(ANumeroService)) {
    coefficientHaut = notation.CoefficientNoteHauteService(ANumeroService, selection);
    coefficientBas = notation.CoefficientNoteBasseService(ANumeroService, selection);
  }
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, true, coefficientHaut, coefficientBas, arrondi);
  if (service->GenreService == GS_Matiere && service->IdentServiceRattachement == 0 &&
      record.ChoixNotation != TypeChoixNotation::TousLesDevoirs) {
    const TypeNote bonus = notation.BonusDEleve(ANumeroEleve, ANumeroService, record.NumeroPeriodeNotation, false);
    if (bonus != 0) AMoyenneNette = calcul.AppliquerPoints(AMoyenneNette, bonus);
  }
}

void CalculerMoyennesService(uint32_t ANumeroService, uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                             bool AAvecSousServices, bool AAvecServicesRattaches, TypeNote& AMoyenneBrute,
                             TypeNote& AMoyenneNette) {
  CalculerMoyennesServiceDEleve(EleveCourantMoyennes(), ANumeroService, ANumeroProfesseur, ANumeroClasse, AAvecSousServices,
                                AAvecServicesRattaches, AMoyenneBrute, AMoyenneNette);
}

namespace {

// The marking kind of the yearly computations: the class's when it is
// readable, else the selected one.
TypeGenreNotation GenreAnnuel(uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseMoyennes();
  if (base->XiClasse()->ArticleExiste(ANumeroClasse)) return base->XiClasse()->GetGenreNotation(ANumeroClasse);
  return VlmPeriodeNotation::Selection().GenreNotationSelection;
}

// Runs ACalcul for each period of the kind (trimesters or semesters, the
// stored choice of the selected kind set to 2, 3, 4), or once over the whole
// year; ACalcul receives the period and the weight it enters with.
template <class TCalcul>
void ParcourirPeriodesDeLAnnee(uint32_t ANumeroClasse, TCalcul&& ACalcul) {
  TBaseXiTrv* base = BaseMoyennes();
  TXiPeriodeNotation& periodes = *base->XiPeriodeNotation();
  VlmPeriodeNotation::TGardeSelection garde(true);
  TypeSelectionNotation& selection = VlmPeriodeNotation::Selection();
  selection.ChoixNotationSelection = TypeChoixNotation::NotationParDefaut;
  const TypeGenreNotation genre = GenreAnnuel(ANumeroClasse);
  std::vector<TypeGenrePeriodeNotation> liste;
  if (genre == TypeGenreNotation::Trimestrielle) liste = {pnTrimestre1, pnTrimestre2, pnTrimestre3};
  if (genre == TypeGenreNotation::Semestrielle) liste = {pnSemestre1, pnSemestre2};
  if (liste.empty()) {
    selection.ChoixNotationSelection = TypeChoixNotation::AnneeComplete;
    selection.NumeroPeriodeSelection = periodes.NumeroPeriodePredefinie(pnAnnuelle);
    VlmPeriodeNotation::ConstruirePeriodeNotationCalcul(selection.PeriodeNotationCalcul);
    ACalcul(selection.NumeroPeriodeSelection, cNoteCoefficientNeutre, true);
    return;
  }
  for (size_t i = 0; i < liste.size(); ++i) {
    VlmPeriodeNotation::SetChoixParNotation(selection.GenreNotationSelection, static_cast<uint32_t>(i + 2));
    selection.NumeroPeriodeSelection = periodes.NumeroPeriodePredefinie(liste[i]);
    VlmPeriodeNotation::ConstruirePeriodeNotationCalcul(selection.PeriodeNotationCalcul);
    ACalcul(selection.NumeroPeriodeSelection,
            TRelationPeriodeNotationClasse::CoefficientPeriode(ANumeroClasse, selection.NumeroPeriodeSelection),
            false);
  }
}

}  // namespace

void CalculerMoyennesAnnuellesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                     uint32_t ANumeroClasse, TypeTableauDeNotes* ATableauMoyennes,
                                     TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  TBaseXiTrv* base = BaseMoyennes();
  AMoyenneNette = cNoteNonNotee;
  AMoyenneBrute = cNoteNonNotee;
  if (base == nullptr || !base->XiEleve()->ArticleExiste(ANumeroEleve)) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  ParcourirPeriodesDeLAnnee(ANumeroClasse, [&](uint32_t, TypeNote ACoefficient, bool) {
    TypeNote brute;
    TypeNote nette;
    CalculerMoyennesServiceDEleve(ANumeroEleve, ANumeroService, ANumeroProfesseur, ANumeroClasse, true, true, brute,
                                  nette);
    AjouterMoyenne(calcul, brute, ACoefficient, brutes);
    AjouterMoyenne(calcul, nette, ACoefficient, nettes);
  });
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         base->RequetesServiceNotation()->ArrondiDuService(ANumeroService));
  if (ATableauMoyennes != nullptr) {
    ATableauMoyennes->Reinitialiser();
    TypeTableauDeNotes::Copier(nettes, *ATableauMoyennes);
  }
}

void CalculerMoyennesAnnuelles(uint32_t ANumeroService, uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                               TypeTableauDeNotes* ATableauMoyennes, TypeNote& AMoyenneNette,
                               TypeNote& AMoyenneBrute) {
  CalculerMoyennesAnnuellesDEleve(EleveCourantMoyennes(), ANumeroService, ANumeroProfesseur, ANumeroClasse, ATableauMoyennes,
                                  AMoyenneNette, AMoyenneBrute);
}

void CalculerMoyennesGeneralesAnnuellesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
                                              uint32_t ANumeroClasse, TypeTableauDeNotes* ATableauMoyennes,
                                              TypeNote& AMoyenneDesBrutes, TypeNote& AMoyenneNette,
                                              TypeNote& AMoyenneBrute) {
  TBaseXiTrv* base = BaseMoyennes();
  AMoyenneDesBrutes = cNoteNonNotee;
  AMoyenneNette = cNoteNonNotee;
  AMoyenneBrute = cNoteNonNotee;
  if (base == nullptr || !base->XiEleve()->ArticleExiste(ANumeroEleve)) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  TypeTableauDeNotes desBrutes;
  ParcourirPeriodesDeLAnnee(ANumeroClasse, [&](uint32_t APeriode, TypeNote ACoefficient, bool AAnneeEntiere) {
    TypeNote brute;
    TypeNote nette;
    CalculerMoyennesGeneralesDEleve(ANumeroEleve, ANumeroClasse, ANumeroProfesseur, brute, nette);
    if (!AAnneeEntiere)
      calcul.Arrondir(nette, TRelationPeriodeNotationClasse::ArrondiPeriode(ANumeroClasse, APeriode));
    AjouterMoyenne(calcul, brute, ACoefficient, brutes);
    AjouterMoyenne(calcul, nette, ACoefficient, nettes);
    AjouterMoyenne(calcul, brute, ACoefficient, desBrutes);
  });
  const Type_Arrondi::TypeArrondi arrondi = TRelationPeriodeNotationClasse::ArrondiPeriode(ANumeroClasse, 0);
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre, arrondi);
  AMoyenneDesBrutes =
      calcul.CalculerMoyenne(desBrutes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre, arrondi);
  if (ATableauMoyennes != nullptr) {
    ATableauMoyennes->Reinitialiser();
    TypeTableauDeNotes::Copier(nettes, *ATableauMoyennes);
  }
}

void CalculerMoyennesGeneralesAnnuelles(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                        TypeTableauDeNotes* ATableauMoyennes, TypeNote& AMoyenneDesBrutes,
                                        TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  CalculerMoyennesGeneralesAnnuellesDEleve(EleveCourantMoyennes(), ANumeroProfesseur, ANumeroClasse, ATableauMoyennes,
                                           AMoyenneDesBrutes, AMoyenneNette, AMoyenneBrute);
}

}  // namespace ServiceTrv_RelationPeriodeNotationService
