#include "tables/settings/Type_ParametresCalculateur.h"

namespace {

// The installation's distribution country; nothing changes it.
constexpr TypeInfoBasePaysDistribution cPaysDistribution = IBP_FRANCE;

template <class TIndex>
constexpr size_t Rang(TIndex AIndex) {
  return static_cast<size_t>(AIndex);
}

}  // namespace

TypeInfoBasePaysDistribution GetPaysDistribution() { return cPaysDistribution; }

Chaine GetCodePaysDistribution() { return u"fr"; }

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres) {
  AParametres = TypeParametresSelonPays();
  AParametres.PlacesParSequenceDef = 2;
  AParametres.SequencesParJourDef = 10;
  AParametres.RegrouperAutourDemiPensionDef = false;
  AParametres.CompterTrousAutourDPProfDef = true;
  AParametres.CompterTrousAutourDPClasseDef = true;
  AParametres.EtalerCoursSurSemaineDef = false;
  AParametres.OptionsCalculDef = TypeOptions{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
  AParametres.TailleNumeroNationalEleve = 13;
  // 18 hours a week.
  AParametres.QuotiteProfesseurParDefautDef = TypeDuree::DepuisReel(0.75);
  AParametres.NombreSemainesParDefaut = 36;
  AParametres.JoursLibresDef[Rang(TypeDemiJournee::ApresMidi)][2] = true;
  AParametres.JoursLibresDef[Rang(TypeDemiJournee::ApresMidi)][5] = true;
  AParametres.VerrouillageActifDef = false;
  AParametres.NbSemainesT1 = 12;
  AParametres.NbSemainesT2 = 12;
  AParametres.NbSemainesS1 = 18;
  AParametres.IndicatifTelephoniqueDef = u"+33";
  AParametres.OptionsSecondairesEtalementCours.Regroupement = -10;
  AParametres.OptionsSecondairesEtalementCours.JourneeLibre = -50;
  AParametres.OptionsSecondairesEtalementCours.EtatCoche = true;
}

void InitialiserValeursParDefautGrille(TypeValeursParDefautGrille& AValeurs) {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  AValeurs = TypeValeursParDefautGrille();
  for (size_t rang = 0; rang <= 5; ++rang) AValeurs.JoursOuvres[rang] = true;
  AValeurs.JoursOuvres[6] = false;
  // Week days count from 1 (Sunday): 2 is Monday.
  AValeurs.PremierJourSemaine = 2;
  AValeurs.PlacesParSequence = pays.PlacesParSequenceDef;
  AValeurs.SequencesParJour = pays.SequencesParJourDef;
  AValeurs.DureeSequence = TypeDuree::DepuisReel(1.0 / 24);
}
