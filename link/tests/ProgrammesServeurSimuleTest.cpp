// The official programmes of the simulated main server, ListeMatieres of the
// progression folders' service: in process, the bytes the two ends exchange
// (the calling side's level as its ident at the method's position 14, the
// serving side's subjects as a counted array of two strings each), written
// by hand; over the loop-back address, the call of a client base through
// its list of the main server's services, a level the server does not
// know, and a programmes file that cannot be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/DeclarationsFondation.h"
#include "link/InvocationService.h"
#include "link/ProxiesBaseCliente.h"
#include "link/ProxyServiceInvocable.h"
#include "link/tests/AidesReseau.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/Exceptions.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tools/ServeurPrincipalSimule/ProgrammesSimules.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace ProgrammesServeurSimuleTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;
using ConnexionServeurSimule::TConnexionServeurSimule;

std::string FichierProgrammes() {
  return DossierSourcesEssai() + "/tools/ServeurPrincipalSimule/Programmes.xml";
}

std::string Texte(const TStringMatiereProgrammeDynArray& AMatieres) {
  std::string texte;
  for (const TStringMatiereProgramme& m : AMatieres)
    texte += (texte.empty() ? "" : "|") + VersUtf8(m.Libelle) + "=" + VersUtf8(m.TitreProgramme);
  return texte;
}

// A level of the ident given, the table's last ident moved past it.
uint32_t Niveau(TBaseXiVlm& ABase, uint32_t AIdent, const char16_t* ALibelle) {
  TypeNiveau niveau;
  ABase.XiNiveau()->InitialiserArticle(niveau);
  niveau.Ident = AIdent;
  niveau.Libelle = ALibelle;
  const uint32_t numero = ABase.XiNiveau()->CreerArticle(niveau);
  if (ABase.XiNiveau()->DernierIdent() < AIdent) ABase.XiNiveau()->SetDernierIdent(AIdent);
  return numero;
}

// The calling side's invoker: keeps the position and the bytes of each call,
// runs it on the serving side's list and keeps the reply's bytes.
class TInvocateurProgrammes : public TObjetInterfacable, public IInvocateurService {
 public:
  explicit TInvocateurProgrammes(TListeProxiesServicesInvocables* AServeur)
      : TObjetInterfacable(true), Serveur(AServeur) {}
  void InvoquerService(const TGUID& AService, int32_t APosition, const TypeOctetsService& AParametres, int32_t,
                       TypeOctetsService& AResultat) override {
    Appels.push_back(std::to_string(APosition) + ":" + Hexa(AParametres));
    Serveur->InvoquerViaProxy(AService, APosition, Contexte.get(), AParametres, {}, AResultat);
    Reponses.push_back(Hexa(AResultat));
  }
  int32_t GetTypesClient() override { return 8; }
  int32_t GetAutorisationsSpeciales() override { return 0; }
  void SetAutorisationsSpeciales(int32_t) override {}
  void GetContexteSerialisation(IPtr<IContexteSerialisation>& AContexte) override { AContexte = Contexte; }
  void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& AGestion) override { AGestion.reset(); }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes*) override {}

  TListeProxiesServicesInvocables* Serveur;
  IPtr<IContexteSerialisation> Contexte{new TContexteSerialisation()};
  std::vector<std::string> Appels;
  std::vector<std::string> Reponses;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInvocateurProgrammes, IInvocateurService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The subjects of each level, in the file's order; a level the file does not
// list, or lists without subjects, and a file that cannot be read: none.
TEST(ProgrammesServeurSimule, MatieresDuFichierParNiveau) {
  const std::string fichier = FichierProgrammes();
  struct Cas {
    const char16_t* niveau;
    const char* attendu;
  };
  const Cas cas[] = {
      {u"Sixième", "Mathématiques=Mathématiques, cycle 3|Français=Français, cycle 3"},
      {u"Cinquième", "Histoire & géographie=Histoire et géographie, cycle 4"},
      {u"Terminale", ""},
      {u"Quatrième", ""},
      {u"sixième", ""},
      {u"Sixième\"] | //NIVEAU[@Libelle=\"Cinquième", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Texte(ProgrammesSimules::MatieresDuNiveau(fichier, c.niveau)), c.attendu) << VersUtf8(c.niveau);
  EXPECT_TRUE(ProgrammesSimules::MatieresDuNiveau("/inexistant/Programmes.xml", u"Sixième").empty());
}

// Both ends in process: the client's level 1001 is its row 2, the server's
// its row 1; the bytes of the call and of the answer are those of the
// invocation order's parameter and result blocks.
TEST(ProgrammesServeurSimule, OctetsDeLAppelEtDeLaReponse) {
  DeclarerFondation();
  DeclarerInvocationServices();
  DeclarerServicesInterfaces();
  std::unique_ptr<TBaseXiTrvEssai> baseServeur = NouvelleBaseXiTrvEssai();
  Niveau(*baseServeur, 1001, u"Sixième");
  Niveau(*baseServeur, 1002, u"Cinquième");
  Niveau(*baseServeur, 1003, u"Terminale");
  std::unique_ptr<TBaseXiTrvEssai> baseClient = NouvelleBaseXiTrvEssai(1);
  const uint32_t cinquieme = Niveau(*baseClient, 1002, u"Cinquième");
  const uint32_t sixieme = Niveau(*baseClient, 1001, u"Sixième");
  const uint32_t terminale = Niveau(*baseClient, 1003, u"Terminale");
  const uint32_t inconnu = Niveau(*baseClient, 2000, u"Quatrième");
  ASSERT_NE(baseClient->XiNiveau()->GetNumeroDIdent(1001), baseServeur->XiNiveau()->GetNumeroDIdent(1001));

  TListeProxiesServicesInvocables listeServeur;
  std::vector<std::string> lignes;
  TProgrammesSimules programmes(&listeServeur, baseServeur.get(), FichierProgrammes(),
                                [&lignes](const std::string& ALigne) { lignes.push_back(ALigne); });

  IPtr<TInvocateurProgrammes> invocateur(new TInvocateurProgrammes(&listeServeur));
  IPtr<TProxyAutoServiceInvocable> proxy(
      new TProxyAutoServiceInvocable(DescriptionServiceDossierProgression, baseClient.get()));
  proxy->SetInvocateur(invocateur.get());
  IPtr<IServiceDossierProgression> service =
      InterfaceComme<IServiceDossierProgression>(static_cast<IProxyServiceInvocable*>(proxy.get()));

  EXPECT_EQ(Texte(service->ListeMatieres(sixieme)),
            "Mathématiques=Mathématiques, cycle 3|Français=Français, cycle 3");
  EXPECT_EQ(Texte(service->ListeMatieres(cinquieme)), "Histoire & géographie=Histoire et géographie, cycle 4");
  EXPECT_TRUE(service->ListeMatieres(terminale).empty());
  // Slot 11: position 3 + 11; the level by its ident, 1001, 1002, 1003.
  EXPECT_EQ(invocateur->Appels,
            (std::vector<std::string>{"14:E9030000", "14:EA030000", "14:EB030000"}));
  EXPECT_EQ(invocateur->Reponses,
            (std::vector<std::string>{
                Hexa(DepuisHexa("02000000"
                                "0E000000 4D617468C3A96D61746971756573"                          // Mathématiques
                                "17000000 4D617468C3A96D617469717565732C206379636C652033"        // ..., cycle 3
                                "09000000 4672616EC3A7616973"                                    // Français
                                "12000000 4672616EC3A76169732C206379636C652033")),              // ..., cycle 3
                Hexa(DepuisHexa("01000000"
                                "16000000 486973746F69726520262067C3A96F67726170686965"        // Histoire & ...
                                "20000000 486973746F6972652065742067C3A96F677261706869652C206379636C652034")),
                "00000000"}));
  EXPECT_EQ(lignes, (std::vector<std::string>{"SERVICE IServiceDossierProgression.ListeMatieres 1001 matieres=2",
                                              "SERVICE IServiceDossierProgression.ListeMatieres 1002 matieres=1",
                                              "SERVICE IServiceDossierProgression.ListeMatieres 1003 matieres=0"}));

  // The serving side reads the bytes alone; an ident it has no row of is
  // refused before the service runs.
  TypeOctetsService reponse;
  listeServeur.InvoquerViaProxy(IServiceDossierProgression::IID, 14, invocateur->Contexte.get(),
                                DepuisHexa("EA030000"), {}, reponse);
  EXPECT_EQ(Hexa(reponse), invocateur->Reponses[1]);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_THROW(service->ListeMatieres(inconnu), Exception);
  EXPECT_EQ(lignes.size(), 4u);
}

// Over the loop-back address, through the client base's list of the main
// server's services, as the web server's login lists a level's programmes.
class ProgrammesServeurSimuleConnecte : public ::testing::Test {
 protected:
  void Connecter(const std::vector<std::string>& AArguments) {
    FBaseXi = NouvelleBaseXiTrvEssai();
    FNetBase = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, nullptr, nullptr, nullptr, 0, FBaseXi.get());
    FConnexion.Connecter(ConnexionServeurSimule::PreparerBaseCliente(FNetBase.get()), AArguments);
    if (HasFatalFailure()) return;
    // The levels of idents 1001 "Sixième" and 1002 "Cinquième", as on the
    // server.
    BaseServeurSimule::CreerLignesHistorique(*FBaseXi);
    FConnexion.RecupererListePropre();
    FListe = std::make_unique<TProxiesServicesDistantsClientVLM>(FConnexion.Interlocuteur.get(), FBaseXi.get(),
                                                                 FNetBase.get());
  }
  void TearDown() override {
    FListe.reset();
    if (FConnexion.Interlocuteur) FConnexion.Interlocuteur->SetContexteSerialisation(nullptr);
  }
  TStringMatiereProgrammeDynArray Matieres(uint32_t AIdentNiveau) {
    IPtr<IServiceDossierProgression> service;
    ServiceTrv_DossierProgression::ServiceDossierProgression(FListe.get(), service);
    return service->ListeMatieres(FBaseXi->XiNiveau()->GetNumeroDIdent(AIdentNiveau));
  }
  std::string Ligne(const std::string& APrefixe) { return FConnexion.Serveur.AttendreLigne(APrefixe); }

  TConnexionServeurSimule FConnexion;
  std::unique_ptr<TBaseXiTrvEssai> FBaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> FNetBase;
  std::unique_ptr<TProxiesServicesDistantsClientVLM> FListe;
};

// The fixture beside the server by default.
TEST_F(ProgrammesServeurSimuleConnecte, MatieresParNiveauDuFichierParDefaut) {
  Connecter({});
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FListe->ProxyRecense(IServiceDossierProgression::IID));
  EXPECT_EQ(Texte(Matieres(1001)), "Mathématiques=Mathématiques, cycle 3|Français=Français, cycle 3");
  EXPECT_EQ(Ligne("SERVICE"), "SERVICE IServiceDossierProgression.ListeMatieres 1001 matieres=2");
  EXPECT_EQ(Texte(Matieres(1002)), "Histoire & géographie=Histoire et géographie, cycle 4");
  EXPECT_EQ(Ligne("SERVICE"), "SERVICE IServiceDossierProgression.ListeMatieres 1002 matieres=1");
  // A level of this base only: the server has no row of its ident.
  Niveau(*FBaseXi, 2000, u"Quatrième");
  EXPECT_THROW(Matieres(2000), Exception);
}

TEST_F(ProgrammesServeurSimuleConnecte, FichierIllisibleAucuneMatiere) {
  Connecter({"--programmes", "/inexistant/Programmes.xml"});
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Matieres(1001).empty());
  EXPECT_EQ(Ligne("SERVICE"), "SERVICE IServiceDossierProgression.ListeMatieres 1001 matieres=0");
}

}  // namespace ProgrammesServeurSimuleTest
