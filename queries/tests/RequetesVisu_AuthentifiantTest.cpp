// Credentials as pages show them, and the credentials of internship masters.
#include "queries/RequetesVisu_Authentifiant.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

namespace RequetesVisu_AuthentifiantTest {

namespace {

TypeAuthentifiant Authentifiant(TypeGenreAuthentifiant AGenre, const char16_t* ALogin, const char16_t* AMotDePasse,
                                bool AMasquer) {
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_MaitresStages;
  authentifiant.Login.SetLogin(ALogin);
  authentifiant.MotDePasse.SetMotDePasseBrut(AMotDePasse);
  authentifiant.MasquerMDP = AMasquer;
  return authentifiant;
}

TEST(RequetesVisu_Authentifiant, IdentifiantEtMotDePasseAffiches) {
  TRequetesVisuAuthentifiant visu;
  const TypeAuthentifiant masque = Authentifiant(GAut_Tarvik, u"DUPONTJ", u"secret1", true);
  const TypeAuthentifiant clair = Authentifiant(GAut_Tarvik, u"MARTINA", u"secret2", false);
  EXPECT_EQ(visu.Identifiant(masque), u"DUPONTJ");
  EXPECT_EQ(visu.IdentifiantAffiche(masque, true), u"DUPONTJ");
  EXPECT_EQ(visu.IdentifiantAffiche(masque, false), u"*****");
  // Stars only when the caller asks for masking and the credential hides it.
  EXPECT_EQ(visu.MotDePasseAffiche(masque, true), u"*****");
  EXPECT_EQ(visu.MotDePasseAffiche(masque, false), u"secret1");
  EXPECT_EQ(visu.MotDePasseAffiche(clair, true), u"secret2");
}

TEST(RequetesVisu_Authentifiant, CredentielsDUnMaitreDeStage) {
  const auto base = NouvelleBaseXiTrvEssai();
  TypeAuthentifiant propre = Authentifiant(GAut_Tarvik, u"MAITRE", u"mdp-maitre", true);
  TypeAuthentifiant ent = Authentifiant(GAut_ENT, u"MAITRE.ENT", u"", false);
  TypeMaitreDeStage maitre{};
  maitre.Nom = u"Colin";
  maitre.NumeroAuthentifiant = CreerLigne(*base->XiAuthentifiant(), propre);
  maitre.NumeroAuthentifiantENT = CreerLigne(*base->XiAuthentifiant(), ent);
  const uint32_t numero = CreerLigne(*base->XiMaitreDeStage(), maitre);
  TRequetesAuthentifiantMaitreDeStage requetes(base->XiAuthentifiant(), base->XiMaitreDeStage());
  TRequetesVisuAuthentifiantMaitreDeStage visu(&requetes);
  // Always in clear, masked or not.
  EXPECT_EQ(visu.MotDePasseMaitreDeStage(numero), u"mdp-maitre");
  EXPECT_EQ(visu.IdentifiantENTMaitreDeStage(numero), u"MAITRE.ENT");
  EXPECT_EQ(visu.IdentifiantCASMaitreDeStage(numero), u"");
  EXPECT_EQ(visu.MotDePasseMaitreDeStage(numero + 1), u"");
  EXPECT_EQ(visu.IdentifiantENTMaitreDeStage(0), u"");
}

}  // namespace

}  // namespace RequetesVisu_AuthentifiantTest
