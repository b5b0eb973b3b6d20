// The program's local services on the real path: the simulated main server
// serves a generated base with them (--services-base), and the client's copy
// of that base gets the published base's remote list, as the web server's
// base instanciator gives it. The list takes the server's announcement (the
// services of the import management, the previous years and the teachers'
// grade-book bases come as remote proxies to school clients, not to the
// users base's) and the program's factory of local services, whose order
// table is checked here. Calls through the proxies run on the server, whose
// changes come back before each reply; afterwards both copies of the base
// agree. Bad input: a teacher number without row never leaves the client;
// a routine on a service the server does not announce answers False and
// traces the getter's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "domain/TraitementsTrv.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxiesBaseCliente.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "services/interfaces/ServiceTrv_AnneePrecedente.h"
#include "services/interfaces/ServiceTrv_BasesProfesseurs.h"
#include "services/interfaces/ServiceTrv_GestionImportation.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_PlacementCours.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_BasesProfesseurs.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"

namespace ServicesLocauxServeurSimuleTest {

using namespace std::chrono_literals;
using CopiesServeurSimule::Debutant;

class ServicesLocauxServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The staff's service, which the server serves, is announced no more:
  // the client's list goes without it, as without a service the server
  // does not offer.
  void AvantListe() override {
    std::vector<std::string> lignes;
    ASSERT_EQ(FCopies.Commander("taire IServicePersonnel", lignes), "OK");
  }
};

// The factory's tables, the services recorded as a list creates them.
std::vector<std::string>& Crees() {
  static std::vector<std::string> crees;
  return crees;
}
template <char... ANom>
void CreerEssai(TListeProxiesServicesInvocables* AListe, IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase,
                TNetBase* ANetBase) {
  const char nom[] = {ANom..., '\0'};
  Crees().push_back(
      std::string(nom) +
      (AListe != nullptr && AInterlocuteur != nullptr && ABase != nullptr && ANetBase != nullptr ? "" : "?"));
}

TEST_F(ServicesLocauxServeurSimule, FabriqueDansLOrdreDesListesClientes) {
  std::vector<std::string> client, serveurHttp;
  for (const auto& service : ServicesLocauxClient::ServicesClient()) client.push_back(VersUtf8(service.Classe));
  for (const auto& service : ServicesLocauxClient::ServicesServeurHttp())
    serveurHttp.push_back(VersUtf8(service.Classe));
  EXPECT_EQ(client, (std::vector<std::string>{"TAPICoursNormal", "TServiceAnnulationCours", "TServiceEtablissement",
                                              "TServiceDiscipline", "TServiceInspecteurPedagogique",
                                              "TServiceVille"}));
  EXPECT_EQ(serveurHttp, std::vector<std::string>{"TServiceFichierExterneVlm"});

  // The lists ask the factory registered: the client table's services that
  // exist, in order, then, for the published base only, the web server's.
  TFabriqueServicesLocauxClient::Retirer();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueServicesLocauxClient::IID,
      IPtr<IInterface>(static_cast<IFabriqueServicesLocauxClient*>(new TFabriqueServicesLocauxClient(
          {{u"A", &CreerEssai<'A'>}, {u"B", nullptr}, {u"C", &CreerEssai<'C'>}}, {{u"H", &CreerEssai<'H'>}}))));
  Crees().clear();
  { TProxiesServicesDistantsServeurHttpVLM publiee(FConnexion.Interlocuteur.get(), FBase, FCopies.NetBase); }
  EXPECT_EQ(Crees(), (std::vector<std::string>{"A", "C", "H"}));
  Crees().clear();
  { TProxiesServicesDistantsClientVLM cliente(FConnexion.Interlocuteur.get(), FBase, FCopies.NetBase); }
  EXPECT_EQ(Crees(), (std::vector<std::string>{"A", "C"}));
  // Their invokers hold the interlocutor until they go.
  TraiterMessagesJusqua([] { return false; }, 50ms);
}

TEST_F(ServicesLocauxServeurSimule, AppelsParLesProxiesPuisCopiesEgales) {
  // The server's announcement: the three services as remote proxies to the
  // school clients; its users-base clients do not get them (mask 10).
  for (const TGUID& guid : {IServiceGestionImportation::IID, IServiceAnneePrecedente::IID,
                            IServiceBasesProfesseurs::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    IPtr<IInvocateurService> invocateur;
    proxy->GetInvocateur(invocateur);
    EXPECT_FALSE(implementation);
    EXPECT_TRUE(invocateur);
  }
  {
    TProxiesServicesDistantsClientUTI utilisateurs(FConnexion.Interlocuteur.get());
    // The server's own table services (its placement of the courses)
    // reach them; the program's (the guardians', the specialities' and the
    // internship sessions' too) do not.
    EXPECT_TRUE(utilisateurs.ProxyRecense(IServicePlacementCours::IID));
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServiceSessionDeStage::IID));
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServiceSpecialite::IID));
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServiceResponsable::IID));
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServiceJourFerie::IID));
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServiceBasesProfesseurs::IID));
    EXPECT_FALSE(utilisateurs.ProxyRecense(IServiceAnneePrecedente::IID));
  }
  LignesServeur();

  // A teacher's grade-book exchange, recorded on the server, the teacher
  // named by ident; its row comes back before the reply.
  const uint32_t professeur = Professeur();
  ASSERT_NE(professeur, 0u);
  const uint32_t identProfesseur = FBase->XiProfesseur()->GetIdentDeNumero(professeur);
  const TDateTime date = EncodeDate(2026, 3, 12) + 0.5;
  uint32_t echange = 0;
  ServicesInvocables::Service<IServiceBasesProfesseurs>(FListe)->CreerInfosBaseProf(
      professeur, 7, VBP_Email, ExportBaseProfesseur, 3, 41, 12, 2, u"Secrétariat", date, echange);
  ASSERT_NE(echange, 0u);
  TXiBasesProfesseurs& bases = *FBase->XiBasesProfesseurs();
  ASSERT_TRUE(bases.ArticleExiste(echange));
  TypeBasesProfesseurs ligne;
  bases.LireArticle(echange, ligne);
  // The teacher came back as this copy's number; the exchange's counts,
  // name and date as they left.
  EXPECT_EQ(ligne.NumeroProfesseur, professeur);
  EXPECT_EQ(ligne.NoGeneration, 7u);
  const TypeNbInfosRecuperees& exporte = ligne.InfosRecuperees[ExportBaseProfesseur];
  EXPECT_EQ(std::vector<uint32_t>({exporte.NbDevoirs, exporte.NbNotes, exporte.NbAppreciations,
                                   exporte.NbOrientationsEleve}),
            std::vector<uint32_t>({3, 41, 12, 2}));
  EXPECT_EQ(exporte.NomExecuteur, u"Secrétariat");
  EXPECT_EQ(exporte.Date, date);
  EXPECT_TRUE(ligne.InfosRecuperees[ImportBaseProfesseur].NomExecuteur.empty());
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceBasesProfesseurs.CreerInfosBaseProf " +
                                     std::to_string(identProfesseur)});
  EXPECT_TRUE(Notifie(lignes, &bases, 0, ligne.Ident)) << ::testing::PrintToString(lignes);

  // A previous year created from a whole row, then deleted.
  TypeAnneePrecedente annee{};
  annee.Libelle = u"2024-2025";
  annee.PremiereDate = EncodeDate(2024, 9, 2);
  annee.DerniereDate = EncodeDate(2025, 7, 4);
  uint32_t numeroAnnee = 0;
  const IPtr<IServiceAnneePrecedente> annees = ServicesInvocables::Service<IServiceAnneePrecedente>(FListe);
  annees->CreerSurModele(annee, numeroAnnee);
  ASSERT_TRUE(FBase->XiAnneePrecedente()->ArticleExiste(numeroAnnee));
  TypeAnneePrecedente creee;
  FBase->XiAnneePrecedente()->LireArticle(numeroAnnee, creee);
  EXPECT_EQ(creee.Libelle, u"2024-2025");
  EXPECT_EQ(creee.PremiereDate, annee.PremiereDate);
  EXPECT_EQ(creee.DerniereDate, annee.DerniereDate);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), std::vector<std::string>{"SERVICE IServiceAnneePrecedente.CreerSurModele"});
  EXPECT_TRUE(Notifie(lignes, FBase->XiAnneePrecedente(), 0, creee.Ident)) << ::testing::PrintToString(lignes);
  annees->Supprimer(numeroAnnee);
  EXPECT_FALSE(FBase->XiAnneePrecedente()->ArticleExiste(numeroAnnee));
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceAnneePrecedente.Supprimer " + std::to_string(creee.Ident)});
  EXPECT_TRUE(Notifie(lignes, FBase->XiAnneePrecedente(), 2, creee.Ident)) << ::testing::PrintToString(lignes);

  // The exchange deleted by the array form asked to answer its result even
  // on success: the partial result comes back whole and counts one success.
  const IPtr<IResultat> resultat =
      ServicesInvocables::Service<IServiceBasesProfesseurs>(FListe)->SupprimerTableauInfosBaseProf(
          {echange}, OOT_ContinuerSiErreurRetourSucces);
  const IPtr<IResultatOperationTableau> partiel = Supports<IResultatOperationTableau>(resultat.get());
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(partiel->NumerosEnErreur().Length(), 0);
  EXPECT_FALSE(bases.ArticleExiste(echange));
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceBasesProfesseurs.SupprimerTableauInfosBaseProf " +
                                     std::to_string(ligne.Ident)});
  EXPECT_TRUE(Notifie(lignes, &bases, 2, ligne.Ident)) << ::testing::PrintToString(lignes);

  // The import management: the verifier locked and unlocked, then the
  // orphan rows dropped (the generated base has none: the copies stay
  // alike).
  const IPtr<IServiceGestionImportation> importation = ServicesInvocables::Service<IServiceGestionImportation>(FListe);
  importation->VerouillerLeVerificateur();
  importation->DeverouillerLeVerificateur();
  importation->SupprimerLesArticlesOrphelins();
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "),
            (std::vector<std::string>{"SERVICE IServiceGestionImportation.VerouillerLeVerificateur",
                                      "SERVICE IServiceGestionImportation.DeverouillerLeVerificateur",
                                      "SERVICE IServiceGestionImportation.SupprimerLesArticlesOrphelins"}));

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(ServicesLocauxServeurSimule, EntreesRefuseesSansEnvoiEtCopiesEgales) {
  LignesServeur();
  const uint32_t lignesAvant = FBase->XiBasesProfesseurs()->NbArticles();
  // A teacher number without row: the client's serialiser refuses it, and
  // nothing reaches the server.
  TDynArray<uint32_t> numeros;
  FBase->XiProfesseur()->GetNumerosArticles(numeros);
  const uint32_t sansLigne = *std::max_element(numeros.begin(), numeros.end()) + 100;
  uint32_t echange = 0;
  EXPECT_THROW(ServicesInvocables::Service<IServiceBasesProfesseurs>(FListe)->CreerInfosBaseProf(
                   sansLigne, 1, VBP_Aucun, ImportBaseProfesseur, 0, 0, 0, 0, u"", EncodeDate(2026, 1, 5), echange),
               EExceptionArticleInexistant);
  EXPECT_EQ(FBase->XiBasesProfesseurs()->NbArticles(), lignesAvant);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});

  // A routine on a service the server does not offer: False, and the
  // getter's text in the trace.
  ASSERT_FALSE(FListe->ProxyRecense(IServicePersonnel::IID));
  std::string texte;
  for (const std::string& ligne :
       LignesTraceDebugME([] { EXPECT_FALSE(TraitementsTrv_Personnel::ModifierAutorisation(1, 0)); }))
    texte += ligne + "\n";
  EXPECT_NE(texte.find("TraitementsTrv_Personnel.ModifierAutorisation : Service non recensé " +
                       VersUtf8(GUIDToString(IServicePersonnel::IID))),
            std::string::npos)
      << texte;
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), std::vector<std::string>{});

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ServicesLocauxServeurSimuleTest
