#pragma once
// The vocabulary of every web request: the kinds of space (TypeGenreEspace,
// shared with the translation scripts), sets of spaces, the set of every tab,
// and the class operations over space kinds. Values travel on the wire and
// are stored in settings and sessions: their numbers never change.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Ensemble.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/communication/Type_InternetPublic.h"

// A set of space kinds, held as a 16-bit mask (bit n for kind n).
using TypeListeEspaces = TEnsemble<TypeGenreEspace, 0, 15>;
static_assert(sizeof(TypeListeEspaces) == 2);

// The mask of a set: bit n for kind n.
constexpr uint16_t MasqueListeEspaces(const TypeListeEspaces& AListe) {
  return static_cast<uint16_t>(AListe.FOctets[0] | (AListe.FOctets[1] << 8));
}
constexpr TypeListeEspaces ListeEspacesDeMasque(uint16_t AMasque) {
  TypeListeEspaces liste;
  liste.FOctets[0] = static_cast<uint8_t>(AMasque & 0xFF);
  liste.FOctets[1] = static_cast<uint8_t>(AMasque >> 8);
  return liste;
}

// Every kind (0x3FFF) and every kind but the common one (0x3FFE).
inline constexpr TypeListeEspaces cTousLesEspaces = ListeEspacesDeMasque(0x3FFF);
inline constexpr TypeListeEspaces cTousLesEspacesSaufCommun = ListeEspacesDeMasque(0x3FFE);

// Every tab, 0 to 75: nine bytes 0xFF and a last byte 0x0F; the four bits
// after the last tab stay clear.
constexpr TypeGenresOngletInternet TousLesOngletsInternet() {
  TypeGenresOngletInternet onglets;
  for (int i = Onglet_General_Racine; i <= Onglet_Affectation_Progression; ++i)
    onglets.Inclure(static_cast<TypeGenreOngletInternet>(i));
  return onglets;
}
inline constexpr TypeGenresOngletInternet cTousLesOngletsInternet = TousLesOngletsInternet();

class TTypeGenreEspace : public TClasseNonInstanciable {
  MK_CLASSE(TTypeGenreEspace);

 public:
  // The academy's inspectors' space.
  static bool EstUnEspaceVS(TypeGenreEspace AGenreEspace);
  // Teacher, parent, pupil, company, academy and establishment (0x203E);
  // with AAvecMobiles also the three mobile spaces 6 to 8, with AAvecCommun
  // also the common page. The mobile common page and the administration
  // kinds are never in it.
  static TypeListeEspaces GetListeEspaces(bool AAvecMobiles, bool AAvecCommun);
  // The audience whose news a space reads; every kind without an audience
  // of its own, the mobile spaces included, reads as parents.
  static TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace);
  // Teacher, parent and pupil spaces to their mobile spaces; others
  // unchanged.
  static TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AGenreEspace);
};
