#pragma once
// The 21 built-in colour sets of the program's screens, which the web pages
// and the services share: a space's "Theme" setting picks one of them for
// the pages that do not load the web client (the incompatible-browser
// page), and the periods a calendar's model generates take their colours
// from the program's current set. Colours are
// TColor values, 0x00BBGGRR (blue in the high byte, red in the low one);
// TColorToString gives their HTML form. Set names are resource strings.
#include <array>
#include <cstdint>

#include "platform/Graphiques.h"
#include "platform/Texte.h"

// One set, from its lightest shade to its darkest. CouleurFoncee is the
// set's "dark" colour: borders, selections, and the text of the pages.
struct TJeuxCouleurs {
  TColor CouleurLight;
  TColor CouleurLegere;
  TColor CouleurClaire;
  TColor CouleurMoyen1;
  TColor CouleurMoyen2;
  TColor CouleurFoncee;
  TColor CouleurSombre;
};

inline constexpr int32_t cNombreJeuxCouleurs = 21;
// The kit's default set, "Souris" (grey).
inline constexpr int32_t cJeuCouleursParDefaut = 1;

class JeuxCouleurs {
 public:
  // The set of that number (1 to 21, in the program's declaration order);
  // the default set for any other number.
  static const TJeuxCouleurs& JeuDeNumero(int32_t ANumero);
  // The set a space's theme setting names: themes 2 to 21 are the sets of
  // those numbers; 0, 1 and any other value give the first set.
  static const TJeuxCouleurs& JeuDeTheme(uint32_t ATheme);
  // The program's current set: the program has no screen to choose
  // another, so it is the default set.
  static const TJeuxCouleurs& JeuCourant();
  // The set's display name (translated), empty outside 1 to 21.
  static Chaine Nom(int32_t ANumero);
};
