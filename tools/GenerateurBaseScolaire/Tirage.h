#pragma once
// The draws of a generated school: every value of the base that is not
// fixed comes from a seed, through the standard's Mersenne twister (the
// same sequence everywhere; the ranges are taken by hand, since the
// standard's distributions may differ between libraries), and so do the
// names, the logins and the scrambling prefixes of the credentials that
// the program would draw from the system's generator.
#include <cstdint>
#include <random>

#include "platform/DateHeure.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_Authentifiant.h"

class TBaseXiVlm;

namespace GenerateurBaseScolaire {

class TTirage {
 public:
  explicit TTirage(uint32_t AGraine) : FGenerateur(AGraine) {}

  // 0 to AN - 1.
  uint32_t Entier(uint32_t AN) { return AN <= 1 ? 0 : static_cast<uint32_t>(FGenerateur() % AN); }
  int32_t Entre(int32_t AMin, int32_t AMax) { return AMin + static_cast<int32_t>(Entier(static_cast<uint32_t>(AMax - AMin + 1))); }
  bool Chance(uint32_t APourcent) { return Entier(100) < APourcent; }
  template <class T, size_t N>
  const T& Parmi(const T (&AListe)[N]) {
    return AListe[Entier(static_cast<uint32_t>(N))];
  }
  TGUID Guid();
  uint32_t Mot() { return FGenerateur(); }
  // A surname in capitals and a first name.
  void TirerNom(bool AFeminin, Chaine& ANom, Chaine& APrenom);
  // A first name alone.
  Chaine TirerPrenom(bool AFeminin);

 private:
  std::mt19937 FGenerateur;
};

// A credential field scrambled as the program scrambles it, with a prefix
// drawn from the seed rather than from the system's generator.
void Brouiller(TTirage& ATirage, ChaineVue ATexte, uint8_t* AChamp, int32_t ATailleChamp);

// A login row of the kind and connection for ALogin, with a password of
// eight digits as the program's initialisation gives, both scrambled with
// the seed's prefixes, changed at AModification.
uint32_t CreerAuthentifiant(TBaseXiVlm& ABase, TTirage& ATirage, TypeGenreAuthentifiant AGenre,
                            TypeGenreConnexion AConnexion, const Chaine& ALogin, TDateTime AModification);

// Letters only, upper case, no accents: the base of a login.
Chaine LoginDe(const Chaine& APrenom, const Chaine& ANom);

}  // namespace GenerateurBaseScolaire
