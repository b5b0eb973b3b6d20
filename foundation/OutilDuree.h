#pragma once
// TOutilDuree: the durations toolbox the rest of the program calls: the
// program-wide display mode (0 hours and minutes "1h30", 1 hours and
// hundredths "1,50"), the texts of durations in each form, conversions
// between durations and counts of time slots, and rounding to a slot length.
// Slots are counted either by the length of one slot (ADureePlace) or, in the
// operations whose names hold "SH", by how many fit in an hour.
// Its five formatters are created on first use, by whichever thread asks
// first, and freed by Finaliser at exit (a later use creates them again).
// Any thread may write durations; the display mode is set on the main
// thread, with the settings, before pages are built.
#include <cstdint>
#include <initializer_list>

#include "foundation/ClasseFinalisable.h"
#include "foundation/Duree.h"
#include "foundation/ErreurChaineEnDuree.h"
#include "platform/Texte.h"

enum TypeArrondiSelonPasHoraire : uint8_t {
  asph_Defaut,
  asph_Exces,
  asph_PlusProche,
  asph_ExcesSiInferieurPasHoraire
};

// A set of rounding kinds: kind k is bit k (1, 2, 4, 8).
struct TypeArrondisSelonPasHoraire {
  uint8_t FBits = 0;

  constexpr TypeArrondisSelonPasHoraire() = default;
  constexpr TypeArrondisSelonPasHoraire(std::initializer_list<TypeArrondiSelonPasHoraire> ATypes) {
    for (const TypeArrondiSelonPasHoraire type : ATypes) FBits |= uint8_t(1u << type);
  }
  constexpr bool Contient(TypeArrondiSelonPasHoraire AType) const { return (FBits >> AType & 1) != 0; }
};

class TOutilDuree : public TClasseFinalisable {
  MK_CLASSE(TOutilDuree);

 public:
  // Frees the five formatters.
  static void Finaliser();

  // The display mode: 0 hours and minutes, 1 hours and hundredths; 0 at
  // start. Any other value makes DureeEnChaine raise EInvalidOperation and
  // TryChaineEnDuree answer an error.
  static uint8_t ModeAffichage();
  static void SetModeAffichage(uint8_t AMode);

  static Chaine DureeEnChaine(TypeDuree ADuree);
  static IPtr<TErreurChaineEnDuree> TryChaineEnDuree(ChaineVue AChaine, TypeDuree& ADuree);
  // "1h05": hours unit "h", no minutes unit, the program's thousands separator.
  static Chaine DureeEnChaineHeuresEtMinutes(TypeDuree ADuree);
  static IPtr<TErreurChaineEnDuree> ChaineHeuresEtMinutesEnDuree(ChaineVue AChaine, TypeDuree& ADuree);
  // "1h 05mn 07s".
  static Chaine DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree);
  static Chaine DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree);
  static IPtr<TErreurChaineEnDuree> ChaineHeuresEtCentiemesEnDuree(ChaineVue AChaine, TypeDuree& ADuree);
  static Chaine DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree);
  static Chaine DureeEnChaineDebug(TypeDuree ADuree);

  static TypeDuree NombrePlacesEnDuree(double ANbPlaces, TypeDuree ADureePlace);
  static int32_t DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace);
  static TypeDuree NombrePlacesSHEnDuree(double ANbPlaces, uint32_t APlacesParHeure);
  static int32_t DureeEnNombrePlacesSH(TypeDuree ADuree, uint32_t APlacesParHeure);
  static Chaine DureePlacesEnChaine(double ANbPlaces, TypeDuree ADureePlace);
  static Chaine DureePlacesSHEnChaine(double ANbPlaces, uint32_t APlacesParHeure);
  static Chaine DureeMinutesEnChaine(int32_t ANbMinutes);
  static Chaine DureeMinutesEnChaineHeuresEtMinutes(int32_t ANbMinutes);
  // The nearest whole minutes of the text, 0 when it does not parse.
  static int32_t DureeChaineEnMinutes(ChaineVue AChaine);

  // The number of steps of ADureePasHoraire in ADuree: exact when ADuree is
  // a whole number of steps, otherwise rounded by ATypesArrondi (a quotient
  // between 0 and 1 gives 1 with asph_ExcesSiInferieurPasHoraire; then down
  // with asph_Defaut, up with asph_Exces, down otherwise). A negative count,
  // or one beyond 32 bits, raises ERangeError.
  static uint32_t DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                             TypeArrondisSelonPasHoraire ATypesArrondi);
  static TypeDuree DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                TypeArrondisSelonPasHoraire ATypesArrondi);
  // A count of slots of one length as a count of slots of another.
  static int32_t NombrePlacesArrondieSelonPasHoraire(uint32_t ANombrePlaceSrc, TypeDuree ADureePasHoraireSrc,
                                                     TypeDuree ADureePasHoraireDest,
                                                     TypeArrondisSelonPasHoraire ATypesArrondi);
};
