// The contact records' service on the real path: the simulated main server
// serves a generated base with the program's local services, the client's
// copy calls them through the published base's proxies. A record's e-mail
// changed there comes back by an article command before the reply; a record
// nobody owns is deleted there; a move towards an owned record is refused
// there and changes nothing; a number without row never leaves the client.
// Afterwards both copies agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"

namespace CoordonneesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class CoordonneesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiCoordonnees& Xi() const { return *FBase->XiCoordonnees(); }
  TypeCoordonnees Lire(uint32_t ANumero) const {
    TypeCoordonnees coordonnees;
    Xi().LireArticle(ANumero, coordonnees);
    return coordonnees;
  }
  // The first record of the copy that someone owns (AAvecProprietaire) or
  // that nobody does; 0 when none.
  uint32_t Fiche(bool AAvecProprietaire) const {
    TDynArray<uint32_t> numeros;
    Xi().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros)
      if ((Xi().NbReferencements(numero) > 0) == AAvecProprietaire) return numero;
    return 0;
  }
  IPtr<IServiceCoordonnees> Service() const { return ServicesInvocables::Service<IServiceCoordonnees>(FListe); }
};

TEST_F(CoordonneesServeurSimule, LesServicesAnnoncesAuClientDeGenre8) {
  for (const TGUID& guid : {IServiceCoordonnees::IID, IServiceEleveHistorique::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
  }
  // The records kept apart are never announced.
  EXPECT_FALSE(FListe->ProxyRecense(IServiceCoordonneesMemoire::IID));
}

TEST_F(CoordonneesServeurSimule, ModifierEmailParLeProxy) {
  const uint32_t numero = Fiche(true);
  ASSERT_NE(numero, 0u);
  const TypeCoordonnees avant = Lire(numero);
  LignesServeur();

  // No address, then one: the permission turns on; an address, then none:
  // it turns off. Each change is the server's, back before the reply.
  for (const Chaine& email : {Chaine(), Chaine(u"famille.durand@exemple.fr")}) {
    Service()->ModifierEmail(numero, email, true);
    const TypeCoordonnees apres = Lire(numero);
    EXPECT_EQ(apres.Email, email);
    EXPECT_EQ(static_cast<bool>(apres.EmailAutorise), !email.empty());
    EXPECT_EQ(apres.Adresse1, avant.Adresse1);
    const std::vector<std::string> lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE "),
              std::vector<std::string>{"SERVICE IServiceCoordonnees.ModifierEmail " + std::to_string(avant.Ident)});
    EXPECT_TRUE(Notifie(lignes, &Xi(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(CoordonneesServeurSimule, SupprimerUneFicheSansProprietaireParLeProxy) {
  uint32_t numero = Fiche(false);
  if (numero == 0) {
    TypeCoordonnees modele;
    Xi().InitialiserArticle(modele);
    modele.Adresse1 = u"3 rue des Lilas";
    Service()->CreerSurModele(modele, numero);
    ASSERT_TRUE(Xi().ArticleExiste(numero));
  }
  const uint32_t ident = Xi().GetIdentDeNumero(numero);
  LignesServeur();
  Service()->Supprimer(numero);
  EXPECT_FALSE(Xi().ArticleExiste(numero));
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceCoordonnees.Supprimer " + std::to_string(ident)});
  EXPECT_TRUE(Notifie(lignes, &Xi(), 2, ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(CoordonneesServeurSimule, RefusDuServeurEtNumeroSansLigne) {
  const uint32_t possedee = Fiche(true);
  ASSERT_NE(possedee, 0u);
  TDynArray<uint32_t> numeros;
  Xi().GetNumerosArticles(numeros);
  const uint32_t autre = numeros[0] == possedee ? numeros[1] : numeros[0];
  LignesServeur();

  // A move towards an owned record: the server's refusal comes back whole,
  // and nothing changed there.
  try {
    Service()->FaireSurChangement(autre, possedee, true);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
  }
  EXPECT_TRUE(Xi().ArticleExiste(autre));
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceCoordonnees.FaireSurChangement " +
                                     std::to_string(Xi().GetIdentDeNumero(autre)) + " " +
                                     std::to_string(Xi().GetIdentDeNumero(possedee))});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{});

  // A number without row: the client's serialiser refuses it, nothing is
  // sent.
  const uint32_t sansLigne = *std::max_element(numeros.begin(), numeros.end()) + 100;
  EXPECT_THROW(Service()->ModifierEmail(sansLigne, u"x@exemple.fr", true), EExceptionArticleInexistant);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace CoordonneesServeurSimuleTest
