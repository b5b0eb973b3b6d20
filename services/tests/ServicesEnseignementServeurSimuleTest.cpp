// The teaching services on the real path: the simulated main server serves
// a generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list, which
// announces the teaching services and the small tables registered with
// them. Every teaching service of 6A is deleted by the domain's routine:
// on both sides its appreciations, assessments and period links go with
// it, no row refers to a missing one, and the copies agree. Bad input: the
// main site's deletion is refused as a default row, nothing changed nor
// sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "domain/ServiceTrv_Service.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/interfaces/ServiceTrv_Simulation.h"
#include "services/interfaces/ServiceTrv_Site.h"
#include "services/interfaces/ServiceTrv_Situation.h"
#include "services/interfaces/ServiceTrv_SousFamille.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "services/interfaces/ServiceTrv_StatsPageInternet.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/ServiceTrv_Statut.h"
#include "services/interfaces/ServiceTrv_StatutEleve.h"
#include "services/interfaces/ServiceTrv_SurMatiere.h"
#include "services/interfaces/ServiceTrv_SymptomeMedical.h"
#include "services/interfaces/ServiceTrv_TrajetSite.h"
#include "services/interfaces/ServiceTrv_Zone.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/timetable/TableTrv_Site.h"

namespace ServicesEnseignementServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

class ServicesEnseignementServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The stored table's name, alike on both sides.
  std::string NomTable(const TXi* ATable) const {
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == ATable) return VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
    return std::string();
  }
  // Every stored table of the server's base, as the client's copy names
  // them: its rows' idents.
  std::map<std::string, std::set<uint32_t>> IdentsDesTablesServeur() {
    std::map<std::string, std::set<uint32_t>> tables;
    for (const auto& [nom, identsClient] : IdentsDesTables()) {
      std::vector<std::string> sortie;
      EXPECT_EQ(FCopies.Commander("idents " + nom, sortie), "OK") << nom;
      std::set<uint32_t>& idents = tables[nom];
      for (const std::string& ligne : LignesServeur()) {
        if (ligne != "IDENTS " + nom && ligne.rfind("IDENTS " + nom + " ", 0) != 0) continue;
        std::istringstream lecture(ligne.substr(std::string("IDENTS ").size() + nom.size()));
        for (uint32_t ident = 0; lecture >> ident;) idents.insert(ident);
      }
    }
    return tables;
  }
  template <class L>
  static std::set<uint32_t> Idents(const TXiClientServeur_& ATable, const L& ANumeros) {
    std::set<uint32_t> idents;
    for (const uint32_t numero : ANumeros) idents.insert(ATable.GetIdentDeNumero(numero));
    return idents;
  }
  static std::vector<uint32_t> Numeros(const TypeListeCardinal& AListe) {
    std::vector<uint32_t> numeros;
    for (int32_t i = 0; i < AListe.Count(); ++i) numeros.push_back(AListe.Element(i));
    return numeros;
  }
};

// The registered services are announced to the client (mask 10).
TEST_F(ServicesEnseignementServeurSimule, ServicesAnnoncesAuClient) {
  const struct {
    const char* Nom;
    TGUID Guid;
  } annonces[] = {
#define MK_ANNONCE(N) {#N, N::IID}
      MK_ANNONCE(IServiceService),           MK_ANNONCE(IServiceServiceGEP),
      MK_ANNONCE(IServiceStatsPageInternet), MK_ANNONCE(IServiceStatsUtilisateurInternet),
      MK_ANNONCE(IServiceSite),              MK_ANNONCE(IServiceTrajetSite),
      MK_ANNONCE(IServiceZone),              MK_ANNONCE(IServiceSurMatiere),
      MK_ANNONCE(IServiceSymptomeMedical),   MK_ANNONCE(IServiceSituation),
      MK_ANNONCE(IServiceStatutEleve),       MK_ANNONCE(IServiceStatut),
      MK_ANNONCE(IServiceSpecialite),        MK_ANNONCE(IServiceSousMatiere),
      MK_ANNONCE(IServiceSousFamille),       MK_ANNONCE(IServiceSimulation),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), V{});
}

// Every teaching service of 6A deleted by the domain's routine, the roots
// first (a deletion takes its sub-services): each call runs on the server,
// whose changes come back in one notification before its reply.
TEST_F(ServicesEnseignementServeurSimule, ServicesDe6ASupprimesParLeDomaine) {
  const uint32_t classe = Classe(u"6A");
  ASSERT_NE(classe, 0u);
  TXiService& services = *FBase->XiService();
  TDynArray<uint32_t> tous;
  services.GetNumerosArticles(tous);
  std::vector<uint32_t> deClasse;
  std::set<uint32_t> identsDeClasse;
  for (const uint32_t numero : tous) {
    TypeService ligne;
    services.LireArticle(numero, ligne);
    if (ligne.NumeroClasse != classe) continue;
    deClasse.push_back(numero);
    identsDeClasse.insert(services.GetIdentDeNumero(numero));
  }
  ASSERT_FALSE(deClasse.empty());
  std::vector<uint32_t> ordre;
  for (const bool racines : {true, false})
    for (const uint32_t numero : deClasse) {
      TypeService ligne;
      services.LireArticle(numero, ligne);
      if (racines != !identsDeClasse.contains(ligne.IdentServicePere)) continue;
      ordre.push_back(numero);
    }

  // What hangs off them, by table.
  TXiAppreciation& appreciations = *FBase->XiAppreciation();
  TXiAppreciationAnnuelle& annuelles = *FBase->XiAppreciationAnnuelle();
  TXiDevoir& devoirs = *FBase->XiDevoir();
  TXiRelationDevoirService& liensDevoirs = *FBase->XiRelationDevoirService();
  TXiRelationPeriodeNotationService& periodes = *FBase->XiRelationPeriodeNotationService();
  std::map<const TXiClientServeur_*, std::set<uint32_t>> lies;
  for (const uint32_t numero : deClasse) {
    TCardinalDynArray deService, annuellesDeService;
    appreciations.NumerosAppreciationsDeService(numero, deService);
    lies[&appreciations].merge(Idents(appreciations, deService));
    annuelles.NumerosAppreciationsAnnuellesDeService(numero, annuellesDeService);
    lies[&annuelles].merge(Idents(annuelles, annuellesDeService));
    // A group part's assessments are its group service's, which stays.
    if (!services.EstServiceDeGroupeDeClasse(numero))
      lies[&devoirs].merge(Idents(devoirs, Numeros(devoirs.NumerosDevoirsDeService(numero))));
    lies[&liensDevoirs].merge(Idents(liensDevoirs, Numeros(liensDevoirs.NumerosRelationsDeService(numero))));
    lies[&periodes].merge(Idents(periodes, Numeros(periodes.NumerosRelationsDeService(numero))));
  }
  // The fixture: appreciations, assessments and period links to lose.
  ASSERT_FALSE(lies[&appreciations].empty());
  ASSERT_FALSE(lies[&devoirs].empty());
  ASSERT_FALSE(lies[&liensDevoirs].empty());
  ASSERT_FALSE(lies[&periodes].empty());
  ASSERT_EQ(IdentsDesTablesServeur(), IdentsDesTables());
  LignesServeur();

  V attendues;
  for (const uint32_t numero : ordre) {
    if (!services.ArticleExiste(numero)) continue;
    attendues.push_back("SERVICE IServiceService.Supprimer " + std::to_string(services.GetIdentDeNumero(numero)));
    ASSERT_TRUE(ServiceTrv_Service::SupprimerService(numero)) << services.GetIdentDeNumero(numero);
  }
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), attendues) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), attendues.size()) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &services, GMA_Suppression, identsDeClasse));
  for (const auto& [table, idents] : lies) EXPECT_TRUE(TousNotifies(lignes, table, GMA_Suppression, idents));

  // Gone on both sides, and nothing refers to them any more.
  for (const uint32_t numero : deClasse) EXPECT_FALSE(services.ArticleExiste(numero));
  const std::map<std::string, std::set<uint32_t>> client = IdentsDesTables();
  const std::map<std::string, std::set<uint32_t>> serveur = IdentsDesTablesServeur();
  EXPECT_EQ(serveur, client);
  const auto restants = [&](const TXiClientServeur_* ATable, const std::set<uint32_t>& AIdents) {
    std::set<uint32_t> encore;
    for (const uint32_t ident : AIdents)
      if (serveur.at(NomTable(ATable)).contains(ident) || client.at(NomTable(ATable)).contains(ident))
        encore.insert(ident);
    return encore;
  };
  EXPECT_EQ(restants(&services, identsDeClasse), std::set<uint32_t>{});
  for (const auto& [table, idents] : lies)
    EXPECT_EQ(restants(table, idents), std::set<uint32_t>{}) << NomTable(table);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// The main site cannot go: the server's refusal comes back with its text,
// nothing is changed nor sent.
TEST_F(ServicesEnseignementServeurSimule, SitePrincipalNonSupprimable) {
  TXiSite& sites = *FBase->XiSite();
  TDynArray<uint32_t> numeros;
  sites.GetNumerosArticles(numeros);
  uint32_t principal = 0;
  for (const uint32_t numero : numeros) {
    TypeSite ligne;
    sites.LireArticle(numero, ligne);
    if (ligne.OrigineCreation == OCS_Pre_Principal) principal = numero;
  }
  ASSERT_NE(principal, 0u);
  const std::map<std::string, std::set<uint32_t>> tables = IdentsDesTables();
  LignesServeur();

  EXPECT_EQ(VersUtf8(MessageDe([&] { Service<IServiceSite>()->Supprimer(principal); })),
            "Le traitement n'est pas autorisé sur un article par défaut");
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceSite.Supprimer " + std::to_string(sites.GetIdentDeNumero(principal))});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(sites.ArticleExiste(principal));
  EXPECT_EQ(IdentsDesTables(), tables);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace ServicesEnseignementServeurSimuleTest
