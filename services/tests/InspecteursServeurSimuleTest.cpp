// The inspectors' and the disciplines' services on the real path: the
// simulated main server serves a generated base with the program's local
// services (--services-base) and announces both interfaces; the client's copy
// of that base has the published base's remote list, on which the local
// services yield to the announced proxies (guarded registration) and add
// their integrity checks, local only. A fixture inspector's CAS binding runs
// on the server, creates his CAS login there and comes back by "MA" before
// the reply; the integrity checks answer from the client's copy and refuse a
// remote call. Bad input: a login that is no hexadecimal text is refused on
// the server and changes nothing on either side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ExceptionSerialisable.h"
#include "foundation/LoginCrypte.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Discipline.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_IntegriteDiscipline.h"
#include "services/interfaces/ServiceTrv_IntegriteInspecteurPedagogique.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"

namespace InspecteursServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;

class InspecteursServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiInspecteurPedagogique& Xi() const { return *FBase->XiInspecteurPedagogique(); }
  // The first inspector of the fixture: his number in the client's copy.
  uint32_t Inspecteur() const {
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    return numeros.Length() > 0 ? numeros[0] : 0;
  }
  TypeInspecteurPedagogique Lire(uint32_t ANumero) const {
    TypeInspecteurPedagogique inspecteur;
    Xi().LireArticle(ANumero, inspecteur);
    return inspecteur;
  }
  IPtr<IServiceInspecteurPedagogique> Service() const {
    return ServicesInvocables::Service<IServiceInspecteurPedagogique>(FListe);
  }
  IPtr<IProxyServiceInvocable> Proxy(const TGUID& AService) const {
    return Supports<IProxyServiceInvocable>(FListe->Proxy(AService).get());
  }
};

TEST_F(InspecteursServeurSimule, LesProxiesAnnoncesRestentLesIntegritesSontLocales) {
  // The main interfaces: the server's proxies, calls going to it.
  for (const TGUID& guid : {IServiceInspecteurPedagogique::IID, IServiceDiscipline::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Proxy(guid);
    ASSERT_TRUE(proxy) << VersUtf8(GUIDToString(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    IPtr<IInvocateurService> invocateur;
    proxy->GetInvocateur(invocateur);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
    EXPECT_TRUE(invocateur) << VersUtf8(GUIDToString(guid));
  }
  // The integrity checks: the local services, which refuse a remote call.
  for (const TGUID& guid : {IServiceIntegriteInspecteurPedagogique::IID, IServiceIntegriteDiscipline::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Proxy(guid);
    ASSERT_TRUE(proxy) << VersUtf8(GUIDToString(guid));
    EXPECT_EQ(proxy->GetTypesClient(), cMasqueServiceLocal);
    TypeOctetsService reponse;
    EXPECT_EQ(MessageDe([&] { proxy->Invoquer(3, nullptr, {}, reponse); }),
              u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }

  // They answer from the client's copy, without a word to the server.
  LignesServeur();
  const IPtr<IServiceIntegriteInspecteurPedagogique> inspecteurs =
      ServicesInvocables::Service<IServiceIntegriteInspecteurPedagogique>(FListe);
  TDynArray<uint32_t> numeros;
  Xi().GetNumerosArticles(numeros);
  ASSERT_GE(numeros.Length(), 2);
  for (const uint32_t numero : numeros) {
    bool professeurs = true, interdite = true;
    EXPECT_TRUE(inspecteurs->EstSupprimable(numero, professeurs, interdite));
    EXPECT_EQ(professeurs, FBase->XiProfesseur()->GetProfesseursDInspecteur(numero).Count() > 0);
    EXPECT_FALSE(interdite);
  }
  const IPtr<IServiceIntegriteDiscipline> disciplines =
      ServicesInvocables::Service<IServiceIntegriteDiscipline>(FListe);
  TDynArray<uint32_t> relations;
  FBase->XiRelationInspecteurDiscipline()->GetNumerosArticles(relations);
  ASSERT_GT(relations.Length(), 0);
  TypeRelationInspecteurDiscipline relation;
  FBase->XiRelationInspecteurDiscipline()->LireArticle(relations[0], relation);
  EXPECT_FALSE(disciplines->EstSupprimable(relation.NumeroDiscipline));
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
}

TEST_F(InspecteursServeurSimule, LiaisonCASParLeProxyPuisCopiesEgales) {
  const uint32_t numero = Inspecteur();
  ASSERT_NE(numero, 0u);
  const TypeInspecteurPedagogique avant = Lire(numero);
  ASSERT_EQ(avant.NumeroAuthentifiantCAS, 0u);
  const uint32_t nombre = FBase->XiAuthentifiant()->NbArticles();
  LignesServeur();

  TypeLoginCrypte login;
  login.SetLogin(u"etienne.essai@cas.academie.fr");
  Service()->ModifierLoginCAS(numero, login.EnHexa());

  // The server made the login and changed the inspector, both back by "MA"
  // before the reply; its output names the login received, unscrambled.
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceInspecteurPedagogique.ModifierLoginCAS " +
                                     std::to_string(avant.Ident) + " login=ETIENNE.ESSAI@CAS.ACADEMIE.FR"});
  const TypeInspecteurPedagogique apres = Lire(numero);
  ASSERT_TRUE(FBase->XiAuthentifiant()->ArticleExiste(apres.NumeroAuthentifiantCAS));
  EXPECT_EQ(FBase->XiAuthentifiant()->NbArticles(), nombre + 1);
  TypeAuthentifiant cas;
  FBase->XiAuthentifiant()->LireArticle(apres.NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(cas.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(cas.GenreConnexion, GConnex_Academie);
  EXPECT_EQ(cas.Login.GetLogin(), login.GetLogin());
  EXPECT_TRUE(Notifie(lignes, FBase->XiInspecteurPedagogique(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  // The scrambled login never shows in the server's output.
  for (const std::string& ligne : lignes) EXPECT_EQ(ligne.find(VersUtf8(login.EnHexa())), std::string::npos);

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(InspecteursServeurSimule, LoginNonHexadecimalRefuseSansChangement) {
  const uint32_t numero = Inspecteur();
  ASSERT_NE(numero, 0u);
  const TypeInspecteurPedagogique avant = Lire(numero);
  const uint32_t nombre = FBase->XiAuthentifiant()->NbArticles();
  LignesServeur();
  try {
    Service()->ModifierLoginCAS(numero, u"etienne.essai");
    ADD_FAILURE() << "accepté";
  } catch (const EExceptionSerialisable& e) {
    EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
  }
  const std::vector<std::string> lignes = LignesServeur();
  // A login that does not unscramble is printed as "?".
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceInspecteurPedagogique.ModifierLoginCAS " +
                                     std::to_string(avant.Ident) + " login=?"});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Lire(numero).NumeroAuthentifiantCAS, avant.NumeroAuthentifiantCAS);
  EXPECT_EQ(FBase->XiAuthentifiant()->NbArticles(), nombre);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace InspecteursServeurSimuleTest
