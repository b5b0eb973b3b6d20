// The internship masters' service on the real path: the simulated main
// server serves a generated base with the program's local services
// (--services-base), the client's copy of that base has the published
// base's remote list. A master created through the proxy for the fixture's
// company, with his two credentials, and the domain's change of the fixture
// supervisor's letters flag run on the server and come back by "MA" before
// the reply; afterwards both copies agree. A login or a password never shows
// in the server's output. Bad input: a login that is no hexadecimal text is
// refused on the server (EConvertError) and changes nothing on either side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/ServiceTrv_MaitreDeStage.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"

namespace MaitresDeStageServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

class MaitresDeStageServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiMaitreDeStage& Maitres() const { return *FBase->XiMaitreDeStage(); }
  TXiAuthentifiant& Authentifiants() const { return *FBase->XiAuthentifiant(); }
  TypeMaitreDeStage Lire(uint32_t ANumero) const {
    TypeMaitreDeStage maitre;
    Maitres().LireArticle(ANumero, maitre);
    return maitre;
  }
  TypeAuthentifiant Authentifiant(uint32_t ANumero) const {
    TypeAuthentifiant authentifiant;
    Authentifiants().LireArticle(ANumero, authentifiant);
    return authentifiant;
  }
  // The fixture's company and its supervisor, by their names.
  uint32_t Entreprise() const {
    TDynArray<uint32_t> numeros;
    FBase->XiEntreprise()->GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeEntreprise entreprise;
      FBase->XiEntreprise()->LireArticle(numero, entreprise);
      if (entreprise.RaisonSociale == u"Ateliers Essai") return numero;
    }
    return 0;
  }
  uint32_t Tuteur() const {
    const TCardinalDynArray numeros = Maitres().NumerosMaitresDeStageDeNomEtPrenoms(u"ESSAI", u"Denis");
    return numeros.Length() == 1 ? numeros[0] : 0;
  }
  std::string Ident(const TXiClientServeur_& ATable, uint32_t ANumero) const {
    return std::to_string(ATable.GetIdentDeNumero(ANumero));
  }
  IPtr<IServiceMaitreDeStage> Service() const { return ServicesInvocables::Service<IServiceMaitreDeStage>(FListe); }
};

TEST_F(MaitresDeStageServeurSimule, LeTuteurDeLaFixtureASesDeuxStagiaires) {
  const uint32_t tuteur = Tuteur();
  ASSERT_NE(tuteur, 0u);
  EXPECT_EQ(Lire(tuteur).NumeroEntreprise, Entreprise());
  EXPECT_EQ(FBase->XiRelationStageMaitreDeStage()->NumerosStagesDeMaitreDeStage(tuteur).Length(), 2);
}

TEST_F(MaitresDeStageServeurSimule, CreationPourLEntrepriseDeLaFixture) {
  const uint32_t entreprise = Entreprise();
  ASSERT_NE(entreprise, 0u);
  const uint32_t nombre = Authentifiants().NbArticles();
  LignesServeur();
  uint32_t numero = 0;
  Service()->Creer(entreprise, u"NOUVEAU", u"Tuteur", numero);

  // The server made the master and his own and ENT credentials; all came
  // back before the reply, whose number is the client's own.
  ASSERT_TRUE(Maitres().ArticleExiste(numero));
  const TypeMaitreDeStage maitre = Lire(numero);
  EXPECT_EQ(maitre.Nom, u"NOUVEAU");
  EXPECT_EQ(maitre.NumeroEntreprise, entreprise);
  EXPECT_EQ(maitre.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Authentifiants().NbArticles(), nombre + 2);
  const TypeAuthentifiant propre = Authentifiant(maitre.NumeroAuthentifiant);
  const TypeAuthentifiant ent = Authentifiant(maitre.NumeroAuthentifiantENT);
  EXPECT_EQ(propre.GenreAuthentifiant, GAut_Tarvik);
  EXPECT_EQ(propre.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(propre.Login.GetLogin(), u"NOUVEAU");
  EXPECT_EQ(propre.MotDePasse.GetMotDePasse().size(), 6u);
  EXPECT_EQ(ent.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ent.GenreConnexion, GConnex_MaitresStages);

  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceMaitreDeStage.Creer " + Ident(*FBase->XiEntreprise(), entreprise)});
  EXPECT_TRUE(Notifie(lignes, &Maitres(), 0, maitre.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Authentifiants(), 0, propre.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Authentifiants(), 0, ent.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// The change the load corrections and the letters' screens make, through
// the domain's wrapper.
TEST_F(MaitresDeStageServeurSimule, DestinataireCourrierParLeWrapperDuDomaine) {
  const uint32_t tuteur = Tuteur();
  ASSERT_NE(tuteur, 0u);
  const bool avant = Lire(tuteur).DestinataireLettre;
  LignesServeur();
  for (const bool valeur : {!avant, avant}) {
    ASSERT_TRUE(ServiceTrv_MaitreDeStage::ModifierDestinataireCourrier(tuteur, valeur));
    EXPECT_EQ(static_cast<bool>(Lire(tuteur).DestinataireLettre), valeur);
    const V lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE "),
              V{"SERVICE IServiceMaitreDeStage.ModifierDestinataireCourrier " + Ident(Maitres(), tuteur)});
    EXPECT_TRUE(Notifie(lignes, &Maitres(), 1, Lire(tuteur).Ident)) << ::testing::PrintToString(lignes);
  }
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

TEST_F(MaitresDeStageServeurSimule, LoginEtMotDePasseSansTraceDansLaSortieDuServeur) {
  const uint32_t tuteur = Tuteur();
  ASSERT_NE(tuteur, 0u);
  const uint32_t propre = Lire(tuteur).NumeroAuthentifiant;
  TypeLoginCrypte login{};
  login.SetLogin(u"tuteur.discret");
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(u"Discret.42");
  LignesServeur();
  Service()->ModifierLogin(tuteur, login.EnHexa());
  Service()->ModifierMotDePasse(tuteur, motDePasse.EnHexa(), true);
  EXPECT_EQ(Authentifiant(propre).Login.GetLogin(), u"TUTEUR.DISCRET");
  EXPECT_TRUE(Authentifiant(propre).MasquerMDP);
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (V{"SERVICE IServiceMaitreDeStage.ModifierLogin " + Ident(Maitres(), tuteur),
               "SERVICE IServiceMaitreDeStage.ModifierMotDePasse " + Ident(Maitres(), tuteur)}));
  EXPECT_TRUE(Notifie(lignes, &Authentifiants(), 1, Authentifiant(propre).Ident)) << ::testing::PrintToString(lignes);
  for (const std::string& ligne : lignes)
    for (const std::string& secret : {VersUtf8(login.EnHexa()), VersUtf8(motDePasse.EnHexa()),
                                      std::string("TUTEUR.DISCRET"), std::string("DISCRET.42")})
      EXPECT_EQ(ligne.find(secret), std::string::npos) << ligne;
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

TEST_F(MaitresDeStageServeurSimule, LoginNonHexadecimalRefuseSansChangement) {
  const uint32_t tuteur = Tuteur();
  ASSERT_NE(tuteur, 0u);
  const TypeMaitreDeStage avant = Lire(tuteur);
  const TypeAuthentifiant propre = Authentifiant(avant.NumeroAuthentifiant);
  LignesServeur();
  try {
    Service()->ModifierLogin(tuteur, u"tuteur.essai");
    ADD_FAILURE() << "accepté";
  } catch (const Exception& e) {
    // The server's EConvertError, by its message.
    EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
  }
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceMaitreDeStage.ModifierLogin " + Ident(Maitres(), tuteur)});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), V{}) << ::testing::PrintToString(lignes);
  for (const std::string& ligne : lignes) EXPECT_EQ(ligne.find("tuteur.essai"), std::string::npos) << ligne;
  EXPECT_EQ(Authentifiant(avant.NumeroAuthentifiant).Login.GetLogin(), propre.Login.GetLogin());
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace MaitresDeStageServeurSimuleTest
