#include "foundation/OutilDuree.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

#include "foundation/CreationUnique.h"
#include "foundation/CustomTime.h"
#include "foundation/FormateursDuree.h"
#include "foundation/Mathematique.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"

MK_DEFINIR_CLASSE(TOutilDuree, TClasseFinalisable, nullptr)

namespace {

// Made on first use, from whichever thread asks (durations are written by
// pages built on request threads), then only read.
struct TFormateurs {
  std::atomic<TFormateurDureeEnHeuresEtMinutes*> HeuresEtMinutes{nullptr};
  std::atomic<TFormateurDureeEnHeuresEtMinutesEtSecondes*> HeuresEtMinutesEtSecondes{nullptr};
  std::atomic<TFormateurDureeEnHeuresEtCentiemes*> HeuresEtCentiemes{nullptr};
  std::atomic<TFormateurDureeEnHeuresEtCentiemesMinimise*> HeuresEtCentiemesMinimise{nullptr};
  std::atomic<TFormateurDureePourDebogage*> Debogage{nullptr};
  // Under gVerrouFormateurs.
  bool FinaliseurEnregistre = false;
};

TFormateurs gFormateurs;
std::mutex gVerrouFormateurs;
uint8_t gModeAffichage = 0;

// Creates a formatter on first use; the first creation since start (or since
// the last Finaliser) registers the class's finaliser.
template <class T, class... Args>
T& Formateur(std::atomic<T*>& AFormateur, Args&&... AArguments) {
  return ObtenirOuCreer(AFormateur, gVerrouFormateurs, [&] {
    T* formateur = new T(std::forward<Args>(AArguments)...);
    if (!gFormateurs.FinaliseurEnregistre) {
      gFormateurs.FinaliseurEnregistre = true;
      TClasseFinalisable::EnregistrerFinalisation<TOutilDuree>();
    }
    return formateur;
  });
}

Chaine SeparateurMilliers() { return Chaine(1, FormatSettings().ThousandSeparator); }

TFormateurDureeEnHeuresEtMinutes& FormateurHeuresEtMinutes() {
  return Formateur(gFormateurs.HeuresEtMinutes, Chaine(1, TCustomTime::UniteHeures()), Chaine(),
                   SeparateurMilliers());
}

TFormateurDureeEnHeuresEtCentiemes& FormateurHeuresEtCentiemes() { return Formateur(gFormateurs.HeuresEtCentiemes); }

[[noreturn]] void LeverHorsLimites(double AValeur) {
  throw ERangeError(Format(LoadResString(rsValeurHorsLimites), {FloatToStr(AValeur)}));
}

}  // namespace

void TOutilDuree::Finaliser() {
  const std::lock_guard<std::mutex> garde(gVerrouFormateurs);
  delete gFormateurs.HeuresEtMinutes.exchange(nullptr);
  delete gFormateurs.HeuresEtMinutesEtSecondes.exchange(nullptr);
  delete gFormateurs.HeuresEtCentiemes.exchange(nullptr);
  delete gFormateurs.HeuresEtCentiemesMinimise.exchange(nullptr);
  delete gFormateurs.Debogage.exchange(nullptr);
  gFormateurs.FinaliseurEnregistre = false;
}

uint8_t TOutilDuree::ModeAffichage() { return gModeAffichage; }

void TOutilDuree::SetModeAffichage(uint8_t AMode) { gModeAffichage = AMode; }

Chaine TOutilDuree::DureeEnChaine(TypeDuree ADuree) {
  switch (gModeAffichage) {
    case 0:
      return DureeEnChaineHeuresEtMinutes(ADuree);
    case 1:
      return DureeEnChaineHeuresEtCentiemes(ADuree);
    default:
      throw EInvalidOperation(Format(LoadResString(rsModeAffichageDureeInconnu_D), {int(gModeAffichage)}));
  }
}

IPtr<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree) {
  switch (gModeAffichage) {
    case 0:
      return ChaineHeuresEtMinutesEnDuree(AChaine, ADuree);
    case 1:
      return ChaineHeuresEtCentiemesEnDuree(AChaine, ADuree);
    default:
      // Not a success without a value: the caller learns why nothing was read.
      ADuree = TypeDuree{std::numeric_limits<double>::quiet_NaN()};
      return TErreurChaineEnDuree::Creer(AChaine,
                                         Format(LoadResString(rsModeAffichageDureeInconnu_D), {int(gModeAffichage)}));
  }
}

Chaine TOutilDuree::DureeEnChaineHeuresEtMinutes(TypeDuree ADuree) {
  return FormateurHeuresEtMinutes().DureeEnChaine(ADuree);
}

IPtr<TErreurChaineEnDuree> TOutilDuree::ChaineHeuresEtMinutesEnDuree(ChaineVue AChaine, TypeDuree& ADuree) {
  return FormateurHeuresEtMinutes().TryChaineEnDuree(AChaine, ADuree);
}

Chaine TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree) {
  return Formateur(gFormateurs.HeuresEtMinutesEtSecondes, Chaine(1, TCustomTime::UniteHeures()),
                   TCustomTime::UniteMinutes(), Chaine(1, TCustomTime::UniteSecondes()), SeparateurMilliers())
      .DureeEnChaine(ADuree);
}

Chaine TOutilDuree::DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree) {
  return FormateurHeuresEtCentiemes().DureeEnChaine(ADuree);
}

IPtr<TErreurChaineEnDuree> TOutilDuree::ChaineHeuresEtCentiemesEnDuree(ChaineVue AChaine, TypeDuree& ADuree) {
  return FormateurHeuresEtCentiemes().TryChaineEnDuree(AChaine, ADuree);
}

Chaine TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree) {
  return Formateur(gFormateurs.HeuresEtCentiemesMinimise).DureeEnChaine(ADuree);
}

Chaine TOutilDuree::DureeEnChaineDebug(TypeDuree ADuree) {
  return Formateur(gFormateurs.Debogage).DureeEnChaine(ADuree);
}

TypeDuree TOutilDuree::NombrePlacesEnDuree(double ANbPlaces, TypeDuree ADureePlace) {
  return ADureePlace * ANbPlaces;
}

int32_t TOutilDuree::DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace) {
  return TypeDuree::DivisionEntiere(ADuree, ADureePlace);
}

TypeDuree TOutilDuree::NombrePlacesSHEnDuree(double ANbPlaces, uint32_t APlacesParHeure) {
  return TypeDuree::DepuisReel(ANbPlaces / (double(APlacesParHeure) * 24));
}

int32_t TOutilDuree::DureeEnNombrePlacesSH(TypeDuree ADuree, uint32_t APlacesParHeure) {
  return ADuree.EnUnites(int32_t(APlacesParHeure * 24));
}

Chaine TOutilDuree::DureePlacesEnChaine(double ANbPlaces, TypeDuree ADureePlace) {
  return DureeEnChaine(ADureePlace * ANbPlaces);
}

Chaine TOutilDuree::DureePlacesSHEnChaine(double ANbPlaces, uint32_t APlacesParHeure) {
  return DureeEnChaine(NombrePlacesSHEnDuree(ANbPlaces, APlacesParHeure));
}

Chaine TOutilDuree::DureeMinutesEnChaine(int32_t ANbMinutes) {
  return DureeEnChaine(TypeDuree::DepuisUnites(ANbMinutes, 1440));
}

Chaine TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(int32_t ANbMinutes) {
  return DureeEnChaineHeuresEtMinutes(TypeDuree::DepuisUnites(ANbMinutes, 1440));
}

int32_t TOutilDuree::DureeChaineEnMinutes(ChaineVue AChaine) {
  TypeDuree duree;
  if (TryChaineEnDuree(AChaine, duree)) return 0;
  return DureeEnNombrePlacesSH(duree, 60);
}

uint32_t TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                                 TypeArrondisSelonPasHoraire ATypesArrondi) {
  const double q = ADuree / ADureePasHoraire;
  // Half to even; a quotient that is no number (a zero step) raises.
  const int64_t n = Round(q);
  double resultat;
  if (TypeDuree::EstEgale(ADureePasHoraire * double(n), ADuree))
    resultat = double(n);
  else if (ATypesArrondi.Contient(asph_ExcesSiInferieurPasHoraire) && q > 0 && q < 1)
    resultat = 1;
  else if (ATypesArrondi.Contient(asph_Defaut))
    resultat = std::floor(q);
  else if (ATypesArrondi.Contient(asph_Exces))
    resultat = std::ceil(q);
  else
    resultat = std::floor(q);
  if (resultat < 0 || resultat > std::numeric_limits<uint32_t>::max()) LeverHorsLimites(q);
  return uint32_t(resultat);
}

TypeDuree TOutilDuree::DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                    TypeArrondisSelonPasHoraire ATypesArrondi) {
  return ADureePasHoraire * double(DureeArrondieEnNombrePlacesSelonPasHoraire(ADuree, ADureePasHoraire, ATypesArrondi));
}

int32_t TOutilDuree::NombrePlacesArrondieSelonPasHoraire(uint32_t ANombrePlaceSrc, TypeDuree ADureePasHoraireSrc,
                                                         TypeDuree ADureePasHoraireDest,
                                                         TypeArrondisSelonPasHoraire ATypesArrondi) {
  return int32_t(DureeArrondieEnNombrePlacesSelonPasHoraire(ADureePasHoraireSrc * double(ANombrePlaceSrc),
                                                            ADureePasHoraireDest, ATypesArrondi));
}
