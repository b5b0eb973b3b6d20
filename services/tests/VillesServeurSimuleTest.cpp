// The towns' service on the real path: the simulated main server serves a
// generated base with the program's local services, the towns' among them
// (mask 10), and the client's copy gets the published base's remote list
// with the program's factory of local services. The client keeps the
// server's proxy of the towns' main interface, so a town is created there
// and comes back by an article command; the integrity interface is the
// client's own, which counts from the client's copy the rows set on a town
// through the proxies and never calls the server. Bad input: an empty name
// is refused by the server, nothing changes on either side. Afterwards both
// copies agree.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ExceptionResultat.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "services/structure/ImplServiceTrv_Ville.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Ville.h"

namespace VillesServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class VillesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiVille& Villes() const { return *FBase->XiVille(); }
  IPtr<IServiceVille> Service() const { return ServicesInvocables::Service<IServiceVille>(FListe); }
  IPtr<IProxyServiceInvocable> Proxy(const TGUID& AGuid) const {
    return InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(AGuid));
  }

  // The contact record of the first row of ATable that has one, 0 when
  // none does; and how many rows of ATable point to one of ARecords.
  template <class T>
  static uint32_t PremiereFiche(TXiClientServeur<T>& ATable) {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    T record;
    for (const uint32_t numero : numeros) {
      ATable.LireArticle(numero, record);
      if (record.NumeroCoordonnees != 0) return record.NumeroCoordonnees;
    }
    return 0;
  }
  template <class T>
  static uint32_t Proprietaires(TXiClientServeur<T>& ATable, const std::set<uint32_t>& ARecords) {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    T record;
    uint32_t nombre = 0;
    for (const uint32_t numero : numeros) {
      ATable.LireArticle(numero, record);
      if (ARecords.count(record.NumeroCoordonnees) != 0) ++nombre;
    }
    return nombre;
  }
};

TEST_F(VillesServeurSimule, LeProxyDuServeurEtLIntegriteLocale) {
  // The server announced the towns' and departments' services: the client
  // keeps its proxies (the towns' service yields), whose calls go there.
  for (const TGUID& guid : {IServiceVille::IID, IServiceDepartement::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    IPtr<IInterface> implementation;
    Proxy(guid)->GetImplementation(implementation);
    IPtr<IInvocateurService> invocateur;
    Proxy(guid)->GetInvocateur(invocateur);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
    EXPECT_TRUE(invocateur) << VersUtf8(GUIDToString(guid));
  }
  EXPECT_FALSE(dynamic_cast<TServiceVille*>(Service().get()));

  // The integrity interface is the client's own service, local-only.
  ASSERT_TRUE(FListe->ProxyRecense(IServiceIntegriteVille::IID));
  const IPtr<IProxyServiceInvocable> integrite = Proxy(IServiceIntegriteVille::IID);
  EXPECT_TRUE(dynamic_cast<TProxyServiceLocal*>(integrite.get()));
  EXPECT_EQ(integrite->GetTypesClient(), cMasqueServiceLocal);
  IPtr<IInterface> implementation;
  integrite->GetImplementation(implementation);
  EXPECT_TRUE(dynamic_cast<TServiceVille*>(implementation.get()));
  const IPtr<IServiceIntegriteVille> locale = ServicesInvocables::Service<IServiceIntegriteVille>(FListe);
  EXPECT_TRUE(dynamic_cast<TServiceVille*>(locale.get()));
  TypeOctetsService reponse;
  try {
    integrite->Invoquer(3, nullptr, {}, reponse);
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

TEST_F(VillesServeurSimule, CompterReferencesLocalementDesFichesMisesParLesProxies) {
  // A town created there, back here before the reply.
  LignesServeur();
  uint32_t ville = 0;
  Service()->Creer(u"Pont-Aven", 0, ville);
  ASSERT_TRUE(Villes().ArticleExiste(ville));
  EXPECT_EQ(Villes().GetLibelle(ville), u"Pont-Aven");
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceVille.Creer").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Villes(), 0, Villes().GetIdentDeNumero(ville))) << ::testing::PrintToString(lignes);

  // The contact record of one owner of each kind the base has, set on the
  // town through the contact details' proxy.
  std::set<uint32_t> fiches;
  for (const uint32_t fiche :
       {PremiereFiche(*FBase->XiEleve()), PremiereFiche(*FBase->XiResponsable()), PremiereFiche(*FBase->XiProfesseur()),
        PremiereFiche(*FBase->XiPersonnel()), PremiereFiche(*FBase->XiInspecteurPedagogique()),
        PremiereFiche(*FBase->XiEtablissement())})
    if (fiche != 0) fiches.insert(fiche);
  ASSERT_GE(fiches.size(), 3u);
  IPtr<IServiceCoordonnees> coordonnees = ServicesInvocables::Service<IServiceCoordonnees>(FListe);
  for (const uint32_t fiche : fiches) coordonnees->ModifierNumeroVille(fiche, ville);
  for (const uint32_t fiche : fiches) {
    TypeCoordonnees record;
    FBase->XiCoordonnees()->LireArticle(fiche, record);
    EXPECT_EQ(record.NumeroVille, ville) << fiche;
  }
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE IServiceCoordonnees.ModifierNumeroVille").size(), fiches.size());

  // The counts, from this copy: the owners of those records, kind by kind.
  const std::vector<uint32_t> attendus = {0,
                                          0,
                                          0,
                                          Proprietaires(*FBase->XiEleve(), fiches),
                                          Proprietaires(*FBase->XiResponsable(), fiches),
                                          Proprietaires(*FBase->XiProfesseur(), fiches),
                                          Proprietaires(*FBase->XiPersonnel(), fiches),
                                          Proprietaires(*FBase->XiInspecteurPedagogique(), fiches),
                                          Proprietaires(*FBase->XiEtablissement(), fiches)};
  EXPECT_GT(attendus[3] + attendus[5], 0u);
  std::vector<uint32_t> n(9);
  const IPtr<IServiceIntegriteVille> integrite = ServicesInvocables::Service<IServiceIntegriteVille>(FListe);
  EXPECT_TRUE(integrite->CompterReferences(ville, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]));
  EXPECT_EQ(n, attendus);
  // Answered here: the server saw nothing.
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(VillesServeurSimule, UnNomVideEstRefuseSansRienChanger) {
  const int32_t avant = Villes().NbArticles();
  LignesServeur();
  uint32_t ville = 0;
  try {
    Service()->Creer(u"", 0, ville);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
    EXPECT_TRUE(dynamic_cast<TResultatBaseModificationElementImpossible*>(e.GetResultat().get()));
  }
  EXPECT_EQ(Villes().NbArticles(), avant);
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceVille.Creer").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{});
  // Equal copies: the server's has no new town either.
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace VillesServeurSimuleTest
