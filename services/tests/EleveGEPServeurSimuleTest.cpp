// The services of the administrative import's pupils on the real path: the
// simulated main server serves a generated base with the program's local
// services, the client's copy calls them through the published base's
// proxies. The direct service is announced: a pupil created, replaced and
// deleted there comes back each time by an article command before the
// reply. The editor of pupils with their contact records is the server's
// own, local-only: never announced, in no client list, and a call that
// reaches the server anyway is refused there, changing nothing. Afterwards
// both copies agree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/ProxiesBaseCliente.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_RegimeSortie.h"

namespace EleveGEPServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class EleveGEPServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiEleveGEP& Xi() const { return *FBase->XiEleveGEP(); }
  TypeEleveGEP Lire(uint32_t ANumero) const {
    TypeEleveGEP eleve;
    Xi().LireArticle(ANumero, eleve);
    return eleve;
  }
  IPtr<IServiceEleveGEPDirect> Direct() const { return ServicesInvocables::Service<IServiceEleveGEPDirect>(FListe); }
  static Chaine MessageDe(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(aucune exception)";
  }
};

TEST_F(EleveGEPServeurSimule, LEditeurNEstNiAnnonceNiAppelableADistance) {
  // The direct service comes as the server's proxy.
  ASSERT_TRUE(FListe->ProxyRecense(IServiceEleveGEPDirect::IID));
  const IPtr<IProxyServiceInvocable> direct =
      InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(IServiceEleveGEPDirect::IID));
  IPtr<IInterface> implementation;
  direct->GetImplementation(implementation);
  EXPECT_FALSE(implementation);
  // The editor: not announced, and no client list makes it.
  EXPECT_FALSE(FListe->ProxyRecense(IServiceEleveGEP::IID));
  for (const auto* liste : {&ServicesLocauxClient::ServicesClient(), &ServicesLocauxClient::ServicesServeurHttp()})
    for (const auto& service : *liste) EXPECT_NE(VersUtf8(service.Classe), "TServiceEleveGEP");

  // A call sent to the server anyway: its local-only proxy refuses it, and
  // nothing runs there.
  auto* cliente = dynamic_cast<TProxiesBaseCliente*>(FListe);
  ASSERT_NE(cliente, nullptr);
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceEleveGEP, FBase));
  proxy->SetService(IServiceEleveGEP::IID);
  proxy->SetInvocateur(cliente->Invocateur().get());
  const IPtr<IServiceEleveGEP> editeur =
      InterfaceComme<IServiceEleveGEP>(static_cast<IProxyServiceInvocable*>(proxy.get()));
  LignesServeur();
  EXPECT_EQ(MessageDe([&] { editeur->MarquerTousANePasTraiter(); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(EleveGEPServeurSimule, CreerRemplacerSupprimerParLeProxy) {
  // The record names the copy's rows; they travel as idents.
  TypeEleveGEP modele;
  Xi().InitialiserArticle(modele);
  if (modele.InfoAnneeEnCours.NumeroRegimeSortie == 0) {
    TDynArray<uint32_t> regimes;
    FBase->XiRegimeSortie()->GetNumerosArticles(regimes);
    ASSERT_GT(regimes.Length(), 0);
    modele.InfoAnneeEnCours.NumeroRegimeSortie = regimes[0];
  }
  ASSERT_NE(modele.NumeroEtablissementBase, 0u);
  modele.Nom = u"KERBRAT";
  modele.Prenom = u"Maël";
  LignesServeur();

  uint32_t eleve = 0;
  Direct()->CreerSurModele(modele, eleve);
  ASSERT_TRUE(Xi().ArticleExiste(eleve));
  const TypeEleveGEP cree = Lire(eleve);
  EXPECT_EQ(cree.Nom, u"KERBRAT");
  EXPECT_EQ(cree.NumeroEtablissementBase, modele.NumeroEtablissementBase);
  std::vector<std::string> lignes = LignesServeur();
  ASSERT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Debutant(lignes, "SERVICE ")[0].starts_with("SERVICE IServiceEleveGEPDirect.CreerSurModele"));
  EXPECT_TRUE(Notifie(lignes, &Xi(), 0, cree.Ident)) << ::testing::PrintToString(lignes);

  // Replaced there, keeping its ident whatever the record says.
  TypeEleveGEP record = cree;
  record.Prenom = u"Nolwenn";
  record.IdPrv = 12;
  Direct()->ModifierSurModele(eleve, record);
  EXPECT_EQ(Lire(eleve).Prenom, u"Nolwenn");
  EXPECT_EQ(Lire(eleve).IdPrv, 12u);
  EXPECT_EQ(Lire(eleve).Ident, cree.Ident);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceEleveGEPDirect.ModifierSurModele " + std::to_string(cree.Ident)});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, cree.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  // Deleted there: nothing points to it, the row alone goes.
  Direct()->Supprimer(eleve);
  EXPECT_FALSE(Xi().ArticleExiste(eleve));
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceEleveGEPDirect.Supprimer " + std::to_string(cree.Ident)});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 2, cree.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace EleveGEPServeurSimuleTest
