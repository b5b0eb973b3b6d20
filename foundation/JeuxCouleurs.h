#pragma once
// The 21 built-in colour sets of the program's screens, which the web pages
// and the services share: a space's "Theme" setting picks one of them for
// the pages that do not load the web client (the incompatible-browser
// page), the periods a calendar's model generates take their colours from
// the program's current set, and the window kit's skin manager lists them
// by name. Colours are TColor values, 0x00BBGGRR (blue in the high byte,
// red in the low one); TColorToString gives their HTML form. Set names are
// resource strings, bound to the sets the first time they are asked for
// (the language module is read before).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Graphiques.h"
#include "platform/Texte.h"

// One set, from its lightest shade to its darkest. CouleurFoncee is the
// set's "dark" colour: borders, selections, and the text of the pages.
struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  Chaine Nom;

  // The seven shades, lightest first.
  std::array<TColor, 7> Teintes() const;
  // Same shades and name.
  bool operator==(const TJeuxCouleurs& AAutre) const = default;
};

inline constexpr int32_t cNombreJeuxCouleurs = 21;
// The kit's default set, "Souris" (grey).
inline constexpr int32_t cJeuCouleursParDefaut = 1;
// The reference set the kit's pictures are drawn in, "Olive".
inline constexpr int32_t cJeuCouleursReference = 4;
// The set the main windows wear, "Fraise".
inline constexpr int32_t cJeuCouleursFraise = 18;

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
  // The 21 sets in the kit's list order: by name, with the French
  // collation (never the process locale), case counting.
  static std::vector<TJeuxCouleurs> ListeTriee();
};
