// The companies' services on the real path: the simulated main server
// serves a generated base with the program's local services, the client's
// copy calls them through the published base's proxies. A company created
// there comes back by an article command before the reply; its first
// contact change creates its contact record there, and the record and the
// company come back the same way; a number without row never leaves the
// client. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_DomaineProfessionnel.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"
#include "services/interfaces/ServiceTrv_Metier.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/internships/TableTrv_Entreprise.h"

namespace EntreprisesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class EntreprisesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiEntreprise& Xi() const { return *FBase->XiEntreprise(); }
  TypeEntreprise Lire(uint32_t ANumero) const {
    TypeEntreprise entreprise;
    Xi().LireArticle(ANumero, entreprise);
    return entreprise;
  }
  IPtr<IServiceEntreprise> Service() const { return ServicesInvocables::Service<IServiceEntreprise>(FListe); }
};

TEST_F(EntreprisesServeurSimule, AnnoncesAuClientDeGenre8) {
  for (const TGUID& guid : {IServiceEntreprise::IID, IServiceMetier::IID, IServiceDomaineProfessionnel::IID,
                            IServiceFonctionEntreprise::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
  }
}

TEST_F(EntreprisesServeurSimule, CreerPuisCodePostalParLeProxy) {
  LignesServeur();
  uint32_t entreprise = 0;
  Service()->Creer(u"Imprimerie des Lices", entreprise);
  ASSERT_TRUE(Xi().ArticleExiste(entreprise));
  EXPECT_EQ(Lire(entreprise).RaisonSociale, u"Imprimerie des Lices");
  EXPECT_EQ(Lire(entreprise).NumeroCoordonnees, 0u);
  const uint32_t ident = Xi().GetIdentDeNumero(entreprise);
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), std::vector<std::string>{"SERVICE IServiceEntreprise.Creer"});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 0, ident)) << ::testing::PrintToString(lignes);

  // The first contact change: the record is made there, holding the postal
  // code, and linked to the company; both come back before the reply.
  Service()->ModifierCodePostal(entreprise, u"35000");
  const uint32_t fiche = Lire(entreprise).NumeroCoordonnees;
  TXiCoordonnees& coordonnees = *FBase->XiCoordonnees();
  ASSERT_TRUE(coordonnees.ArticleExiste(fiche));
  TypeCoordonnees record;
  coordonnees.LireArticle(fiche, record);
  EXPECT_EQ(record.CodePostal, u"35000");
  EXPECT_EQ(record.Adresse1, u"");
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceEntreprise.ModifierCodePostal " + std::to_string(ident)});
  EXPECT_TRUE(Notifie(lignes, &coordonnees, 0, record.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, ident)) << ::testing::PrintToString(lignes);

  // A second one changes that record in place.
  Service()->ModifierFax(entreprise, u"0299000001");
  EXPECT_EQ(Lire(entreprise).NumeroCoordonnees, fiche);
  coordonnees.LireArticle(fiche, record);
  EXPECT_EQ(record.AutreTelephone, u"0299000001");
  EXPECT_EQ(record.CodePostal, u"35000");
  lignes = LignesServeur();
  EXPECT_TRUE(Notifie(lignes, &coordonnees, 1, record.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(EntreprisesServeurSimule, NumeroSansLigneRienNEstEnvoye) {
  TDynArray<uint32_t> numeros;
  Xi().GetNumerosArticles(numeros);
  const uint32_t sansLigne = numeros.Length() > 0 ? *std::max_element(numeros.begin(), numeros.end()) + 100 : 100;
  LignesServeur();
  EXPECT_THROW(Service()->ModifierTelMobile(sansLigne, {u"+33", u"0600000000"}), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierCodePostal(sansLigne, u"35000"), EExceptionArticleInexistant);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace EntreprisesServeurSimuleTest
