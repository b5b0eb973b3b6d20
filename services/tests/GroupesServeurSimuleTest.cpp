// The groups' service on the real path: the simulated main server serves a
// generated base with the program's local services, the client's copy calls
// them through the published base's proxies. A group created there comes
// back by an article command before the reply, its display name derived
// there from the names the server's groups show; a number without row
// never leaves the client. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "domain/ServiceTrv_Groupe.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Groupe.h"

namespace GroupesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class GroupesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiGroupe& Xi() const { return *FBase->XiGroupe(); }
  TypeGroupe Lire(uint32_t ANumero) const {
    TypeGroupe groupe;
    Xi().LireArticle(ANumero, groupe);
    return groupe;
  }
  IPtr<IServiceGroupe> Service() const { return ServicesInvocables::Service<IServiceGroupe>(FListe); }
};

TEST_F(GroupesServeurSimule, AnnonceAuClientDeGenre8) {
  ASSERT_TRUE(FListe->ProxyRecense(IServiceGroupe::IID));
  const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(IServiceGroupe::IID));
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  EXPECT_FALSE(implementation);
}

TEST_F(GroupesServeurSimule, CreerParLeProxy) {
  const Chaine nom = u"Atelier théâtre du jeudi";
  LignesServeur();
  uint32_t premier = 0;
  Service()->Creer(nom, true, false, premier);
  ASSERT_TRUE(Xi().ArticleExiste(premier));
  EXPECT_EQ(Lire(premier).NomQEL, nom);
  EXPECT_EQ(Lire(premier).NomVIRAMEL, Copy(nom, 1, 16));
  EXPECT_TRUE(Lire(premier).CreeDansQEL);
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceGroupe.Creer").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Xi(), 0, Xi().GetIdentDeNumero(premier))) << ::testing::PrintToString(lignes);

  // The second one, named alike, is told apart there.
  uint32_t second = 0;
  Service()->Creer(nom + u" B", true, false, second);
  ASSERT_TRUE(Xi().ArticleExiste(second));
  EXPECT_EQ(Lire(second).NomVIRAMEL, u"_" + Copy(nom, 1, 15));
  lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, &Xi(), 0, Xi().GetIdentDeNumero(second))) << ::testing::PrintToString(lignes);

  // From the grades side, the timetable name is made unique there.
  uint32_t troisieme = 0;
  Service()->Creer(nom, false, false, troisieme);
  ASSERT_TRUE(Xi().ArticleExiste(troisieme));
  EXPECT_EQ(Lire(troisieme).NomQEL, u"_" + nom);
  EXPECT_EQ(Lire(troisieme).NomVIRAMEL, nom);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// The domain's wrapper renames a group whose two names are alike: both
// follow there, the row comes back by an article command.
TEST_F(GroupesServeurSimule, RenommerParLeWrapperDuDomaine) {
  uint32_t groupe = 0;
  Service()->Creer(u"4A Latin", true, false, groupe);
  ASSERT_TRUE(Xi().ArticleExiste(groupe));
  const uint32_t ident = Xi().GetIdentDeNumero(groupe);
  LignesServeur();

  ASSERT_TRUE(ServiceTrv_Groupe::ModifierNomQEL(groupe, u"4A Latin II"));
  EXPECT_EQ(Lire(groupe).NomQEL, u"4A Latin II");
  EXPECT_EQ(Lire(groupe).NomVIRAMEL, u"4A Latin II");
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceGroupe.ModifierNomQEL " + std::to_string(ident)});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(GroupesServeurSimule, NumeroSansLigneNePartPas) {
  LignesServeur();
  EXPECT_THROW(Service()->ModifierNomQEL(999999, u"Perdu"), Exception);
  EXPECT_TRUE(Debutant(LignesServeur(), "SERVICE ").empty());
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace GroupesServeurSimuleTest
