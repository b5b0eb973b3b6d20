// The new-year cleaning of a generated school base against the simulated
// main server serving the same base (--services-base): every change goes
// through the server's services, which apply it to their base and send it
// back before each reply. With no option the pupils stay (their memberships
// end), the services stay and nothing is archived; the step texts come in
// order, "Suppression des correspondances" twice; a table already empty
// makes no call; the year moves to the new first date and a grading period
// labelled "Annuelle" gives its relations the year's date of kind 5, one
// labelled "annuelle" the date 0; deleting every service takes precedence
// over the sub-services. Afterwards the copies both sides write of their
// base agree, table by table. The client list has the program's local
// services, as at its start: the courses go through its own course API.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "domain/TraitementsNettoyage.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/GestionnaireFichier.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ProxiesBaseCliente.h"
#include "link/VlmNettoyage.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "link/tests/EtapesNettoyageEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/tests/AttenteNettoyageEssai.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace NettoyageServeurSimuleTest {

using namespace std::chrono_literals;

// The texts of a run with no option on the pupils and, with AServices, every
// service deleted.
std::vector<std::string> TextesAttendus(bool AServices) {
  std::vector<std::string> textes = {"attente Traitement en cours ..."};
  const std::vector<std::string> etapes = EtapesNettoyageEssai::EtapesSansOption(AServices);
  textes.insert(textes.end(), etapes.begin(), etapes.end());
  return textes;
}

class NettoyageServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cleaning below counts on the tables the login fixture fills
    // (internships, guardians, staff) being empty.
    FCopies.Ouvrir(11, false);
    if (HasFatalFailure()) return;
    FNetBase = FCopies.NetBase;
    FBase = FCopies.Base;
    TFabriqueServicesLocauxClient::Enregistrer();
    FNetBase->SetProxiesClients(new TProxiesServicesDistantsClientVLM(FConnexion.Interlocuteur.get(), FBase, FNetBase));
    DeclarerOperationsNettoyage();
  }

  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    TFabriqueServicesLocauxClient::Retirer();
    FCopies.Fermer();
  }

  // The grading period with the most class-period relations: its ident, and
  // its label changed there to ALibelle and back here.
  uint32_t RenommerPeriode(const std::string& ALibelle) {
    TXiRelationPeriodeNotationClasse& relations = *FBase->XiRelationPeriodeNotationClasse();
    std::map<uint32_t, int32_t> nombres;
    for (uint32_t numero : Numeros(&relations)) {
      TypeRelationPeriodeNotationClasse relation;
      relations.LireArticle(numero, relation);
      ++nombres[relation.NumeroPeriodeNotation];
    }
    if (nombres.empty()) return 0;
    const uint32_t periode = std::max_element(nombres.begin(), nombres.end(), [](const auto& A, const auto& B) {
                               return A.second < B.second;
                             })->first;
    TXiPeriodeNotation& periodes = *FBase->XiPeriodeNotation();
    const uint32_t ident = periodes.GetIdentDeNumero(periode);
    EXPECT_EQ(FConnexion.Serveur.Commande("libelleperiode " + std::to_string(ident) + " " + ALibelle), "OK");
    EXPECT_TRUE(TraiterMessagesJusqua([&] { return periodes.LibellePeriode(periode) == DepuisUtf8(ALibelle); }, 20s));
    return periode;
  }

  // Runs the cleaning with AOptions; its failures.
  IPtr<IResultat> Nettoyer(const TypeOptionsNettoyage& AOptions) {
    VlmNettoyage::Options() = AOptions;
    return VlmNettoyage::NettoyerBase(FNetBase, FIHM.get());
  }

  std::vector<std::string> LignesServeur() { return FCopies.LignesServeur(); }
  std::vector<std::string> ComparerCopies() { return FCopies.ComparerCopies(); }

  static TDynArray<uint32_t> Numeros(const TXi* ATable) {
    TDynArray<uint32_t> numeros;
    ATable->GetNumerosArticles(numeros);
    return numeros;
  }
  static std::vector<std::string> Messages(const IPtr<IResultat>& AEchecs) {
    std::vector<std::string> messages;
    if (AEchecs)
      for (const IPtr<IResultat>& echec : AEchecs->GetResultats()) messages.push_back(VersUtf8(echec->GetMessage()));
    return messages;
  }
  static bool Contient(const std::vector<std::string>& ALignes, const std::string& APrefixe) {
    return std::any_of(ALignes.begin(), ALignes.end(), [&](const std::string& L) { return L.rfind(APrefixe, 0) == 0; });
  }
  // The school-life closing dates of the relations of the period.
  std::set<int64_t> DatesClotureVS(uint32_t APeriode) {
    std::set<int64_t> dates;
    TXiRelationPeriodeNotationClasse& relations = *FBase->XiRelationPeriodeNotationClasse();
    for (uint32_t numero : Numeros(&relations)) {
      TypeRelationPeriodeNotationClasse relation;
      relations.LireArticle(numero, relation);
      if (relation.NumeroPeriodeNotation == APeriode) dates.insert(static_cast<int64_t>(relation.DateClotureVS));
    }
    return dates;
  }

  CopiesServeurSimule::TCopiesServeurSimule FCopies;
  ConnexionServeurSimule::TConnexionServeurSimule& FConnexion = FCopies.Connexion;
  TNetBase* FNetBase = nullptr;
  TBaseXiVlm* FBase = nullptr;
  IPtr<AttenteNettoyageEssai::TIHM> FIHM{new AttenteNettoyageEssai::TIHM(true)};
};

TEST_F(NettoyageServeurSimule, SansOptionElevesEtServicesGardesCopiesEgales) {
  const uint32_t eleves = FBase->XiEleve()->NbArticles();
  const uint32_t services = FBase->XiService()->NbArticles();
  const uint32_t historiques = FBase->XiHistorique()->NbArticles();
  ASSERT_GT(eleves, 0u);
  ASSERT_GT(services, 0u);
  ASSERT_GT(FBase->XiRelationRessourceEleve()->NbArticles(), 0u);
  ASSERT_GT(FBase->XiDevoir()->NbArticles(), 0u);
  // Tables the generated base leaves empty: their services are never called.
  ASSERT_EQ(FBase->XiStage()->NbArticles(), 0u);
  ASSERT_EQ(FBase->XiInternetEvenement()->NbArticles(), 0u);
  const uint32_t annuelle = RenommerPeriode("Annuelle");
  ASSERT_NE(annuelle, 0u);
  LignesServeur();

  TypeOptionsNettoyage options;
  options.PremiereDate = FBase->ParametresAnnee()->GetPremiereDate() + 364;
  const IPtr<IResultat> echecs = Nettoyer(options);
  EXPECT_TRUE(Messages(echecs).empty()) << Messages(echecs).front();
  const std::vector<std::string> lignes = LignesServeur();

  std::vector<std::string> textes = TextesAttendus(false);
  EXPECT_EQ(FIHM->Attente->Textes, textes);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Suppression des correspondances"), 2);

  // The pupils stay, without their memberships; the services stay; nothing
  // is archived.
  EXPECT_EQ(FBase->XiEleve()->NbArticles(), eleves);
  EXPECT_EQ(FBase->XiRelationRessourceEleve()->NbArticles(), 0u);
  EXPECT_EQ(FBase->XiService()->NbArticles(), services);
  EXPECT_EQ(FBase->XiHistorique()->NbArticles(), historiques);
  EXPECT_EQ(FBase->XiDevoir()->NbArticles(), 0u);
  EXPECT_TRUE(Contient(lignes, "SERVICE IServiceEleve.TtTableauSurChangementAnneeScolaire "));
  EXPECT_TRUE(Contient(lignes, "SERVICE IServiceDevoir.SupprimerTableau "));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceHistorique."));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceService.Supprimer "));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceStage."));
  EXPECT_FALSE(Contient(lignes, "SERVICE IServiceInternetEvenement."));
  // Every change came back as commands, each before its call's reply.
  EXPECT_TRUE(Contient(lignes, "NOTIFICATION MA:"));

  // The new year: its first date, and the relations of the period labelled
  // "Annuelle" closed on the year's date of kind 5.
  const TParametresAnnee& annee = *FBase->ParametresAnnee();
  EXPECT_EQ(static_cast<int64_t>(annee.GetPremiereDate()), static_cast<int64_t>(options.PremiereDate));
  const TDateTime dateAnnuelle =
      annee.GetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(5));
  EXPECT_NE(static_cast<int64_t>(dateAnnuelle), 0);
  EXPECT_EQ(DatesClotureVS(annuelle), std::set<int64_t>{static_cast<int64_t>(dateAnnuelle)});

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// The year's averages archived first: the rows go through the program's own
// history service on the server, and both copies end with the same rows.
TEST_F(NettoyageServeurSimule, ArchiveDesMoyennesParLeServiceDHistorique) {
  const uint32_t historiques = FBase->XiHistorique()->NbArticles();
  LignesServeur();
  TypeOptionsNettoyage options;
  options.ArchiverMoyennes = true;
  options.PremiereDate = FBase->ParametresAnnee()->GetPremiereDate() + 364;
  const IPtr<IResultat> echecs = Nettoyer(options);
  EXPECT_TRUE(Messages(echecs).empty()) << Messages(echecs).front();
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_GT(FBase->XiHistorique()->NbArticles(), historiques);
  EXPECT_TRUE(Contient(lignes, "SERVICE IServiceHistorique.CreerSurModele"));
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// The classes lose their principal teachers through the classes' service,
// on the base that serves the copy: after the cleaning no class of either
// copy has one, and both copies agree.
TEST_F(NettoyageServeurSimule, ProfesseursPrincipauxRetiresSurLeServeur) {
  TXiClasse& classes = *FBase->XiClasse();
  TXiProfesseur& professeurs = *FBase->XiProfesseur();
  uint32_t classe = 0;
  for (uint32_t numero : Numeros(&classes))
    if (classe == 0 && classes.EstModifiable(numero)) classe = numero;
  std::vector<uint32_t> deux;
  for (uint32_t numero : Numeros(&professeurs))
    if (deux.size() < 2 && numero != professeurs.GetNumeroProfesseurVide()) deux.push_back(numero);
  ASSERT_NE(classe, 0u);
  ASSERT_EQ(deux.size(), 2u);
  // The class given two principal teachers there, which come back here.
  const IPtr<IServiceClasse> service = ServicesInvocables::Service<IServiceClasse>(FNetBase->GetProxies());
  service->ModifierProfPrincipal(classe, deux[0]);
  service->ModifierProfPrincipal2(classe, deux[1]);
  TypeClasse avant;
  classes.LireArticle(classe, avant);
  ASSERT_EQ(avant.NumeroProfPrincipal, deux[0]);
  ASSERT_EQ(avant.NumeroProfPrincipal2, deux[1]);
  LignesServeur();

  TypeOptionsNettoyage options;
  options.PremiereDate = FBase->ParametresAnnee()->GetPremiereDate() + 364;
  const IPtr<IResultat> echecs = Nettoyer(options);
  EXPECT_TRUE(Messages(echecs).empty()) << Messages(echecs).front();
  EXPECT_TRUE(Contient(LignesServeur(), "SERVICE IServiceClasse.ModifierProfPrincipal "));
  for (uint32_t numero : Numeros(&classes)) {
    TypeClasse apres;
    classes.LireArticle(numero, apres);
    EXPECT_EQ(apres.NumeroProfPrincipal, 0u) << numero;
    EXPECT_EQ(apres.NumeroProfPrincipal2, 0u) << numero;
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(NettoyageServeurSimule, TousLesServicesPrimentSurLesSousServices) {
  TXiService& services = *FBase->XiService();
  std::set<uint32_t> peres;
  for (uint32_t numero : Numeros(&services))
    if (services.NumeroServicePere(numero) == numero) peres.insert(services.GetIdentDeNumero(numero));
  ASSERT_FALSE(peres.empty());
  const uint32_t annuelle = RenommerPeriode("annuelle");
  ASSERT_NE(annuelle, 0u);
  LignesServeur();

  TypeOptionsNettoyage options;
  options.SupprimerTousLesServices = true;
  options.SupprimerTousLesSousServices = true;
  options.PremiereDate = FBase->ParametresAnnee()->GetPremiereDate() + 364;
  const IPtr<IResultat> echecs = Nettoyer(options);
  EXPECT_TRUE(Messages(echecs).empty()) << Messages(echecs).front();
  const std::vector<std::string> lignes = LignesServeur();

  EXPECT_EQ(FIHM->Attente->Textes, TextesAttendus(true));
  // Only the services that are their own parents were asked for; their
  // sub-services went with them.
  std::set<uint32_t> supprimes;
  for (const std::string& ligne : lignes)
    if (ligne.rfind("SERVICE IServiceService.Supprimer ", 0) == 0)
      supprimes.insert(static_cast<uint32_t>(std::stoul(ligne.substr(34))));
  EXPECT_EQ(supprimes, peres);
  EXPECT_EQ(services.NbArticles(), 0u);
  // A label that differs from "Annuelle" in case only gives the date 0.
  EXPECT_EQ(DatesClotureVS(annuelle), std::set<int64_t>{0});

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace NettoyageServeurSimuleTest
