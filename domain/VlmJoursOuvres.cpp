#include "domain/VlmJoursOuvres.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/RessourcesAbsences.h"
#include "domain/OutilsAbsences.h"
#include "queries/Requetes_Places.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/timetable/TableTrv_JourFerie.h"

namespace VlmJoursOuvres {

namespace {

void AvertirJourNonOuvre(TDateTime ADate, TypeEtatJourOuvre AEtat) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  const TResourceString& etat =
      AEtat == EJO_Ferie ? rsJourOuvreFerie : AEtat == EJO_NonOuvre ? rsJourOuvreNonOuvre : rsJourOuvreHorsAnnee;
  journaux->AjouterEvenement(u"Base", LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                             LoadResString(rsJourOuvreLe) + u" " + FormatDateTime(u"ddddd", ADate) + u" " +
                                 LoadResString(etat),
                             Chaine(), 1);
}

// From AStart, one day at a time, to the first school day (holidays
// excluded) or the first date outside the bounds.
TDateTime Marcher(TDateTime ADepart, bool ARecul, TDateTime ADateMin, TDateTime ADateMax, bool& ASorti) {
  TDateTime date = ADepart;
  ASorti = false;
  while (true) {
    if (date < ADateMin || date > ADateMax) {
      ASorti = true;
      return date;
    }
    if (EstJourDeCours(true, date)) return date;
    date += ARecul ? -1 : 1;
  }
}

}  // namespace

TypeEtatJourOuvre EtatDuJour(TDateTime ADate) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const TDateTime jour = std::trunc(ADate);
  if (jour < std::trunc(base.ParametresAnnee()->GetPremiereDate()) ||
      jour > std::trunc(base.ParametresAnnee()->GetDerniereDate()))
    return EJO_HorsAnnee;
  if (base.XiJourFerie()->EstJourFerie(jour)) return EJO_Ferie;
  if (!base.RequetesPlaces()->EstJourOuvre(false, jour)) return EJO_NonOuvre;
  return EJO_Ouvre;
}

bool EstJourDeCours(bool AAvecFeries, TDateTime ADate) {
  return OutilsAbsences::BaseCourante().RequetesPlaces()->EstJourOuvre(AAvecFeries, ADate);
}

TDateTime JourOuvreLePlusProche(bool ARecul, bool AAvertir, TDateTime ADateMax, TDateTime ADateMin, TDateTime ADate) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  if (ADateMin == 0) {
    ADateMin = std::trunc(base.ParametresAnnee()->GetPremiereDate());
    ADateMax = std::trunc(base.ParametresAnnee()->GetDerniereDate());
  }
  if (ADate == 0) return 0;
  const TypeEtatJourOuvre etat = EtatDuJour(ADate);
  if (etat == EJO_Ouvre) return std::trunc(ADate);
  if (AAvertir) AvertirJourNonOuvre(ADate, etat);
  TDateTime depart = std::trunc(ADate);
  if (depart < ADateMin) depart = ADateMin;
  if (depart > ADateMax) depart = ADateMax;
  bool sorti = false;
  TDateTime trouve = Marcher(depart, ARecul, ADateMin, ADateMax, sorti);
  if (sorti) trouve = Marcher(depart, !ARecul, ADateMin, ADateMax, sorti);
  return std::trunc(trouve);
}

}  // namespace VlmJoursOuvres
