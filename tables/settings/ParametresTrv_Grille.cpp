#include "tables/settings/ParametresTrv_Grille.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "tables/settings/OutilsParametresTrv.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_DEFINIR_CLASSE(TParametresGrille, TParametresBase, nullptr)

namespace {

// The open-day topic that screens and queries follow.
constexpr char16_t cSujetJoursOuvres[] = u"JOURSOUVRES";

void VerifierService(uint32_t AService) {
  if (AService >= TParametresGrille::cNombreServicesDemiPension) LeverHorsEtendue(rsGrilleServiceDemiPensionIncorrect, AService);
}

void VerifierSemaine(uint32_t ASemaine) {
  if (ASemaine < 1 || ASemaine > 52) LeverHorsEtendue(rsGrilleSemaineIncorrecte, ASemaine);
}

void VerifierJour(int64_t AJour) {
  if (AJour < 0 || AJour > 6) LeverHorsEtendue(rsGrilleJourIncorrect, AJour);
}

void VerifierInterClasse(uint32_t AInterClasse) {
  if (AInterClasse < 1 || AInterClasse > 2) LeverHorsEtendue(rsGrilleInterClasseIncorrecte, AInterClasse);
}

void VerifierPremierJour(uint32_t AJour) {
  if (AJour < 1 || AJour > 7) LeverHorsEtendue(rsGrillePremierJourIncorrect, AJour);
}

void VerifierTaille(uint32_t APlacesParSequence, uint32_t ASequencesParJour) {
  if (!TParametresGrille::TailleAdmise(APlacesParSequence, ASequencesParJour))
    throw ERangeError(Format(LoadResString(rsGrilleTropGrande), {static_cast<long long>(APlacesParSequence),
                                                                  static_cast<long long>(ASequencesParJour)}));
}

Chaine CleJour(int32_t ARang) { return Format(u"JO%d", {ARang}); }

}  // namespace

bool TParametresGrille::TailleAdmise(uint32_t APlacesParSequence, uint32_t ASequencesParJour) {
  // The places of a whole week are counted in signed 32 bits.
  return static_cast<uint64_t>(APlacesParSequence) * ASequencesParJour * 7 <= INT32_MAX;
}

// ------------------------------------------------------------ defaults

void TParametresGrille::Initialiser() {
  TypeValeursParDefautGrille valeurs;
  InitialiserValeursParDefautGrille(valeurs);
  AppliquerValeursParDefaut(valeurs);
}

void TParametresGrille::AppliquerValeursParDefaut(const TypeValeursParDefautGrille& AValeurs) {
  VerifierPremierJour(AValeurs.PremierJourSemaine);
  VerifierTaille(AValeurs.PlacesParSequence, AValeurs.SequencesParJour);
  FSequencesParJour = AValeurs.SequencesParJour;
  FPlacesParSequence = AValeurs.PlacesParSequence;
  FDureeSequence = AValeurs.DureeSequence;
  FPremierJourSemaine = AValeurs.PremierJourSemaine;
  FJoursOuvres = AValeurs.JoursOuvres;
  CalculerTailles();
  for (int32_t rang = 0; rang <= 6; ++rang) FJoursConcernesDemiPension[rang] = rang < FNombreJoursOuvres;
  FJourneeContinue = false;
  InitialiserDemiPension();
  FPlaceDemiJourneeAbsence = FDemiPensionFin;
  FInterClasseActive = {false, false};
  FInterClassePlace = {cInterClasseNonPlacee, cInterClasseNonPlacee};
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FJoursLibres = pays.JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeParQEL = false;
}

void TParametresGrille::CompterJoursOuvres() {
  FNombreJoursOuvres = 0;
  for (Boolean ouvert : FJoursOuvres)
    if (ouvert) ++FNombreJoursOuvres;
}

void TParametresGrille::CalculerTailles() {
  CompterJoursOuvres();
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FNombreJoursOuvres == 0) return;
  FPlacesParJour = FPlacesParSequence * FSequencesParJour;
  FDernierePlaceJour = FPlacesParJour - 1;
  FDureePlace = FDureeSequence / static_cast<double>(FPlacesParSequence);
  FDernierJourOuvre = FNombreJoursOuvres - 1;
  FPlacesParSemaine = FNombreJoursOuvres * static_cast<int32_t>(FPlacesParJour);
  FDernierePlaceSemaine = FPlacesParSemaine - 1;
  FDernierMotPlacesSemaine = FPlacesParSemaine / 32;
  FNombreMotsPlacesSemaine = FDernierMotPlacesSemaine + 1;
  FDureeSequenceEnMinutes = FDureeSequence.EnUnites(1440);
  FDureePlaceEnMinutes = FDureePlace.EnUnites(1440);
  FPlacesParSemaineComplete = static_cast<int32_t>(FPlacesParJour) * 7;
}

void TParametresGrille::InitialiserDemiPension() {
  if (FJourneeContinue) {
    // Past the end of the day: no canteen break.
    FDemiPensionDebut = FPlacesParJour;
    FDemiPensionFin = FPlacesParJour;
  } else {
    // The canteen starts four hours (1/6 day) into the day.
    const double quotient = (1.0 / 6) / FDureePlace.FValeur;
    // Also taken when places last nothing (an infinite or undefined quotient).
    if (!(quotient <= static_cast<double>(FPlacesParJour)))
      FDemiPensionDebut = FPlacesParJour >= 2 ? FPlacesParJour / 2 - 1 : 0;
    else
      FDemiPensionDebut = quotient > 0 ? static_cast<uint32_t>(std::ceil(quotient)) : 0;
    FDemiPensionFin = FPlacesParSequence + FDemiPensionDebut;
    if (FDemiPensionFin > FPlacesParJour) FDemiPensionFin = FPlacesParJour > 0 ? FPlacesParJour - 1 : 0;
  }
  FDemiPensionActive = false;
  FActivationRepartition = false;
  for (TypeServiceDemiPension& service : FServicesDemiPension) {
    service.Debut = FDemiPensionDebut;
    service.Fin = FDemiPensionDebut + 1;
    service.Effectif = 0;
    service.Remplissage = TypeRemplissage{};
    service.Actif = false;
  }
}

// ------------------------------------------------------------ replay

void TParametresGrille::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  // Every value is read before the setter runs: a missing key leaves the
  // block as it was.
  switch (AOperation) {
    case cOperationPlacesParSequence:
      SetPlacesParSequence(AParametres.GetCardinal(u""));
      break;
    case cOperationSequencesParJour:
      SetSequencesParJour(AParametres.GetCardinal(u""));
      break;
    case cOperationDureeSequence:
      SetDureeSequence(TypeDuree::DepuisReel(AParametres.GetReal(u"")));
      break;
    case cOperationPremierJourSemaine:
      SetPremierJourSemaine(AParametres.GetCardinal(u""));
      break;
    case cOperationRemplissageJour: {
      const uint32_t service = AParametres.GetCardinal(u"NS");
      const uint32_t semaine = AParametres.GetCardinal(u"SE");
      const uint32_t valeur = AParametres.GetCardinal(u"VA");
      const uint32_t jour = AParametres.GetCardinal(u"JO");
      SetDemiPensionServiceRemplissageJour(service, semaine, valeur, jour);
      break;
    }
    case cOperationServiceActif: {
      const uint32_t service = AParametres.GetCardinal(u"NS");
      const Boolean actif = AParametres.GetBoolean(u"SA");
      SetDemiPensionServiceActif(service, actif);
      break;
    }
    case cOperationServicesInactifs:
      MettreDemiPensionServicesInactifFrom(AParametres.GetCardinal(u"NF"));
      break;
    case cOperationServiceEffectif: {
      const uint32_t service = AParametres.GetCardinal(u"NS");
      const uint32_t effectif = AParametres.GetCardinal(u"EF");
      SetDemiPensionServiceEffectif(service, effectif);
      break;
    }
    case cOperationServiceDebutFin: {
      const uint32_t service = AParametres.GetCardinal(u"NS");
      const uint32_t debut = AParametres.GetCardinal(u"DE");
      const uint32_t fin = AParametres.GetCardinal(u"FI");
      SetDemiPensionServiceDebutFin(service, debut, fin);
      break;
    }
    case cOperationDemiPensionDebutFin: {
      const uint32_t debut = AParametres.GetCardinal(u"DB");
      const uint32_t fin = AParametres.GetCardinal(u"FN");
      SetDemiPensionDebutFin(debut, fin);
      break;
    }
    case cOperationDemiPensionActivations: {
      const Boolean activation = AParametres.GetBoolean(u"AC");
      const Boolean repartition = AParametres.GetBoolean(u"AR");
      SetDemiPensionActivations(activation, repartition);
      break;
    }
    case cOperationJourneeContinue:
      SetJourneeContinue(AParametres.GetBoolean(u""));
      break;
    case cOperationJourConcerneDemiPension: {
      const uint32_t jour = AParametres.GetCardinal(u"JO");
      const Boolean valeur = AParametres.GetBoolean(u"VA");
      SetJourConcerneDemiPension(jour, valeur);
      break;
    }
    case cOperationInterClasseActive: {
      const uint32_t interClasse = AParametres.GetCardinal(u"IN");
      const Boolean actif = AParametres.GetBoolean(u"AC");
      SetInterClasseActive(interClasse, actif);
      break;
    }
    case cOperationInterClassePlace: {
      const uint32_t interClasse = AParametres.GetCardinal(u"IN");
      const int32_t place = AParametres.GetInteger(u"PL");
      if (place < 0 || place > 255) LeverHorsEtendue(rsGrillePlaceInterClasseIncorrecte, place);
      SetInterClassePlace(interClasse, static_cast<uint8_t>(place));
      break;
    }
    case cOperationJourLibre: {
      const uint32_t demiJournee = AParametres.GetCardinal(u"ND");
      const uint32_t jour = AParametres.GetCardinal(u"NJ");
      const Boolean valeur = AParametres.GetBoolean(u"VA");
      if (demiJournee > 1) LeverHorsEtendue(rsGrilleDemiJourneeIncorrecte, demiJournee);
      SetJourLibre(static_cast<TypeDemiJournee>(demiJournee), jour, valeur);
      break;
    }
    case cOperationHeuresPleinesApresMidi:
      SetAvecHeuresPleinesApresMidi(AParametres.GetBoolean(u""));
      break;
    case cOperationGrilleImposeeParQEL:
      SetGrilleImposeeParQEL(AParametres.GetBoolean(u""));
      break;
    case cOperationJoursOuvres: {
      // Only the changed days travel.
      TypeDrapeauxJours jours = FJoursOuvres;
      for (int32_t rang = 0; rang <= 6; ++rang) AParametres.TryGetBoolean(CleJour(rang), jours[rang]);
      SetJoursOuvres(jours);
      break;
    }
    case cOperationPlaceDemiJourneeAbsence:
      SetPlaceDemiJourneeAbsence(AParametres.GetCardinal(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

// ------------------------------------------------------------ setters

void TParametresGrille::SetPlacesParSequence(uint32_t AValeur) {
  if (AValeur == FPlacesParSequence) return;
  VerifierTaille(AValeur, FSequencesParJour);
  AvantModification();
  FPlacesParSequence = AValeur;
  CalculerTailles();
  if (Enregistrer())
    EnregistrerOperation(cOperationPlacesParSequence, {CreerParametreCardinal(FPlacesParSequence, u"")}, false);
}

void TParametresGrille::SetSequencesParJour(uint32_t AValeur) {
  if (AValeur == FSequencesParJour) return;
  VerifierTaille(FPlacesParSequence, AValeur);
  AvantModification();
  FSequencesParJour = AValeur;
  CalculerTailles();
  if (Enregistrer())
    EnregistrerOperation(cOperationSequencesParJour, {CreerParametreCardinal(FSequencesParJour, u"")}, false);
}

void TParametresGrille::SetDureeSequence(const TypeDuree& AValeur) {
  if (TypeDuree::EstEgale(AValeur, FDureeSequence)) return;
  AvantModification();
  FDureeSequence = AValeur;
  CalculerTailles();
  if (Enregistrer())
    EnregistrerOperation(cOperationDureeSequence, {CreerParametreReal(FDureeSequence.FValeur, u"")}, false);
}

void TParametresGrille::SetPremierJourSemaine(uint32_t AValeur) {
  VerifierPremierJour(AValeur);
  if (AValeur == FPremierJourSemaine) return;
  AvantModification();
  FPremierJourSemaine = AValeur;
  CalculerTailles();
  if (Enregistrer())
    EnregistrerOperation(cOperationPremierJourSemaine, {CreerParametreCardinal(FPremierJourSemaine, u"")}, false);
}

void TParametresGrille::EnregistrerCellule(uint32_t AService, uint32_t ASemaine, uint32_t AJour) {
  EnregistrerOperation(cOperationRemplissageJour,
                       {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(ASemaine, u"SE"),
                        CreerParametreCardinal(AJour, u"JO"),
                        CreerParametreCardinal(FServicesDemiPension[AService].Remplissage[ASemaine - 1][AJour], u"VA")},
                       false);
}

void TParametresGrille::SetDemiPensionServiceRemplissageJour(uint32_t AService, uint32_t ASemaine, uint32_t AValeur,
                                                             uint32_t AJour) {
  VerifierService(AService);
  VerifierSemaine(ASemaine);
  VerifierJour(AJour);
  uint32_t& cellule = FServicesDemiPension[AService].Remplissage[ASemaine - 1][AJour];
  if (cellule == AValeur) return;
  AvantModification();
  cellule = AValeur;
  if (Enregistrer()) EnregistrerCellule(AService, ASemaine, AJour);
}

void TParametresGrille::SetDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& ARemplissage) {
  VerifierService(AService);
  TypeRemplissage& remplissage = FServicesDemiPension[AService].Remplissage;
  if (std::memcmp(&remplissage, &ARemplissage, sizeof(TypeRemplissage)) == 0) return;
  AvantModification();
  if (!Enregistrer()) {
    remplissage = ARemplissage;
    return;
  }
  for (uint32_t semaine = 1; semaine <= 52; ++semaine)
    for (uint32_t jour = 0; jour <= 6; ++jour) {
      if (remplissage[semaine - 1][jour] == ARemplissage[semaine - 1][jour]) continue;
      remplissage[semaine - 1][jour] = ARemplissage[semaine - 1][jour];
      EnregistrerCellule(AService, semaine, jour);
    }
}

void TParametresGrille::SetDemiPensionServiceActif(uint32_t AService, Boolean AValeur) {
  VerifierService(AService);
  TypeServiceDemiPension& service = FServicesDemiPension[AService];
  if (!BooleensDifferents(service.Actif, AValeur)) return;
  AvantModification();
  service.Actif = AValeur;
  if (Enregistrer())
    EnregistrerOperation(cOperationServiceActif,
                         {CreerParametreCardinal(AService, u"NS"), CreerParametreBooleen(service.Actif, u"SA")}, false);
}

void TParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
  bool unActif = false;
  for (uint32_t service = AService; service < cNombreServicesDemiPension; ++service)
    if (FServicesDemiPension[service].Actif) unActif = true;
  if (!unActif) return;
  AvantModification();
  for (uint32_t service = AService; service < cNombreServicesDemiPension; ++service)
    FServicesDemiPension[service].Actif = false;
  if (Enregistrer()) EnregistrerOperation(cOperationServicesInactifs, {CreerParametreCardinal(AService, u"NF")}, false);
}

void TParametresGrille::SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AEffectif) {
  VerifierService(AService);
  TypeServiceDemiPension& service = FServicesDemiPension[AService];
  if (service.Effectif == AEffectif) return;
  AvantModification();
  service.Effectif = AEffectif;
  if (Enregistrer())
    EnregistrerOperation(cOperationServiceEffectif,
                         {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(service.Effectif, u"EF")},
                         false);
}

void TParametresGrille::SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
  VerifierService(AService);
  TypeServiceDemiPension& service = FServicesDemiPension[AService];
  if (service.Debut == ADebut && service.Fin == AFin) return;
  AvantModification();
  service.Debut = ADebut;
  service.Fin = AFin;
  if (Enregistrer())
    EnregistrerOperation(cOperationServiceDebutFin,
                         {CreerParametreCardinal(AService, u"NS"), CreerParametreCardinal(service.Debut, u"DE"),
                          CreerParametreCardinal(service.Fin, u"FI")},
                         false);
}

void TParametresGrille::SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
  if (FDemiPensionDebut == ADebut && FDemiPensionFin == AFin) return;
  AvantModification();
  FDemiPensionDebut = ADebut;
  FDemiPensionFin = AFin;
  if (Enregistrer())
    EnregistrerOperation(
        cOperationDemiPensionDebutFin,
        {CreerParametreCardinal(FDemiPensionDebut, u"DB"), CreerParametreCardinal(FDemiPensionFin, u"FN")}, false);
}

void TParametresGrille::SetDemiPensionActivations(Boolean AActivation, Boolean ARepartition) {
  if (!BooleensDifferents(FDemiPensionActive, AActivation) && !BooleensDifferents(FActivationRepartition, ARepartition)) return;
  AvantModification();
  FDemiPensionActive = AActivation;
  FActivationRepartition = ARepartition;
  if (Enregistrer())
    EnregistrerOperation(
        cOperationDemiPensionActivations,
        {CreerParametreBooleen(FDemiPensionActive, u"AC"), CreerParametreBooleen(FActivationRepartition, u"AR")},
        false);
}

void TParametresGrille::SetJourneeContinue(Boolean AValeur) {
  if (!BooleensDifferents(FJourneeContinue, AValeur)) return;
  AvantModification();
  FJourneeContinue = AValeur;
  if (FJourneeContinue) InitialiserDemiPension();
  if (Enregistrer())
    EnregistrerOperation(cOperationJourneeContinue, {CreerParametreBooleen(FJourneeContinue, u"")}, false);
}

void TParametresGrille::SetJourConcerneDemiPension(uint32_t AJour, Boolean AValeur) {
  VerifierJour(AJour);
  if (!BooleensDifferents(FJoursConcernesDemiPension[AJour], AValeur)) return;
  AvantModification();
  FJoursConcernesDemiPension[AJour] = AValeur;
  if (Enregistrer())
    EnregistrerOperation(
        cOperationJourConcerneDemiPension,
        {CreerParametreCardinal(AJour, u"JO"), CreerParametreBooleen(FJoursConcernesDemiPension[AJour], u"VA")}, false);
}

void TParametresGrille::SetInterClasseActive(uint32_t AInterClasse, Boolean AValeur) {
  VerifierInterClasse(AInterClasse);
  Boolean& actif = FInterClasseActive[AInterClasse - 1];
  if (!BooleensDifferents(actif, AValeur)) return;
  AvantModification();
  actif = AValeur;
  if (Enregistrer())
    EnregistrerOperation(cOperationInterClasseActive,
                         {CreerParametreCardinal(AInterClasse, u"IN"), CreerParametreBooleen(actif, u"AC")}, false);
}

void TParametresGrille::SetInterClassePlace(uint32_t AInterClasse, uint8_t APlace) {
  VerifierInterClasse(AInterClasse);
  uint8_t& place = FInterClassePlace[AInterClasse - 1];
  if (place == APlace) return;
  AvantModification();
  place = APlace;
  if (Enregistrer())
    EnregistrerOperation(cOperationInterClassePlace,
                         {CreerParametreCardinal(AInterClasse, u"IN"), CreerParametreInteger(place, u"PL")}, false);
}

void TParametresGrille::SetJourLibre(TypeDemiJournee ADemiJournee, uint32_t AJour, Boolean AValeur) {
  const auto demiJournee = static_cast<uint32_t>(ADemiJournee);
  if (demiJournee > 1) LeverHorsEtendue(rsGrilleDemiJourneeIncorrecte, demiJournee);
  VerifierJour(AJour);
  Boolean& libre = FJoursLibres[demiJournee][AJour];
  if (!BooleensDifferents(libre, AValeur)) return;
  AvantModification();
  libre = AValeur;
  if (Enregistrer())
    EnregistrerOperation(cOperationJourLibre,
                         {CreerParametreCardinal(demiJournee, u"ND"), CreerParametreCardinal(AJour, u"NJ"),
                          CreerParametreBooleen(libre, u"VA")},
                         false);
}

void TParametresGrille::SetAvecHeuresPleinesApresMidi(Boolean AValeur) {
  ChangerBooleen(FAvecHeuresPleinesApresMidi, AValeur, cOperationHeuresPleinesApresMidi);
}

void TParametresGrille::SetGrilleImposeeParQEL(Boolean AValeur) {
  ChangerBooleen(FGrilleImposeeParQEL, AValeur, cOperationGrilleImposeeParQEL);
}

void TParametresGrille::SetJoursOuvres(const TypeDrapeauxJours& AJoursOuvres) {
  bool change = false;
  for (int32_t rang = 0; rang <= 6; ++rang)
    if (BooleensDifferents(FJoursOuvres[rang], AJoursOuvres[rang])) change = true;
  if (!change) {
    CalculerTailles();
    return;
  }
  AvantModification();
  const TypeDrapeauxJours anciens = FJoursOuvres;
  FJoursOuvres = AJoursOuvres;
  // Before the record and the notification, so that subscribers read sizes
  // that match the new days.
  CalculerTailles();
  if (Enregistrer()) {
    TTableauParametres valeurs;
    valeurs.SetLength(7);
    int32_t nombre = 0;
    for (int32_t rang = 0; rang <= 6; ++rang)
      if (BooleensDifferents(anciens[rang], FJoursOuvres[rang]))
        AjouterParametre(valeurs, CreerParametreBooleen(FJoursOuvres[rang], CleJour(rang)), nombre);
    valeurs.SetLength(nombre);
    EnregistrerOperation(cOperationJoursOuvres, valeurs, false);
  }
  if (FPublisher != nullptr)
    FPublisher->NotifierParametreBase(this, cNotifApresModification, cSujetJoursOuvres, &FJoursOuvres);
}

void TParametresGrille::SetPlaceDemiJourneeAbsence(uint32_t AValeur) {
  if (AValeur == FPlaceDemiJourneeAbsence) return;
  AvantModification();
  FPlaceDemiJourneeAbsence = AValeur;
  if (Enregistrer())
    EnregistrerOperation(cOperationPlaceDemiJourneeAbsence, {CreerParametreCardinal(FPlaceDemiJourneeAbsence, u"")},
                         false);
}

// ------------------------------------------------------------ days and places

int32_t TParametresGrille::GetRangJourDansSemaine(int32_t AJourSemaine) const {
  const auto premier = static_cast<int32_t>(FPremierJourSemaine);
  int32_t rang = AJourSemaine - premier;
  if (AJourSemaine < premier) rang += 7;
  return rang;
}

int32_t TParametresGrille::GetJourDeRang(int32_t ARang) const {
  int32_t jour = ARang + static_cast<int32_t>(FPremierJourSemaine);
  if (jour > 7) jour -= 7;
  return jour;
}

int32_t TParametresGrille::GetRangJourDeDate(TDateTime ADate) const {
  return GetRangJourDansSemaine(DayOfWeek(ADate));
}

int32_t TParametresGrille::GetRangJourDepuisLundi(int32_t AJour) const {
  return (AJour - static_cast<int32_t>(FPremierJourSemaine) + 9) % 7;
}

bool TParametresGrille::EstJourOuvre(TDateTime ADate) const {
  // A block whose first day was never set has no week.
  VerifierPremierJour(FPremierJourSemaine);
  return FJoursOuvres[GetRangJourDeDate(ADate)];
}

TDateTime TParametresGrille::AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const {
  if (ANombre <= 0) return ADate;
  // Without an open day the search below would never end.
  if (DernierJourOuvre() < 0) throw ERangeError(LoadResString(rsGrilleSansJourOuvre));
  TDateTime date = ADate;
  for (int32_t i = 0; i < ANombre; ++i) {
    date += 1;
    while (!EstJourOuvre(date)) date += 1;
  }
  return date;
}

TDateTime TParametresGrille::PremierJourDeSemaine(TDateTime ADate) const {
  VerifierPremierJour(FPremierJourSemaine);
  TDateTime date = ADate;
  while (DayOfWeek(date) != static_cast<int>(FPremierJourSemaine)) date -= 1;
  return date;
}

TDateTime TParametresGrille::DernierJourDeSemaine(TDateTime ADate) const {
  VerifierPremierJour(FPremierJourSemaine);
  const int dernier = FPremierJourSemaine == 1 ? 7 : static_cast<int>(FPremierJourSemaine) - 1;
  TDateTime date = ADate;
  while (DayOfWeek(date) != dernier) date += 1;
  return date;
}

int32_t TParametresGrille::DernierJourOuvre() const {
  for (int32_t rang = 6; rang >= 0; --rang)
    if (FJoursOuvres[rang]) return rang;
  return -1;
}

int32_t TParametresGrille::GetNombreJoursOuvres(int32_t ARang) const {
  VerifierJour(ARang);
  // Rank 0 is not looked at: the positions of the free half-days stored by
  // the main server are counted this way.
  int32_t nombre = ARang;
  for (int32_t rang = 1; rang <= ARang; ++rang)
    if (!FJoursOuvres[rang]) --nombre;
  return nombre;
}

int32_t TParametresGrille::GetIndiceJourOuvreDeDate(TDateTime ADate) const {
  return GetNombreJoursOuvres(GetRangJourDeDate(ADate));
}

int32_t TParametresGrille::GetIndiceJourOuvre(int32_t AIndice) const {
  int32_t trouves = 0;
  for (int32_t rang = 0; rang <= 6; ++rang) {
    if (!FJoursOuvres[rang]) continue;
    if (trouves == AIndice) return rang;
    ++trouves;
  }
  return AIndice;
}

int32_t TParametresGrille::NombreJoursOuvresEntre(TDateTime APremiereDate, TDateTime ADerniereDate) const {
  if (APremiereDate > ADerniereDate) return 0;
  // Whole days: the last date counts whatever its time of day.
  const int64_t premier = Trunc(APremiereDate);
  const int64_t dernier = Trunc(ADerniereDate);
  const int64_t semaines = (dernier - premier) / 7;
  int64_t nombre = semaines * FNombreJoursOuvres;
  for (int64_t jour = premier + 7 * semaines; jour <= dernier; ++jour)
    if (EstJourOuvre(static_cast<TDateTime>(jour))) ++nombre;
  return static_cast<int32_t>(nombre);
}

bool TParametresGrille::EstPlaceLibre(int32_t APlace) const {
  if (APlace < 0 || FPlacesParJour == 0) LeverHorsEtendue(rsGrillePlaceHorsSemaine, APlace);
  const uint32_t jour = static_cast<uint32_t>(APlace) / FPlacesParJour;
  const uint32_t place = static_cast<uint32_t>(APlace) % FPlacesParJour;
  if (jour > 6) LeverHorsEtendue(rsGrillePlaceHorsSemaine, APlace);
  const TypeDemiJournee demiJournee =
      place >= FPlaceDemiJourneeAbsence ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin;
  return FJoursLibres[static_cast<size_t>(demiJournee)][jour];
}

TypeDuree TParametresGrille::DureeDePlaces(int32_t ANombre) const {
  return FDureePlace * static_cast<double>(ANombre);
}

int32_t TParametresGrille::NombrePlacesDansDuree(const TypeDuree& ADuree) const {
  return TypeDuree::DivisionEntiere(ADuree, FDureePlace);
}

TypeJoursSemaine TParametresGrille::GetJoursConcernesDemiPension() const {
  TypeJoursSemaine jours;
  for (int32_t rang = 0; rang < FNombreJoursOuvres && rang <= 6; ++rang)
    if (FJoursConcernesDemiPension[rang]) jours.Inclure(static_cast<TypeJourSemaine>(rang));
  return jours;
}

// ------------------------------------------------------------ field access

const TypeServiceDemiPension& TParametresGrille::GetServiceDemiPension(uint32_t AService) const {
  VerifierService(AService);
  return FServicesDemiPension[AService];
}

bool TParametresGrille::GetInterClasseActive(uint32_t AInterClasse) const {
  VerifierInterClasse(AInterClasse);
  return FInterClasseActive[AInterClasse - 1];
}

uint8_t TParametresGrille::GetInterClassePlace(uint32_t AInterClasse) const {
  VerifierInterClasse(AInterClasse);
  return FInterClassePlace[AInterClasse - 1];
}
