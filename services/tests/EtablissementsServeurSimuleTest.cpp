// The establishments' service on the real path: the simulated main server
// serves a generated base with the program's local services, the client's
// copy gets the published base's remote list. When the server announces the
// establishments' service, the client keeps its proxy: a renaming runs there
// and comes back by an article command. When the server withholds it
// ("taire"), the client's own service serves, and a renaming changes the
// published copy only. Either way the integrity question is answered by the
// client's own service, and refused to a remote caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "services/structure/ImplServiceTrv_Etablissement.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/marks/TableTrv_Historique.h"

namespace EtablissementsServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class EtablissementsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiEtablissement& Xi() const { return *FBase->XiEtablissement(); }
  TypeEtablissement Lire(uint32_t ANumero) const {
    TypeEtablissement etablissement;
    Xi().LireArticle(ANumero, etablissement);
    return etablissement;
  }
  // The establishment of the principal base establishment of the copy.
  uint32_t EtablissementPrincipal() const {
    const uint32_t principal = FBase->XiEtablissementBase()->GetEtablissementPrincipal();
    if (principal == 0) return 0;
    TypeEtablissementBase etablissementBase;
    FBase->XiEtablissementBase()->LireArticle(principal, etablissementBase);
    return etablissementBase.NumeroEtablissement;
  }
  // Another establishment of the copy; 0 when none.
  uint32_t AutreEtablissement() const {
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros)
      if (numero != EtablissementPrincipal()) return numero;
    return 0;
  }
  IPtr<IServiceEtablissement> Service() const { return ServicesInvocables::Service<IServiceEtablissement>(FListe); }
  IPtr<IServiceIntegriteEtablissement> Integrite() const {
    return ServicesInvocables::Service<IServiceIntegriteEtablissement>(FListe);
  }
  // The name under which both sides store the establishments.
  std::string NomTable() const {
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == &Xi()) return VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
    return std::string();
  }

  // Either way: the client's own service answers, False for the principal
  // base establishment's establishment; a remote caller is refused.
  void VerifierIntegriteLocale() {
    const uint32_t principal = EtablissementPrincipal();
    ASSERT_NE(principal, 0u);
    const IPtr<IServiceIntegriteEtablissement> integrite = Integrite();
    EXPECT_NE(dynamic_cast<TServiceEtablissement*>(integrite.get()), nullptr);
    LignesServeur();
    bool parEleves = true;
    EXPECT_FALSE(integrite->EstSupprimable(principal, parEleves));
    EXPECT_EQ(parEleves, Xi().EstReferencePar(principal, FBase->XiEleve()) ||
                             Xi().EstReferencePar(principal, FBase->XiHistorique()));
    EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});

    const IPtr<IProxyServiceInvocable> proxy =
        Supports<IProxyServiceInvocable>(FListe->Proxy(IServiceIntegriteEtablissement::IID).get());
    ASSERT_TRUE(proxy);
    TypeOctetsService reponse;
    EXPECT_EQ(ResultatsMessage([&] { proxy->Invoquer(0, nullptr, {}, reponse); }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }

  static Chaine ResultatsMessage(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(aucune exception)";
  }
};

TEST_F(EtablissementsServeurSimule, AnnonceLeProxyDuServeurResteEtRenommeIci) {
  // The server announced the service: the client keeps its proxy.
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(FListe->Proxy(IServiceEtablissement::IID).get());
  ASSERT_TRUE(proxy);
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  EXPECT_FALSE(implementation);
  EXPECT_EQ(dynamic_cast<TServiceEtablissement*>(Service().get()), nullptr);

  const uint32_t numero = AutreEtablissement() != 0 ? AutreEtablissement() : EtablissementPrincipal();
  ASSERT_NE(numero, 0u);
  const TypeEtablissement avant = Lire(numero);
  LignesServeur();
  Service()->ModifierNom(numero, u"Collège renommé par le serveur");
  // The server's change, back before the reply.
  EXPECT_EQ(Lire(numero).Nom, u"Collège renommé par le serveur");
  EXPECT_EQ(Lire(numero).NumeroRNE, avant.NumeroRNE);
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceEtablissement.ModifierNom " + std::to_string(avant.Ident)});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  VerifierIntegriteLocale();
}

// The server withholds the establishments' service from its announcement.
class EtablissementsServeurSimuleTu : public EtablissementsServeurSimule {
 protected:
  void AvantListe() override {
    std::vector<std::string> lignes;
    EXPECT_EQ(FCopies.Commander("taire IServiceInconnu", lignes), "ERREUR interface inconnue IServiceInconnu");
    EXPECT_EQ(FCopies.Commander("taire", lignes), "ERREUR taire <interface>");
    ASSERT_EQ(FCopies.Commander("taire IServiceEtablissement", lignes), "OK");
  }
};

TEST_F(EtablissementsServeurSimuleTu, TuLeServiceLocalChangeLaCopiePublieeSeulement) {
  const IPtr<IServiceEtablissement> service = Service();
  auto* local = dynamic_cast<TServiceEtablissement*>(service.get());
  ASSERT_NE(local, nullptr);
  // One object serves both interfaces.
  EXPECT_EQ(static_cast<IServiceIntegriteEtablissement*>(local), Integrite().get());

  const uint32_t numero = AutreEtablissement() != 0 ? AutreEtablissement() : EtablissementPrincipal();
  ASSERT_NE(numero, 0u);
  const TypeEtablissement avant = Lire(numero);
  LignesServeur();
  service->ModifierNom(numero, u"Renommé dans la copie publiée");
  EXPECT_EQ(Lire(numero).Nom, u"Renommé dans la copie publiée");
  // Nothing went to the server.
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION "), std::vector<std::string>{});

  // The copies differ exactly by that row: the establishments' table alone.
  const std::vector<std::string> comparaison = ComparerCopies();
  ASSERT_EQ(comparaison.size(), 2u) << ::testing::PrintToString(comparaison);
  EXPECT_EQ(comparaison[0].rfind("DIFFERENCE " + NomTable() + " ", 0), 0u) << comparaison[0];
  EXPECT_EQ(comparaison[1].rfind("COMPARAISON differentes", 0), 0u) << comparaison[1];
  // The former name back: the copies agree again.
  service->ModifierNom(numero, avant.Nom);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});

  VerifierIntegriteLocale();
}

}  // namespace EtablissementsServeurSimuleTest
