// The computations over absences of VlmAbsenceEleve.h: walks, places of
// course missed, report-card half-days, criteria, the display of the current
// absence and the corrections after a load.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/OutilsAbsences.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesAbsences.h"
#include "domain/ServiceTrv_AbsenceEleve.h"
#include "domain/ServiceTrv_SuiviAbsenceRetard.h"
#include "domain/VlmAbsenceEleve.h"
#include "domain/VlmCours.h"
#include "domain/VlmDispense.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmMotifAbsenceEleve.h"
#include "domain/VlmSituation.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_AbsenceEleve.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Substituts.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "storage/bases/OutilsCorrectionsVlm.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

using OutilsCurseur::NumeroCourant;

namespace {

constexpr uint32_t cOuverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
constexpr uint32_t cSemaineMaxCours = 55;

uint32_t FinRequete(TBaseXiTrv& ABase, uint32_t AAbsence) {
  return ABase.RequetesAbsenceEleve()->PlaceFinAbsence(AAbsence);
}

uint32_t AbsenceCouranteDurees(TBaseXiTrv& ABase) { return NumeroCourant(ABase.XiAbsenceEleve()); }

// The query's end of a row as it would stand in the table: the counts work
// on copies of the row narrowed to a range or a half-day, never on the
// stored row (a page that reads must not write, and the published base
// refuses writes).
uint32_t FinDeLigne(TBaseXiTrv& ABase, const TypeAbsenceEleve& ALigne) {
  return ABase.RequetesAbsenceEleve()->PlaceFinEnregistrement(ALigne);
}

// The absence's row narrowed to [max(PlaceDebut, APlaceDebut), min(query
// end, APlaceFin)]: an open absence runs to now, as in its whole count.
TypeAbsenceEleve LigneBornee(TBaseXiTrv& ABase, const TypeAbsenceEleve& ALigne, uint32_t APlaceDebut,
                             uint32_t APlaceFin) {
  TypeAbsenceEleve ligne = ALigne;
  ligne.PlaceDebut = std::max(ALigne.PlaceDebut, APlaceDebut);
  ligne.PlaceFin = std::min(FinDeLigne(ABase, ALigne), APlaceFin);
  return ligne;
}

bool PourChaqueAbsenceDe(TBaseXiTrv& ABase, const std::vector<uint32_t>& ANumeros,
                         const TypeFonctionParcours& ARoutine) {
  return OutilsAbsences::PourChaque(ABase.XiAbsenceEleve(), ANumeros, ARoutine);
}

std::vector<uint32_t> AbsencesDEleveDurees(TBaseXiTrv& ABase, uint32_t AEleve) {
  const TypeListeCardinal liste = ABase.XiAbsenceEleve()->NumerosAbsencesDEleve(AEleve);
  std::vector<uint32_t> numeros;
  numeros.reserve(size_t(liste.Count()));
  for (int32_t i = 0; i < liste.Count(); ++i) numeros.push_back(liste.Element(i));
  return numeros;
}

// The classes then the groups of the pupil on the date.
std::vector<uint32_t> CoursDesRessourcesDuJour(TBaseXiTrv& ABase, uint32_t AEleve, TDateTime ADate) {
  std::vector<uint32_t> cours;
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::Groupe}) {
    const TypeEnsembleCardinal ressources =
        ABase.XiRelationRessourceEleve()->GetRessourcesDEleveSurPeriode(genre, AEleve, ADate, ADate);
    for (int32_t i = 0; i < ressources.Count(); ++i) {
      const TypeEnsembleCardinal liste = genre == TypeGenreRessource::Classe
                                             ? ABase.XiRelationCoursRessource()->NumerosCoursDeClasse(ressources.Element(i))
                                             : ABase.XiRelationCoursRessource()->NumerosCoursDeGroupe(ressources.Element(i));
      for (int32_t k = 0; k < liste.Count(); ++k) cours.push_back(liste.Element(k));
    }
  }
  return cours;
}

void JournaliserFermeture(uint32_t AIdent, uint32_t APlace) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(
      u"Base", LoadResString(I_JournalEvenements_RS_PrioriteInfo), LoadResString(rsAbsenceFermetureApresChargement),
      Format(LoadResString(rsAbsenceLigneFermeture), {static_cast<int64_t>(AIdent), static_cast<int64_t>(APlace)}), 1);
}

bool AccepteParFiltre(uint8_t AFiltre, bool AValeur) { return AValeur ? (AFiltre & 1) != 0 : (AFiltre & 2) != 0; }

bool AccepteParReponses(const TypeRecevabilite& AReponses, bool AValeur) {
  return AReponses.Contient(AValeur ? OUI : NON);
}

}  // namespace

// ------------------------------------------------------------------ TAbsence

bool TAbsence::AbsenceDansCritereExtraction(uint32_t ANumero, TypeCritereAbsence& ACritere) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  if (!AbsenceSurPeriode(ANumero, ACritere.PeriodeNotation)) return false;
  TypeAbsenceEleve absence{};
  base.XiAbsenceEleve()->LireArticle(ANumero, absence);
  if (!ACritere.QueCriterePeriode) {
    if (ACritere.RechercheMotif && !ACritere.ListeMotif.Contient(absence.NumeroMotif)) return false;
    if (ACritere.AvecDuree && !VlmAbsenceEleve::DureeSuperieureAuMinimum(ANumero, ACritere.PeriodeNotation,
                                                                           ACritere.DureeMinAbs, ACritere.ChoixUnite))
      return false;
    if (!AccepteParReponses(ACritere.Recevabilite, absence.MotifRecevable) ||
        !AccepteParReponses(ACritere.EstMotifSante, absence.CauseSante) ||
        !AccepteParReponses(ACritere.EstHorsEtab, absence.HorsEtablissement))
      return false;
    if (ACritere.AvecMinEnvoi &&
        ServiceTrv_SuiviAbsenceRetard::NombreLettresEnvoyees(GAR_Absence, ANumero, false) < ACritere.NbMinEnvoi)
      return false;
    if (ACritere.AvecReponse && ServiceTrv_SuiviAbsenceRetard::AbsenceAUneReponse(ANumero)) return false;
  }
  if (!AccepteParReponses(ACritere.RA, absence.Reglee)) return false;
  if (ACritere.EnvoiUrgent &&
      (absence.DateEcheance == 0 || std::trunc(Now()) < std::trunc(absence.DateEcheance)))
    return false;
  return true;
}

int32_t TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                      TDateTime ADateFin) {
  TypeCritereAbsence critere;
  critere.PeriodeNotation = TypeDatePeriode{ADateDebut, ADateFin};
  const TypeRecevabilite toutes{OUI, NON};
  critere.Recevabilite = toutes;
  critere.RA = toutes;
  critere.EstMotifSante = toutes;
  critere.EstHorsEtab = toutes;
  // Over the places of the span, from the first of its first day to the
  // last of its last day. An open absence runs to now: one that has not
  // begun by then (its real end before its start) meets no place and is
  // counted nowhere, as the pages that list the absences leave it out.
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TRequetesPlaces* places = base.RequetesPlaces();
  const uint32_t premiere = places->PlaceDeDate(std::trunc(ADateDebut));
  const uint32_t derniere = places->PlaceDeDate(std::trunc(ADateFin) + 1) - 1;
  const TypeListeCardinal absences = ListeAbsencesDEleve(ANumeroEleve, ADateDebut, ADateFin);
  int32_t nombre = 0;
  for (int32_t i = 0; i < absences.Count(); ++i) {
    const uint32_t numero = absences.Element(i);
    TypeAbsenceEleve absence{};
    if (!base.XiAbsenceEleve()->TryLireArticle(numero, absence) ||
        std::max(absence.PlaceDebut, premiere) > std::min(derniere, FinRequete(base, numero)))
      continue;
    if (AbsenceDansCritereExtraction(numero, critere)) ++nombre;
  }
  return nombre;
}

namespace VlmAbsenceEleve {

// -------------------------------------------------------------------- walks

bool PourChaqueAbsence(const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiAbsenceEleve* absences = base.XiAbsenceEleve();
  std::vector<uint32_t> numeros;
  for (uint32_t n = 1; n <= absences->PlusGrandNumero(); ++n)
    if (absences->ArticleExiste(n)) numeros.push_back(n);
  return PourChaqueAbsenceDe(base, numeros, ARoutine);
}

bool PourChaqueAbsenceDeLEleveCourant(const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return PourChaqueAbsenceDe(base, AbsencesDEleveDurees(base, NumeroCourant(base.XiEleve())), ARoutine);
}

bool PourChaqueAbsenceDeLEleveCourantEntre(const TypeFonctionParcours& ARoutine, uint32_t APlaceDebut,
                                           uint32_t APlaceFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return PourChaqueAbsenceDeLEleveCourant([&] {
    const uint32_t numero = AbsenceCouranteDurees(base);
    const TypeAbsenceEleve& absence = base.XiAbsenceEleve()->GestionCourant()->Contenu;
    if (std::max(absence.PlaceDebut, APlaceDebut) > std::min(APlaceFin, FinRequete(base, numero))) return false;
    return ARoutine();
  });
}

namespace {

// The half-days of the row ALigne of the absence ANumero, each as a copy of
// the row narrowed to it.
bool PourChaqueDemiJourneeDeLigne(TBaseXiTrv& ABase, uint32_t ANumero, const TypeAbsenceEleve& ALigne,
                                  const TypeFonctionDemiJournee& ARoutine) {
  TRequetesPlaces* places = ABase.RequetesPlaces();
  const bool ouverte = ALigne.PlaceFin == cOuverte;
  // An open absence is bounded by the query's end: its stored end would let
  // the narrowing run on to the last place there is.
  const uint32_t borne = ouverte ? FinDeLigne(ABase, ALigne) : ALigne.PlaceFin;
  TypeAbsenceEleve ligne = ALigne;
  ligne.PlaceFin = ouverte ? borne : std::min(ALigne.PlaceFin, places->DernierePlaceDemiJournee(ALigne.PlaceDebut));
  bool resultat = false;
  while (!resultat && ligne.PlaceDebut <= ligne.PlaceFin) {
    if (places->EstPlaceOuvree(ligne.PlaceDebut)) resultat = ARoutine(ligne);
    // The routine may have deleted the absence.
    if (ligne.PlaceFin == cOuverte || !ABase.XiAbsenceEleve()->ArticleExiste(ANumero)) break;
    ligne.PlaceDebut = ligne.PlaceFin + 1;
    ligne.PlaceFin = std::min(borne, places->DernierePlaceDemiJournee(ligne.PlaceDebut));
  }
  return resultat;
}

}  // namespace

bool PourChaqueDemiJourneeDeLAbsenceCourante(const TypeFonctionDemiJournee& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t numero = AbsenceCouranteDurees(base);
  TypeAbsenceEleve ligne{};
  if (!base.XiAbsenceEleve()->TryLireArticle(numero, ligne)) return false;
  return PourChaqueDemiJourneeDeLigne(base, numero, ligne, ARoutine);
}

// -------------------------------------------------------- the current pupil

bool EleveCourantAbsentEntre(uint32_t APlaceDebut, uint32_t APlaceFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  for (uint32_t numero : AbsencesDEleveDurees(base, NumeroCourant(base.XiEleve()))) {
    TypeAbsenceEleve absence{};
    if (base.XiAbsenceEleve()->TryLireArticle(numero, absence) &&
        std::max(absence.PlaceDebut, APlaceDebut) <= std::min(APlaceFin, FinRequete(base, numero)))
      return true;
  }
  return false;
}

uint32_t DerniereAbsenceDeLEleveCourant() {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const std::vector<uint32_t> numeros = AbsencesDEleveDurees(base, NumeroCourant(base.XiEleve()));
  return numeros.empty() ? 0 : numeros.back();
}

bool AccederAbsenceOuverteDeLEleveCourant() {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  for (uint32_t numero : AbsencesDEleveDurees(base, NumeroCourant(base.XiEleve()))) {
    TypeAbsenceEleve absence{};
    if (base.XiAbsenceEleve()->TryLireArticle(numero, absence) && absence.PlaceFin == cOuverte)
      return base.XiAbsenceEleve()->GestionCourant()->Acceder(numero);
  }
  base.XiAbsenceEleve()->GestionCourant()->Acceder(0);
  return false;
}

bool EleveAbsentAuCoursPrecedent(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur, uint32_t ANumeroCours,
                                 uint32_t ASemaine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TGardeCurseur gardeCours(base.XiCours());
  TGardeCurseur gardeEleves(base.XiEleve());
  TGardeCurseur gardeProfesseurs(base.XiProfesseur());
  TGardeCurseur gardeMatieres(base.XiMatiere());
  if (!base.XiCours()->GestionCourant()->Acceder(ANumeroCours)) return false;
  base.XiMatiere()->GestionCourant()->Acceder(base.XiCours()->GestionCourant()->Contenu.NumeroMatiere);
  base.XiEleve()->GestionCourant()->Acceder(ANumeroEleve);
  base.XiProfesseur()->GestionCourant()->Acceder(ANumeroProfesseur);
  uint32_t semaine = ASemaine;
  const uint32_t precedent = VlmCours::CoursPrecedentDuProfesseur(semaine);
  TypeCours cours{};
  if (precedent == 0 || !base.XiCours()->TryLireArticle(precedent, cours)) return false;
  TRequetesPlaces* places = base.RequetesPlaces();
  return EleveCourantAbsentEntre(places->PlaceDeSemaine(cours.Place, int32_t(semaine)),
                                 places->PlaceDeSemaine(cours.Place + cours.Duree - 1, int32_t(semaine)));
}

// ------------------------------------------------------------ places missed

namespace {

// The places of course the row ALigne misses (CalculerDureeAbsenceCourante).
void CalculerDureeDeLigne(TBaseXiTrv& ABase, const TypeAbsenceEleve& ALigne, TypeParametresCalculDuree& AParametres) {
  AParametres.PlaceDebut = ALigne.PlaceDebut;
  AParametres.PlaceFin = FinDeLigne(ABase, ALigne);
  AParametres.Duree = 0;
  AParametres.TablePlaces.Vider();
  AParametres.AvecSuperposition = false;
  if (AParametres.PlaceFin < AParametres.PlaceDebut) return;
  TRequetesPlaces* places = ABase.RequetesPlaces();
  const uint32_t parSemaine = OutilsAbsences::PlacesParJour(ABase) * 7;
  uint32_t joursOuverts = 0;
  for (Boolean ouvert : ABase.ParametresGrille()->GetJoursOuvres())
    if (ouvert) ++joursOuverts;
  const uint32_t ouvertesParSemaine = joursOuverts * OutilsAbsences::PlacesParJour(ABase);
  const uint32_t premiereSemaine = AParametres.PlaceDebut / parSemaine + 1;
  const uint32_t derniereSemaine = std::min(AParametres.PlaceFin / parSemaine + 1, cSemaineMaxCours);
  TGardeCurseur gardeEleves(ABase.XiEleve());
  TGardeCurseur gardeCours(ABase.XiCours());
  ABase.XiEleve()->GestionCourant()->Acceder(ALigne.NumeroEleve);
  std::vector<uint32_t> rencontrees;
  for (uint32_t numeroCours :
       CoursDesRessourcesDuJour(ABase, ALigne.NumeroEleve, places->DateDePlace(ALigne.PlaceDebut))) {
    if (!ABase.XiCours()->GestionCourant()->Acceder(numeroCours)) continue;
    const TypeCours cours = ABase.XiCours()->GestionCourant()->Contenu;
    // Week by week, the ALigne places that fall on one of the course's
    // open places of the week: the same places as walking the ALigne place
    // by place, without visiting the places no course holds.
    for (uint32_t semaine = premiereSemaine; semaine <= derniereSemaine; ++semaine) {
      if (!cours.DomaineCours.Contient(semaine)) continue;
      rencontrees.clear();
      for (uint32_t t = 0; t < cours.Duree && cours.Place + t < ouvertesParSemaine; ++t) {
        const uint32_t a = places->PlaceDeSemaine(cours.Place + t, int32_t(semaine));
        if (a >= AParametres.PlaceDebut && a <= AParametres.PlaceFin) rencontrees.push_back(a);
      }
      if (rencontrees.empty()) continue;
      if (OutilsAbsences::CoursModifieDansSemaine(ABase, numeroCours, semaine) ||
          !places->EstPlaceOuvree(places->PlaceDeSemaine(cours.Place, int32_t(semaine))) ||
          VlmDispense::EleveCourantDispenseDuCoursCourant(semaine))
        continue;
      for (uint32_t a : rencontrees) {
        if (AParametres.TablePlaces.Contient(a)) {
          AParametres.AvecSuperposition = true;
        } else {
          ++AParametres.Duree;
          AParametres.TablePlaces.Ajouter(a);
        }
      }
    }
  }
}

}  // namespace

void CalculerDureeAbsenceCourante(TypeParametresCalculDuree& AParametres) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeAbsenceEleve absence{};
  base.XiAbsenceEleve()->LireArticle(AbsenceCouranteDurees(base), absence);
  CalculerDureeDeLigne(base, absence, AParametres);
}

uint32_t DureeAbsenceCouranteEnPlaces() {
  TypeParametresCalculDuree parametres;
  CalculerDureeAbsenceCourante(parametres);
  return parametres.Duree;
}

uint32_t DureeAbsenceEnPlaces(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  if (ANumero == 0 || !base.XiAbsenceEleve()->ArticleExiste(ANumero)) return 0;
  TGardeCurseur garde(base.XiAbsenceEleve());
  base.XiAbsenceEleve()->GestionCourant()->Acceder(ANumero);
  return DureeAbsenceCouranteEnPlaces();
}

uint32_t DureeAbsenceCouranteEnPlacesEntre(uint32_t APlaceDebut, uint32_t APlaceFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeAbsenceEleve absence{};
  if (!base.XiAbsenceEleve()->TryLireArticle(AbsenceCouranteDurees(base), absence)) return 0;
  // An open absence runs to now, as the whole count takes it: the courses
  // of the range after now are not missed yet.
  const TypeAbsenceEleve ligne = LigneBornee(base, absence, APlaceDebut, APlaceFin);
  if (ligne.PlaceDebut > ligne.PlaceFin) return 0;
  TypeParametresCalculDuree parametres;
  CalculerDureeDeLigne(base, ligne, parametres);
  return parametres.Duree;
}

namespace {

// The places per subject of the row ALigne of the absence ANumero
// (PlacesParMatiereDeLAbsenceCourante); all 0 without a row.
void PlacesParMatiereDeLigne(TBaseXiTrv& ABase, uint32_t ANumero, const TypeAbsenceEleve* ALigne,
                             TDynArray<uint32_t>& ATableau) {
  TXiMatiere* matieres = ABase.XiMatiere();
  ATableau = TDynArray<uint32_t>(int32_t(matieres->NbArticles()));
  std::fill(ATableau.Modifiable(), ATableau.Modifiable() + ATableau.Length(), 0u);
  // The rank of each subject in the label order.
  std::vector<int32_t> rangs(matieres->PlusGrandNumero() + 1, 0);
  {
    TGardeCurseur garde(matieres);
    int32_t rang = 0;
    OutilsCurseur::ParcourirIndexDepuisPremier<TypeMatiere>(matieres->GestionCourant(), matieres->FIndexLibelleCode,
                                                            [&](const TypeMatiere&) {
                                                              rangs[NumeroCourant(matieres)] = ++rang;
                                                              return false;
                                                            });
  }
  TRequetesPlaces* places = ABase.RequetesPlaces();
  const uint32_t parSemaine = OutilsAbsences::PlacesParJour(ABase) * 7;
  if (ALigne == nullptr) return;
  PourChaqueDemiJourneeDeLigne(ABase, ANumero, *ALigne, [&](const TypeAbsenceEleve& demiJournee) {
    const uint32_t semaine = demiJournee.PlaceDebut / parSemaine + 1;
    const uint32_t s = demiJournee.PlaceDebut % parSemaine;
    const uint32_t e = FinDeLigne(ABase, demiJournee) % parSemaine;
    for (uint32_t numeroCours :
         CoursDesRessourcesDuJour(ABase, demiJournee.NumeroEleve, places->DateDePlace(demiJournee.PlaceDebut))) {
      TypeCours cours{};
      if (!ABase.XiCours()->TryLireArticle(numeroCours, cours)) continue;
      const uint32_t c = places->PlaceCalendaireDansSemaine(cours.Place);
      const uint32_t derniere = c + cours.Duree - 1;
      if (c > e || derniere < s) continue;
      const uint32_t matiere = cours.StatutCours == EnseignementPermanence ? 1 : cours.NumeroMatiere;
      if (matiere == 0 || matiere >= rangs.size() || rangs[matiere] == 0) continue;
      if (semaine > cSemaineMaxCours || !cours.DomaineCours.Contient(semaine) ||
          OutilsAbsences::CoursModifieDansSemaine(ABase, numeroCours, semaine))
        continue;
      const uint32_t chevauchement =
          c < s ? std::min(e, derniere) - s + 1 : derniere > e ? e - c + 1 : cours.Duree;
      const int32_t case_ = rangs[matiere] - 1;
      if (case_ < ATableau.Length()) ATableau.Modifiable()[case_] += chevauchement;
    }
    return false;
  });
}

}  // namespace

void PlacesParMatiereDeLAbsenceCourante(TDynArray<uint32_t>& ATableau) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t numero = AbsenceCouranteDurees(base);
  TypeAbsenceEleve absence{};
  const bool lue = base.XiAbsenceEleve()->TryLireArticle(numero, absence);
  PlacesParMatiereDeLigne(base, numero, lue ? &absence : nullptr, ATableau);
}

void PlacesParMatiereDeLAbsenceCouranteEntre(TDynArray<uint32_t>& ATableau, uint32_t APlaceDebut,
                                             uint32_t APlaceFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t numero = AbsenceCouranteDurees(base);
  TypeAbsenceEleve absence{};
  if (!base.XiAbsenceEleve()->TryLireArticle(numero, absence)) return;
  // An open absence runs to now, as in the whole count.
  const TypeAbsenceEleve ligne = LigneBornee(base, absence, APlaceDebut, APlaceFin);
  PlacesParMatiereDeLigne(base, numero, &ligne, ATableau);
}

uint32_t PlacesDeCoursManqueesDeLEleveCourant(uint32_t APlaceDebut, uint32_t APlaceFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  uint32_t total = 0;
  PourChaqueAbsenceDeLEleveCourant([&] {
    if (!VlmMotifAbsenceEleve::MotifEstDispense(base.XiAbsenceEleve()->GestionCourant()->Contenu.NumeroMotif))
      total += DureeAbsenceCouranteEnPlacesEntre(APlaceDebut, APlaceFin);
    return false;
  });
  return total;
}

uint32_t NombrePlacesTravailleesEntre(uint32_t APlaceDebut, uint32_t APlaceFin) {
  if (APlaceDebut > APlaceFin) return 0;
  TRequetesPlaces* places = OutilsAbsences::BaseCourante().RequetesPlaces();
  uint32_t nombre = 0;
  for (uint32_t p = APlaceDebut;; ++p) {
    if (places->EstPlaceOuvree(p)) ++nombre;
    if (p == APlaceFin) break;
  }
  return nombre;
}

// ---------------------------------------------------- report-card half-days

int32_t DemiJourneesBulletinCouranteEntre(uint32_t APlaceDebut, uint32_t APlaceFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t numero = AbsenceCouranteDurees(base);
  TypeAbsenceEleve absence{};
  if (!base.XiAbsenceEleve()->TryLireArticle(numero, absence)) return 0;
  TRequetesAbsenceEleve* requetes = base.RequetesAbsenceEleve();
  const int32_t b = absence.DemiJourneesBulletin;
  const uint32_t f = FinRequete(base, numero);
  const uint32_t debut = std::max(absence.PlaceDebut, APlaceDebut);
  const uint32_t fin = std::min(APlaceFin, f);
  if (debut > fin) return 0;
  const int32_t brutes = 100 * requetes->NombreDemiJourneesAbsence(numero);
  if (APlaceDebut <= absence.PlaceDebut && APlaceFin >= f) {
    if (b != brutes) return b;
    if (PrecedenteFinitDansLaDemiJournee(false)) return std::max(0, b - 100);
    return b;
  }
  if (b == brutes) return 100 * requetes->NombreDemiJourneesEntre(numero, APlaceDebut, APlaceFin);
  // The computed count is in hundredths already.
  if (b == requetes->CentiemesDemiJourneesAbsence(numero))
    return requetes->CentiemesDemiJourneesEntre(numero, APlaceDebut, APlaceFin);
  const uint32_t travailleesAbsence = NombrePlacesTravailleesEntre(absence.PlaceDebut, f);
  // An absence without a worked place has nothing to share.
  if (travailleesAbsence == 0) return 0;
  return int32_t(std::nearbyint(double(NombrePlacesTravailleesEntre(debut, fin)) * b / travailleesAbsence));
}

int32_t DemiJourneesBulletinEntre(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  if (ANumero == 0 || !base.XiAbsenceEleve()->ArticleExiste(ANumero)) return 0;
  TGardeCurseur garde(base.XiAbsenceEleve());
  base.XiAbsenceEleve()->GestionCourant()->Acceder(ANumero);
  return DemiJourneesBulletinCouranteEntre(APlaceDebut, APlaceFin);
}

bool PrecedenteFinitDansLaDemiJournee(bool AParLaFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t numero = AbsenceCouranteDurees(base);
  TypeAbsenceEleve absence{};
  if (!base.XiAbsenceEleve()->TryLireArticle(numero, absence)) return false;
  TRequetesPlaces* places = base.RequetesPlaces();
  const uint32_t h = places->PremierePlaceDemiJournee(AParLaFin ? absence.PlaceFin : absence.PlaceDebut);
  const std::vector<uint32_t> numeros = AbsencesDEleveDurees(base, absence.NumeroEleve);
  const auto position = std::find(numeros.begin(), numeros.end(), numero);
  if (position == numeros.end() || position == numeros.begin()) return false;
  TypeAbsenceEleve precedente{};
  if (!base.XiAbsenceEleve()->TryLireArticle(*(position - 1), precedente)) return false;
  const uint32_t finPrecedente = FinRequete(base, *(position - 1));
  return finPrecedente >= h && finPrecedente <= places->DernierePlaceDemiJournee(h) &&
         !VlmMotifAbsenceEleve::MotifEstDispense(precedente.NumeroMotif);
}

float DemiJourneesBulletinDeLEleveCourant(uint32_t APlaceDebut, uint32_t APlaceFin, uint8_t AReglement,
                                          uint8_t ARecevabilite, const TypeEnsembleCardinal* AMotifs) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  int64_t somme = 0;
  PourChaqueAbsenceDeLEleveCourant([&] {
    const TypeAbsenceEleve& absence = base.XiAbsenceEleve()->GestionCourant()->Contenu;
    if (AccepteParFiltre(ARecevabilite, absence.MotifRecevable) && AccepteParFiltre(AReglement, absence.Reglee) &&
        (AMotifs == nullptr || AMotifs->Contient(absence.NumeroMotif)))
      somme += DemiJourneesBulletinCouranteEntre(APlaceDebut, APlaceFin);
    return false;
  });
  return float(somme) / 100;
}

// ------------------------------------------------------------------ criteria

bool DureeSuperieureAuMinimum(uint32_t ANumero, TypeDatePeriode& APeriode, uint32_t AMinimum,
                              TypeChoixComptabilisation AUnite) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TRequetesPlaces* places = base.RequetesPlaces();
  const uint32_t p1 = places->PlaceDeDate(APeriode.Debut);
  const uint32_t p2 = places->PlaceDeDate(APeriode.Fin);
  switch (AUnite) {
    case HeuresDeCours:
      return uint64_t(AMinimum) * base.ParametresGrille()->GetPlacesParSequence() < DureeAbsenceEnPlaces(ANumero);
    case DemiJBrutes:
      return int64_t(AMinimum) < base.RequetesAbsenceEleve()->NombreDemiJourneesEntre(ANumero, p1, p2);
    case DemiJCalculees:
      return 100 * int64_t(AMinimum) < base.RequetesAbsenceEleve()->CentiemesDemiJourneesEntre(ANumero, p1, p2);
    case DemiJBulletin:
      return 100 * int64_t(AMinimum) < DemiJourneesBulletinEntre(ANumero, p1, p2);
  }
  return false;
}

// ------------------------------------------------------------------ display

Chaine StrHeureDebutCourante() {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeAbsenceEleve absence{};
  OutilsCurseur::LireCourant(base.XiAbsenceEleve(), absence);
  return base.ParametresLibelle()->GetLibelleHoraire(absence.PlaceDebut % OutilsAbsences::PlacesParJour(base));
}

Chaine StrHeureFinCourante() {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return OutilsAbsences::LibelleFinDePlace(base, FinRequete(base, AbsenceCouranteDurees(base)));
}

Chaine StrDateFinLongueCourante() {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return FormatDateTime(u"dd/mm/yyyy",
                        base.RequetesPlaces()->DateDePlace(FinRequete(base, AbsenceCouranteDurees(base))));
}

Chaine StrDatesEtHeuresCourante(bool ACourt) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t numero = AbsenceCouranteDurees(base);
  TypeAbsenceEleve absence{};
  OutilsCurseur::LireCourant(base.XiAbsenceEleve(), absence);
  const Chaine d1 = base.RequetesVisuAbsenceEleve()->DateDebutAbsence(numero);
  const Chaine d2 = StrDateFinLongueCourante();
  const Chaine h1 = StrHeureDebutCourante();
  const Chaine h2 = StrHeureFinCourante();
  const Chaine a = LoadResString(rsAbsenceA);
  if (d1 != d2) {
    Chaine texte = ACourt ? d1 : LoadResString(rsAbsenceDu) + u" " + d1;
    texte += u" " + a + u" " + h1;
    if (absence.PlaceFin != cOuverte) texte += u" " + LoadResString(rsAbsenceAu) + u" " + d2 + u" " + a + u" " + h2;
    return texte;
  }
  const Chaine debut = ACourt ? d1 : LoadResString(rsAbsenceLe) + u" " + d1;
  return debut + u" " + LoadResString(rsAbsenceDe) + u" " + h1 + u" " + a + u" " + h2;
}

// ---------------------------------------------------------------- after load

void CorrigerAbsencesApresChargement(const TypeVersion& AVersion) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiAbsenceEleve* absences = base.XiAbsenceEleve();
  TRequetesPlaces* places = base.RequetesPlaces();
  // 1. Open absences closed at the end of the day before the year's last.
  const TDateTime derniere = std::trunc(base.ParametresAnnee()->GetDerniereDate());
  if (std::trunc(Now()) > derniere) {
    const uint32_t p = OutilsAbsences::PlacesParJour(base);
    const uint32_t place =
        places->PlaceDeDateHeure(derniere - 1 + std::fmod(base.ParametresLibelle()->GetHoraire(H_Fin, p - 1), 1.0));
    PourChaqueAbsence([&] {
      if (absences->GestionCourant()->Contenu.PlaceFin != cOuverte) return false;
      const uint32_t ident = absences->GestionCourant()->Contenu.Ident;
      if (ServiceTrv_AbsenceEleve::ModifierPlaceFinCourante(place)) JournaliserFermeture(ident, place);
      return false;
    });
  }
  // 2. The report-card value of the absences still open.
  PourChaqueAbsence([&] {
    if (absences->GestionCourant()->Contenu.PlaceFin != cOuverte) return false;
    ServiceTrv_AbsenceEleve::ModifierDJBulletinCourante(
        uint32_t(base.RequetesAbsenceEleve()->DemiJourneesBulletin(NumeroCourant(absences))));
    return false;
  });
  // 3. Overlaps: an absence starting within the furthest end of the pupil's
  // absences kept so far goes. A deleted absence's end is not taken, so an
  // absence that overlaps only a deleted one stays.
  TSuppressionsApresChargement suppressions(absences, rsAbsenceJournalTable);
  TXiEleve* eleves = base.XiEleve();
  {
    TGardeCurseur gardeEleves(eleves);
    for (uint32_t eleve = 1; eleve <= eleves->PlusGrandNumero(); ++eleve) {
      if (!eleves->GestionCourant()->Acceder(eleve)) continue;
      uint32_t finRetenue = 0;
      PourChaqueAbsenceDeLEleveCourant([&] {
        const TypeAbsenceEleve absence = absences->GestionCourant()->Contenu;
        if (absence.PlaceDebut != 0 && absence.PlaceDebut <= finRetenue) {
          suppressions.Ajouter(NumeroCourant(absences), LoadResString(rsAbsenceRaisonChevauchement));
          ServiceTrv_AbsenceEleve::SupprimerCourante();
        } else {
          finRetenue = std::max(finRetenue, absence.PlaceFin);
        }
        return false;
      });
    }
  }
  suppressions.Journaliser();
  // 4. Exemption reasons count no half-day.
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersion, {11, 0, 0, 12}) || VlmSituation::BaseCouranteEnConversion()) {
    for (uint32_t n = 1; n <= absences->PlusGrandNumero(); ++n) {
      TypeAbsenceEleve absence{};
      if (!absences->TryLireArticle(n, absence)) continue;
      if (VlmMotifAbsenceEleve::MotifEstDispense(absence.NumeroMotif) && absence.DemiJourneesBulletin > 0)
        ServiceTrv_AbsenceEleve::ModifierDJBulletin(n, uint32_t(base.RequetesAbsenceEleve()->DemiJourneesBulletin(n)));
    }
  }
}

}  // namespace VlmAbsenceEleve
