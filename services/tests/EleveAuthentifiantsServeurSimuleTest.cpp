// The pupil service's delegate status and credentials on the real path: the
// simulated main server serves a generated base with the program's local
// services (--services-base), the client's copy of that base has the
// published base's remote list. The delegate status set through the proxy,
// and a CAS identity bound through the domain's wrapper (as the spaces' CAS
// sign-on binds it), change the rows on the server and come back by "MA"
// before the reply; afterwards both copies agree. Bad input: another
// pupil's login refused with "Cet identifiant est déjà utilisé !", nothing
// changed on either side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/ServiceTrv_Eleve.h"
#include "foundation/LoginCrypte.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"

namespace EleveAuthentifiantsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

class EleveServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiEleve& Eleves() const { return *FBase->XiEleve(); }
  TXiAuthentifiant& Authentifiants() const { return *FBase->XiAuthentifiant(); }
  TypeEleve Lire(uint32_t ANumero) const {
    TypeEleve eleve;
    Eleves().LireArticle(ANumero, eleve);
    return eleve;
  }
  // The fixture's pupils that have an own credential.
  std::vector<uint32_t> ElevesAvecLogin() const {
    TDynArray<uint32_t> numeros;
    Eleves().GetNumerosArticles(numeros);
    std::vector<uint32_t> eleves;
    for (const uint32_t numero : numeros)
      if (Authentifiants().ArticleExiste(Lire(numero).NumeroAuthentifiant)) eleves.push_back(numero);
    return eleves;
  }
  std::string Ident(uint32_t AEleve) const { return std::to_string(Eleves().GetIdentDeNumero(AEleve)); }
  IPtr<IServiceEleve> Service() const { return ServicesInvocables::Service<IServiceEleve>(FListe); }
};

TEST_F(EleveServeurSimule, StatutDeDelegueParLeProxy) {
  const std::vector<uint32_t> eleves = ElevesAvecLogin();
  ASSERT_FALSE(eleves.empty());
  const uint32_t eleve = eleves[0];
  const bool avant = Lire(eleve).EstDelegue;
  LignesServeur();
  for (const bool delegue : {!avant, avant}) {
    Service()->ModifierEstDelegue(eleve, delegue);
    EXPECT_EQ(static_cast<bool>(Lire(eleve).EstDelegue), delegue);
    const std::vector<std::string> lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceEleve.ModifierEstDelegue " + Ident(eleve)});
    EXPECT_TRUE(Notifie(lignes, &Eleves(), 1, Eleves().GetIdentDeNumero(eleve))) << ::testing::PrintToString(lignes);
  }
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// The binding the CAS sign-on makes: a pupil without CAS identity gets one
// on the server, its row and the pupil's come back; bound again, only the
// login changes.
TEST_F(EleveServeurSimule, IdentiteCASParLeWrapperDuDomaine) {
  const std::vector<uint32_t> eleves = ElevesAvecLogin();
  ASSERT_FALSE(eleves.empty());
  uint32_t eleve = 0;
  for (const uint32_t numero : eleves)
    if (eleve == 0 && Lire(numero).NumeroAuthentifiantCAS == 0) eleve = numero;
  ASSERT_NE(eleve, 0u);
  LignesServeur();
  TypeLoginCrypte login{};
  login.SetLogin(u"eleve.cas.proxy");
  ASSERT_TRUE(ServiceTrv_Eleve::ModifierLoginCAS(eleve, login));
  const uint32_t cas = Lire(eleve).NumeroAuthentifiantCAS;
  ASSERT_NE(cas, 0u);
  TypeAuthentifiant authentifiant;
  Authentifiants().LireArticle(cas, authentifiant);
  EXPECT_EQ(authentifiant.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(authentifiant.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(authentifiant.Login.GetLogin(), u"ELEVE.CAS.PROXY");
  std::vector<std::string> lignes = LignesServeur();
  // The credential is made by the server's own service, called from within;
  // the server writes the login it received, as stored.
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceEleve.ModifierLoginCAS " + Ident(eleve) + " login=ELEVE.CAS.PROXY"});
  EXPECT_TRUE(Notifie(lignes, &Authentifiants(), 0, Authentifiants().GetIdentDeNumero(cas)))
      << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Eleves(), 1, Eleves().GetIdentDeNumero(eleve))) << ::testing::PrintToString(lignes);

  login.SetLogin(u"eleve.cas.autre");
  ASSERT_TRUE(ServiceTrv_Eleve::ModifierLoginCAS(eleve, login));
  EXPECT_EQ(Lire(eleve).NumeroAuthentifiantCAS, cas);
  Authentifiants().LireArticle(cas, authentifiant);
  EXPECT_EQ(authentifiant.Login.GetLogin(), u"ELEVE.CAS.AUTRE");
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceEleve.ModifierLoginCAS " + Ident(eleve) + " login=ELEVE.CAS.AUTRE"});
  EXPECT_TRUE(Notifie(lignes, &Authentifiants(), 1, Authentifiants().GetIdentDeNumero(cas)))
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

TEST_F(EleveServeurSimule, LoginDUnAutreEleveRefuse) {
  const std::vector<uint32_t> eleves = ElevesAvecLogin();
  ASSERT_GE(eleves.size(), 2u);
  TypeAuthentifiant autre;
  Authentifiants().LireArticle(Lire(eleves[1]).NumeroAuthentifiant, autre);
  ASSERT_EQ(autre.GenreConnexion, GConnex_Eleves);
  const TypeEleve avant = Lire(eleves[0]);
  LignesServeur();
  try {
    Service()->ModifierLogin(eleves[0], autre.Login.EnHexa());
    ADD_FAILURE() << "aucune exception";
  } catch (Exception& e) {
    EXPECT_EQ(e.Message(), u"Cet identifiant est déjà utilisé !");
  }
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceEleve.ModifierLogin " + Ident(eleves[0])});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), V{});
  EXPECT_EQ(Lire(eleves[0]).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace EleveAuthentifiantsServeurSimuleTest
