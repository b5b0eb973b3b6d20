// The local registry: its order table, every interface of every service
// registered once on one list, the getters answering the services
// themselves, a second registration of an interface refused at creation,
// and the factory the published base asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ServicesBase.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "services/structure/ImplServiceTrv_Etablissement.h"
#include "services/structure/ImplServiceTrv_Ville.h"
#include "services/tests/BaseServicesEssai.h"

namespace RegistreServicesLocauxTest {

namespace {

using ServicesLocauxRegistre::TServiceRecense;

std::vector<Chaine> Classes(const std::vector<TServiceRecense>& AServices, size_t ADebut, size_t AFin) {
  std::vector<Chaine> classes;
  for (size_t i = ADebut; i < AFin; ++i) classes.emplace_back(AServices[i].Classe);
  return classes;
}

Chaine Minuscules(Chaine ATexte) {
  for (char16_t& c : ATexte)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return ATexte;
}

// The GUIDs one service registers when made alone on an empty list.
std::vector<TGUID> GUIDsDe(const TServiceRecense& AService, TBaseServicesEssai& ABase) {
  TListeProxiesServicesInvocables seule;
  AService.Creer(&seule, &ABase.Base(), ABase.NetBase());
  std::vector<TGUID> guids;
  for (const IPtr<IProxyServiceInvocable>& proxy : seule.TableauProxies(-1)) {
    TGUID guid;
    proxy->GetService(guid);
    guids.push_back(guid);
  }
  seule.Vider();
  return guids;
}

void CreerVille(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  CreerService<TServiceVille>(AListe, ABase, ANetBase);
}

}  // namespace

// The settings, the shared services and the photos in their fixed order,
// the table services by class name, then the product's.
TEST(RegistreServicesLocaux, TableDansSonOrdre) {
  const std::vector<TServiceRecense>& trv = ServicesLocauxRegistre::ServicesTrv();
  const std::vector<TServiceRecense>& vlm = ServicesLocauxRegistre::ServicesVlm();
  ASSERT_EQ(trv.size(), 21u + 8u + 1u + 311u);
  EXPECT_EQ(Classes(trv, 0, 30), (std::vector<Chaine>{u"TServiceGestionImportation",
                                                      u"TServiceParametresGrille",
                                                      u"TServiceParametresAnnee",
                                                      u"TServiceParametresPrevisionnel",
                                                      u"TServiceParametresContact",
                                                      u"TServiceParametresRessources",
                                                      u"TServiceParametresLibelle",
                                                      u"TServiceParametresDEP",
                                                      u"TServiceParametresNotation",
                                                      u"TServiceParametresConfiguration",
                                                      u"TServiceParametresTachesAuto",
                                                      u"TServiceParametresBrevet",
                                                      u"TServiceParametresExportNotanet",
                                                      u"TServiceParametresPropriete",
                                                      u"TServiceParametresAbsenceEleve",
                                                      u"TServiceParametresCalculateur",
                                                      u"TServiceParametresGEP",
                                                      u"TServiceParametresStatistiques",
                                                      u"TServiceParametresIdentite",
                                                      u"TServiceParametresImpression",
                                                      u"TServiceParametresImportQel",
                                                      u"TServiceMailType",
                                                      u"TServiceLettreEnvoyee",
                                                      u"TServiceLettreType",
                                                      u"TServiceRapportDImport",
                                                      u"TServiceSMSEnvoye",
                                                      u"TServiceSMSType",
                                                      u"TServiceEntete",
                                                      u"TServiceLiveEdu",
                                                      u"TServicePhotos"}));
  std::vector<Chaine> tables = Classes(trv, 30, trv.size());
  EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end(),
                             [](const Chaine& A, const Chaine& B) { return Minuscules(A) < Minuscules(B); }));
  EXPECT_EQ(tables.front(), u"TServiceAbsenceEleve");
  EXPECT_EQ(tables.back(), u"TServiceZone");
  EXPECT_EQ(Classes(vlm, 0, vlm.size()), (std::vector<Chaine>{u"TServiceCoursVlm", u"TServiceRelationCoursRessource",
                                                              u"TServiceRelationRessourceEleve", u"TServiceCoursDirect",
                                                              u"TServiceRessourceCoursDirect", u"TAPICoursNormal",
                                                              u"TServiceImportTessarin"}));
  // One entry per class, each with its creator.
  std::vector<Chaine> toutes = Classes(trv, 0, trv.size());
  for (const Chaine& classe : Classes(vlm, 0, vlm.size())) toutes.push_back(classe);
  std::sort(toutes.begin(), toutes.end());
  EXPECT_EQ(std::adjacent_find(toutes.begin(), toutes.end()), toutes.end());
  for (const auto* table : {&trv, &vlm})
    for (const TServiceRecense& service : *table) EXPECT_NE(service.Creer, nullptr) << VersUtf8(service.Classe);
}

// Each service, made alone, registers GUIDs that the registry holds, the
// getter answering an object of the same class whose list is the registry;
// no GUID is held by two services, so the registry holds their sum.
TEST(RegistreServicesLocaux, ChaqueInterfaceRecenseeUneFoisEtServieParSonService) {
  TBaseServicesEssai b;
  TProxiesServicesLocauxVlm registre(&b.Base(), b.NetBase());
  EXPECT_FALSE(registre.IdentifiantReseau().EstNul());
  size_t total = 0;
  for (const auto* table : {&ServicesLocauxRegistre::ServicesTrv(), &ServicesLocauxRegistre::ServicesVlm()}) {
    for (const TServiceRecense& service : *table) {
      const std::vector<TGUID> guids = GUIDsDe(service, b);
      // The grade-book import's service is made only where the import's
      // layer declared its creator (the import's tests count it there):
      // without it, its entry registers nothing and the others all serve.
      if (Chaine(service.Classe) == u"TServiceImportTessarin") {
        EXPECT_TRUE(guids.empty());
        continue;
      }
      EXPECT_FALSE(guids.empty()) << VersUtf8(service.Classe);
      total += guids.size();
      for (const TGUID& guid : guids) {
        ASSERT_TRUE(registre.ProxyRecense(guid)) << VersUtf8(service.Classe) << " " << VersUtf8(GUIDToString(guid));
        auto* implementation = dynamic_cast<TServiceInvocable*>(registre.GetProxy(guid).get());
        ASSERT_NE(implementation, nullptr) << VersUtf8(service.Classe);
        EXPECT_EQ(implementation->Liste(), &registre) << VersUtf8(service.Classe);
        EXPECT_EQ(implementation->ClassName(), Chaine(service.Classe)) << VersUtf8(GUIDToString(guid));
      }
    }
  }
  EXPECT_EQ(static_cast<size_t>(registre.TableauProxies(-1).size()), total);
  // A school getter answers the service object itself.
  const IPtr<IServiceEleve> eleves = ServicesInvocables::Service<IServiceEleve>(&registre);
  ASSERT_TRUE(eleves);
  EXPECT_NE(dynamic_cast<TServiceEleve*>(eleves.get()), nullptr);
  EXPECT_NE(dynamic_cast<TServiceEtablissement*>(
                ServicesInvocables::Service<IServiceIntegriteEtablissement>(&registre).get()),
            nullptr);
  // Two registries, two network identifiers.
  TProxiesServicesLocauxVlm autre(&b.Base(), b.NetBase());
  EXPECT_NE(GUIDToString(autre.IdentifiantReseau()), GUIDToString(registre.IdentifiantReseau()));
  autre.Vider();
  registre.Vider();
}

TEST(RegistreServicesLocaux, ServiceInconnuNonRecense) {
  TBaseServicesEssai b;
  TProxiesServicesLocauxVlm registre(&b.Base(), b.NetBase());
  const TGUID inconnu = "{2F6A1C3E-0B7D-4E59-9A41-6C0D5E7F8A92}"_guid;
  EXPECT_FALSE(registre.ProxyRecense(inconnu));
  try {
    registre.GetProxy(inconnu);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Service non recensé {2F6A1C3E-0B7D-4E59-9A41-6C0D5E7F8A92}");
  }
  registre.Vider();
}

// A second service under an interface already held stops the creation,
// naming the interface and both classes; what the list held before counts
// only when it is the school registry's (a stand-in is replaced).
TEST(RegistreServicesLocaux, InterfaceRecenseeDeuxFoisRefusee) {
  TBaseServicesEssai b;
  // The towns' service yields its main interface to a proxy already there
  // and replaces its local-only integrity proxy.
  const std::vector<TGUID> guids = GUIDsDe({u"TServiceVille", &CreerVille}, b);
  struct Cas {
    std::vector<TServiceRecense> Services;
    bool AvecProxyPrealable;
    bool PrealablesDuRegistre;
    Chaine Classes;  // empty: accepted
  };
  const std::vector<Cas> cas = {
      {{{u"Premier", &CreerVille}, {u"Second", &CreerVille}}, false, false, u" (Premier, Second)"},
      {{{u"Seul", &CreerVille}}, true, true, u" (TProxiesServicesLocauxTrv, Seul)"},
      {{{u"Seul", &CreerVille}}, true, false, u""},
  };
  for (const Cas& c : cas) {
    TListeProxiesServicesInvocables liste;
    if (c.AvecProxyPrealable) CreerVille(&liste, &b.Base(), b.NetBase());
    std::vector<IPtr<IInterface>> avant;
    for (const TGUID& guid : guids) avant.push_back(liste.ProxyRecense(guid) ? liste.Proxy(guid) : IPtr<IInterface>());
    try {
      ServicesLocauxRegistre::Creer(c.Services, &liste, &b.Base(), b.NetBase(), c.PrealablesDuRegistre);
      EXPECT_TRUE(c.Classes.empty()) << VersUtf8(c.Classes);
      // The stand-in's replaceable proxy went to the new service.
      size_t remplaces = 0;
      for (size_t i = 0; i < guids.size(); ++i) remplaces += liste.Proxy(guids[i]).get() != avant[i].get();
      EXPECT_GT(remplaces, 0u);
    } catch (const Exception& E) {
      EXPECT_TRUE(std::any_of(guids.begin(), guids.end(), [&](const TGUID& G) {
        return E.Message() == u"Service recensé deux fois " + GUIDToString(G) + c.Classes;
      })) << VersUtf8(E.Message());
      EXPECT_FALSE(c.Classes.empty());
    }
    liste.Vider();
  }
}

TEST(RegistreServicesLocaux, FabriqueEnregistreeDonneLeRegistreDuProduit) {
  TBaseServicesEssai b;
  TFabriqueServicesLocaux::Enregistrer();
  const IPtr<IFabriqueServicesLocaux> fabrique = GetExtensionTypee<IFabriqueServicesLocaux>();
  TFabriqueServicesLocaux::Retirer();
  ASSERT_TRUE(fabrique);
  EXPECT_FALSE(GetExtensionTypee<IFabriqueServicesLocaux>());
  std::unique_ptr<TListeProxiesServicesInvocables> liste(fabrique->CreerProxiesServicesLocaux(&b.Base(), b.NetBase()));
  ASSERT_NE(dynamic_cast<TProxiesServicesLocauxVlm*>(liste.get()), nullptr);
  EXPECT_TRUE(liste->ProxyRecense(IServiceCours::IID));
  liste->Vider();
}

}  // namespace RegistreServicesLocauxTest
