#include "domain/VlmAbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsAbsences.h"
#include "domain/RessourcesAbsences.h"
#include "domain/ServiceTrv_SuiviAbsenceRetard.h"
#include "domain/VlmCours.h"
#include "domain/VlmMotifAbsenceEleve.h"
#include "foundation/BaseCourante.h"
#include "platform/Chaines.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace {

TypeAbsenceEleve LireAbsence(TBaseXiTrv& ABase, uint32_t ANumero) {
  TypeAbsenceEleve absence{};
  ABase.XiAbsenceEleve()->LireArticle(ANumero, absence);
  return absence;
}

// From APlace back to the last worked place; 0 when the walk reaches 0.
uint32_t DernierePlaceTravailleeDepuis(TBaseXiTrv& ABase, uint32_t APlace) {
  TRequetesPlaces* places = ABase.RequetesPlaces();
  uint32_t place = APlace;
  while (place > 0 && !places->EstPlaceOuvree(place)) --place;
  return place;
}

uint32_t PlaceFinReelleDepuis(TBaseXiTrv& ABase, const TypeAbsenceEleve& AAbsence, bool ASansPlaceEnCours) {
  if (AAbsence.PlaceFin != TXiAbsenceEleve::cPlaceFinAbsenceOuverte) return AAbsence.PlaceFin;
  uint32_t present = ABase.RequetesPlaces()->PlaceDeDateHeure(Now());
  if (ASansPlaceEnCours) {
    if (present == 0) return 0;
    --present;
  }
  return DernierePlaceTravailleeDepuis(ABase, present);
}

Chaine DateDePlaceAbsence(TBaseXiTrv& ABase, uint32_t APlace) {
  return FormatDateTime(u"dd/mm", ABase.RequetesPlaces()->DateDePlace(APlace));
}

// An item of a list written like a delimited text whose quote character is
// a blank: an item holding a blank, a control character or a comma is
// enclosed in blanks, its blanks doubled.
Chaine ElementDelimiteParBlancs(const Chaine& AElement) {
  const bool aEntourer = std::any_of(AElement.begin(), AElement.end(), [](char16_t c) { return c <= u' ' || c == u','; });
  if (!aEntourer) return AElement;
  Chaine resultat = u" ";
  for (char16_t c : AElement) {
    resultat += c;
    if (c == u' ') resultat += c;
  }
  resultat += u' ';
  return resultat;
}

}  // namespace

// ---------------------------------------------------------------- TAbsence

uint32_t TAbsence::GetArticleNumero(uint32_t A_IBase, const TypeAbsenceEleve& AAbsenceEleve) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(int32_t(A_IBase));
  if (base == nullptr) return 0;
  const TypeListeCardinal absences = base->XiAbsenceEleve()->NumerosAbsencesDEleve(AAbsenceEleve.NumeroEleve);
  for (int32_t i = 0; i < absences.Count(); ++i) {
    TypeAbsenceEleve absence{};
    base->XiAbsenceEleve()->TryLireArticle(absences.Element(i), absence);
    if (absence.PlaceDebut == AAbsenceEleve.PlaceDebut) return absences.Element(i);
    if (absence.PlaceDebut > AAbsenceEleve.PlaceDebut) break;
  }
  return 0;
}

uint32_t TAbsence::GetArticleNumero(const TypeAbsenceEleve& AAbsenceEleve) {
  return GetArticleNumero(uint32_t(Stockage::BaseCourante), AAbsenceEleve);
}

TypeListeCardinal TAbsence::ListeAbsencesDEleveEntreLesPlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                              uint32_t APlaceFin) {
  return OutilsAbsences::BaseCourante().XiAbsenceEleve()->NumerosAbsencesDEleveEntrePlaces(ANumeroEleve, APlaceDebut, APlaceFin);
}

TypeListeCardinal TAbsence::ListeAbsencesDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TRequetesPlaces* places = base.RequetesPlaces();
  const TypeListeCardinal absences = base.XiAbsenceEleve()->NumerosAbsencesDEleve(ANumeroEleve);
  TypeListeCardinal liste;
  for (int32_t i = 0; i < absences.Count(); ++i) {
    TypeAbsenceEleve absence{};
    if (!base.XiAbsenceEleve()->TryLireArticle(absences.Element(i), absence)) continue;
    // The dates of the places are whole days, compared with the dates as
    // given, time of day included.
    if (places->DateDePlace(absence.PlaceDebut) <= ADateFin && places->DateDePlace(absence.PlaceFin) >= ADateDebut)
      liste.Ajouter(absences.Element(i));
  }
  return liste;
}

bool TAbsence::AbsenceSurPeriode(uint32_t ANumero, TypeDatePeriode& LaPeriode) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const TypeAbsenceEleve absence = LireAbsence(base, ANumero);
  TRequetesPlaces* places = base.RequetesPlaces();
  return places->DateDePlace(absence.PlaceFin) >= LaPeriode.Debut &&
         places->DateDePlace(absence.PlaceDebut) <= LaPeriode.Fin;
}

uint32_t TAbsence::PlaceFinReelle(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return PlaceFinReelleDepuis(base, LireAbsence(base, ANumero), false);
}

TypeListeCardinal TAbsence::ListeMatieresAbsence(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const TypeAbsenceEleve absence = LireAbsence(base, ANumero);
  const uint32_t fin = TGestionAbsenceEleve::GetPlaceFinReelle(absence);
  // The courses the pupil really has there: a cancelled course is not missed.
  const TypeListeCardinal cours =
      TCours::GetListeArticleDELeveSurLaPeriode(absence.NumeroEleve, absence.PlaceDebut, fin, false);
  TypeListeCardinal matieres;
  for (int32_t i = 0; i < cours.Count(); ++i) {
    const uint32_t matiere = base.XiCours()->NumeroMatiereDeCours(cours.Element(i));
    if (matiere != 0 && !matieres.Contient(matiere)) matieres.Ajouter(matiere);
  }
  return matieres;
}

Chaine TAbsence::StrMatieresAbsence(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const TypeListeCardinal matieres = ListeMatieresAbsence(ANumero);
  std::vector<Chaine> libelles;
  for (int32_t i = 0; i < matieres.Count(); ++i) {
    TypeMatiere matiere;
    base.XiMatiere()->LireArticle(matieres.Element(i), matiere);
    Chaine libelle = Trim(StringReplace(matiere.Libelle, u",", u" ", true, false));
    if (!libelle.empty()) libelles.push_back(std::move(libelle));
  }
  std::stable_sort(libelles.begin(), libelles.end(),
                   [](const Chaine& A, const Chaine& B) { return AnsiCompareText(A, B) < 0; });
  Chaine texte;
  for (size_t i = 0; i < libelles.size(); ++i) {
    if (i > 0) texte += u',';
    texte += ElementDelimiteParBlancs(libelles[i]);
  }
  return texte;
}

Chaine TAbsence::StrHeureDebut(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const TypeAbsenceEleve absence = LireAbsence(base, ANumero);
  return base.ParametresLibelle()->GetLibelleHoraire(absence.PlaceDebut % OutilsAbsences::PlacesParJour(base));
}

Chaine TAbsence::StrHeureFin(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return OutilsAbsences::LibelleFinDePlace(base, PlaceFinReelle(ANumero));
}

Chaine TAbsence::StrDateJourDebut(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return DateDePlaceAbsence(base, LireAbsence(base, ANumero).PlaceDebut);
}

Chaine TAbsence::StrDateJourFin(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return DateDePlaceAbsence(base, PlaceFinReelle(ANumero));
}

Chaine TAbsence::StrDatesEtHeures(uint32_t ANumero, bool ACourt) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const bool ouverte = LireAbsence(base, ANumero).PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
  const Chaine d1 = StrDateJourDebut(ANumero);
  const Chaine d2 = StrDateJourFin(ANumero);
  const Chaine h1 = StrHeureDebut(ANumero);
  const Chaine h2 = StrHeureFin(ANumero);
  Chaine texte;
  if (d1 != d2) {
    if (!ACourt) texte = LoadResString(rsAbsenceDu) + u" ";
    texte += d1 + u" " + LoadResString(rsAbsenceA) + u" " + h1;
    if (!ouverte) texte += u" " + LoadResString(rsAbsenceAu) + u" " + d2 + u" " + LoadResString(rsAbsenceA) + u" " + h2;
    return texte;
  }
  texte = ACourt ? d1 : LoadResString(rsAbsenceLe) + u" " + d1;
  if (ouverte) return texte + u" " + LoadResString(rsAbsenceDepuis) + u" " + h1;
  return texte + u" " + LoadResString(rsAbsenceDe) + u" " + h1 + u" " + LoadResString(rsAbsenceA) + u" " + h2;
}

// ------------------------------------------------------ TGestionAbsenceEleve

bool TGestionAbsenceEleve::EstUneAbsenceOuverte(uint32_t ANumero) {
  TypeAbsenceEleve absence{};
  return OutilsAbsences::BaseCourante().XiAbsenceEleve()->TryLireArticle(ANumero, absence) && EstUneAbsenceOuverte(absence);
}

bool TGestionAbsenceEleve::EstUneAbsenceOuverte(const TypeAbsenceEleve& AArticle) {
  return AArticle.PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
}

bool TGestionAbsenceEleve::EstReglee(uint32_t ANumero) {
  TypeAbsenceEleve absence{};
  return OutilsAbsences::BaseCourante().XiAbsenceEleve()->TryLireArticle(ANumero, absence) && absence.Reglee;
}

bool TGestionAbsenceEleve::MotifEstRecevable(uint32_t ANumero) {
  TypeAbsenceEleve absence{};
  return OutilsAbsences::BaseCourante().XiAbsenceEleve()->TryLireArticle(ANumero, absence) && absence.MotifRecevable;
}

int32_t TGestionAbsenceEleve::GetCouleurMotif(uint32_t ANumero) {
  TypeAbsenceEleve absence{};
  if (!OutilsAbsences::BaseCourante().XiAbsenceEleve()->TryLireArticle(ANumero, absence)) return VlmMotifAbsenceEleve::cCouleurBlanche;
  return GetCouleurMotif(absence);
}

int32_t TGestionAbsenceEleve::GetCouleurMotif(const TypeAbsenceEleve& AArticle) {
  return TMotifAbsenceEleve::GetCouleur(AArticle.NumeroMotif);
}

bool TGestionAbsenceEleve::EstDuJour(uint32_t ANumero, TDateTime ADate) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeAbsenceEleve absence{};
  return base.XiAbsenceEleve()->TryLireArticle(ANumero, absence) &&
         std::trunc(ADate) == base.RequetesPlaces()->DateDePlace(absence.PlaceDebut);
}

uint32_t TGestionAbsenceEleve::GetPlaceFinReelle(uint32_t ANumero) {
  TypeAbsenceEleve absence{};
  if (!OutilsAbsences::BaseCourante().XiAbsenceEleve()->TryLireArticle(ANumero, absence)) return 0;
  return GetPlaceFinReelle(absence);
}

uint32_t TGestionAbsenceEleve::GetPlaceFinReelle(const TypeAbsenceEleve& AArticle) {
  return PlaceFinReelleDepuis(OutilsAbsences::BaseCourante(), AArticle, true);
}

bool TGestionAbsenceEleve::AUneLettreEnvoyee(uint32_t ANumero, bool AUniquementAuxResponsables) {
  return ServiceTrv_SuiviAbsenceRetard::NombreLettresEnvoyees(GAR_Absence, ANumero, AUniquementAuxResponsables) > 0;
}

bool TGestionAbsenceEleve::AUnSMSEnvoye(uint32_t ANumero) {
  return ServiceTrv_SuiviAbsenceRetard::NombreSMSEnvoyes(GAR_Absence, ANumero) > 0;
}
