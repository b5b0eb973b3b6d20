#pragma once
// What the fixtures of the services whose rows hold credentials and a
// contact row (staff members, teachers) share: the test base, its
// credentials and contact tables, and credentials made straight in the
// table. Main thread only.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/BaseXiTrv.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"

class TDetenteursAuthentifiantsEssai : public ::testing::Test {
 protected:
  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAuthentifiant& Authentifiants() const { return *Base().XiAuthentifiant(); }
  TXiCoordonnees& Coordonnees() const { return *Base().XiCoordonnees(); }
  TypeAuthentifiant Authentifiant(uint32_t ANumero) const { return LignesEssai::Lire(Authentifiants(), ANumero); }
  TypeCoordonnees Coordonnee(uint32_t ANumero) const { return LignesEssai::Lire(Coordonnees(), ANumero); }

  // A credential of the genre with the login.
  uint32_t NouvelAuthentifiant(TypeGenreAuthentifiant AGenre, const Chaine& ALogin) {
    return LignesEssai::CreerLigne<TypeAuthentifiant>(Authentifiants(), [&](TypeAuthentifiant& A) {
      A.GenreAuthentifiant = AGenre;
      A.GenreConnexion = GConnex_PersonnelProfs;
      A.Login.SetLogin(ALogin);
    });
  }

  TBaseServicesEssai B;
};
