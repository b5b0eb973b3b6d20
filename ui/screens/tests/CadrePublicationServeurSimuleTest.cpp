// The publication frame's space boxes on the real path: the simulated main
// server serves a generated base with the program's services
// (--services-base) and the client's copy gets the published base's remote
// list, as the web server's base instanciator gives it. A box clicked asks
// the main server to publish or unpublish the space's row
// (IServicePublicationSurInternet.ModifierPublie, by the row's ident), whose
// change comes back as an article command before the reply: the manager, a
// frame opened afterwards and the server's copy all agree.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/I_InformationApplicationJV.h"
#include "platform/BoucleMessages.h"
#include "link/ProxiesBaseCliente.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/LibelleEcran.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/tests/PersistanceEssai.h"

namespace CadrePublicationServeurSimuleTest {

namespace S = SimulationSaisie;
using CopiesServeurSimule::Debutant;
using TLignes = std::vector<std::string>;

const char* const kFichier = "programme/Serveur.xcfg";

class CadrePublicationServeurSimule : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FCopies.Ouvrir(5, true);
    if (HasFatalFailure()) return;
    TFabriqueServicesLocauxClient::Enregistrer();
    FListe = new TProxiesServicesDistantsServeurHttpVLM(FCopies.Connexion.Interlocuteur.get(), FCopies.Base,
                                                        FCopies.NetBase);
    FCopies.NetBase->SetProxiesClients(FListe);
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    Contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(Persistance.get());
    Contexte.ConnecteAuServeur = [] { return true; };
    Gestion = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(Contexte));
    Gestion->SetBaseXi(FCopies.Base);
  }
  void TearDown() override {
    Fermer();
    if (Gestion) Gestion->SetBaseXi(nullptr);
    Gestion.reset();
    TFabriqueServicesLocauxClient::Retirer();
    FCopies.Fermer();
    // What the generation registered for the program goes with the test.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
    KitEssai::TEssaiFenetres::TearDown();
  }
  // The frame over the manager, in a window as the main window holds it.
  void Ouvrir() {
    Fermer();
    Hote = new TMKSkinFormArrondie(nullptr);
    Cadre = TFicheParametres::Creer(Hote, Hote, IPtr<IGestionPublicationServeurHttp>(Gestion.get()));
    Hote->Show();
    S::TraiterEvenements();
  }
  void Fermer() {
    delete Hote;
    Hote = nullptr;
    Cadre = nullptr;
  }
  // The server's lines, the program's messages handled meanwhile, until
  // AFini holds of them (at most 20 s).
  TLignes Recueillir(const std::function<bool(const TLignes&)>& AFini) {
    TLignes lignes;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      AttendreMessage(std::chrono::milliseconds(10));
      while (TraiterMessagePret()) {
      }
      S::TraiterEvenements();
      for (std::string& ligne : FCopies.LignesServeur()) lignes.push_back(std::move(ligne));
      if (AFini(lignes) || std::chrono::steady_clock::now() >= fin) return lignes;
    }
  }
  // Whether the lines carry a change (kind 1) of the row of ident AIdent.
  static bool ModificationNotifiee(const TLignes& ALignes, uint32_t AIdent) {
    const std::string motif = ":1:" + std::to_string(AIdent);
    for (const std::string& ligne : Debutant(ALignes, "NOTIFICATION MA:"))
      for (size_t p = ligne.find(motif); p != std::string::npos; p = ligne.find(motif, p + 1))
        if (p + motif.size() == ligne.size() || ligne[p + motif.size()] == ' ') return true;
    return false;
  }

  CopiesServeurSimule::TCopiesServeurSimule FCopies;
  TListeProxiesServicesInvocables* FListe = nullptr;
  // The program's information is the generated base's (registered with
  // it), not the folder's.
  DossierEssaiConfiguration Dossier{std::initializer_list<uint8_t>{}};
  IPtr<TPersistanceEssai> Persistance;
  TypeContextePublicationServeurHttp Contexte;
  IPtr<TAdminGestionPublicationServeurHttp> Gestion;
  TMKSkinFormArrondie* Hote = nullptr;
  TFicheParametres* Cadre = nullptr;
};

TEST_F(CadrePublicationServeurSimule, LaCaseDUnEspacePasseParLeServeurPrincipalEtRevient) {
  TXiPublicationSurInternet& table = *FCopies.Base->XiPublicationSurInternet();
  const uint32_t numero = table.NumeroEspace(Espace_Parent);
  ASSERT_NE(numero, 0u);
  const uint32_t ident = table.GetIdentDeNumero(numero);
  const bool avant = Gestion->EspacePublie(Espace_Parent);
  FCopies.LignesServeur();
  Ouvrir();
  ASSERT_NE(Cadre, nullptr);
  EXPECT_EQ(Cadre->CaseEspace(Espace_Parent)->Checked(), avant);
  // Its creation checks the published spaces' boxes, whose handlers write
  // each state back to the main server as a click would, and nothing else.
  int32_t cochees = 0;
  for (int32_t genre = 0; genre <= 13; ++genre)
    if (TMKSkinCheckBox* c = Cadre->CaseEspace(static_cast<TypeGenreEspace>(genre)); c != nullptr && c->Checked())
      ++cochees;
  ASSERT_GT(cochees, 0);
  TLignes serveur = Recueillir([&](const TLignes& L) { return Debutant(L, "SERVICE ").size() >= size_t(cochees); });
  EXPECT_EQ(Debutant(serveur, "SERVICE ").size(), size_t(cochees)) << ::testing::PrintToString(serveur);
  for (const std::string& ligne : Debutant(serveur, "SERVICE "))
    EXPECT_EQ(ligne.rfind("SERVICE IServicePublicationSurInternet.ModifierPublie ", 0), 0u) << ligne;

  for (const bool publie : {!avant, avant}) {
    SCOPED_TRACE(publie ? "publié" : "non publié");
    S::Cliquer(*Cadre->CaseEspace(Espace_Parent), 3, 3);
    auto revenu = [&] {
      TypePublicationSurInternet ligne;
      table.LireArticle(numero, ligne);
      return static_cast<bool>(ligne.Publie) == publie;
    };
    serveur = Recueillir([&](const TLignes& L) { return ModificationNotifiee(L, ident) && revenu(); });
    EXPECT_EQ(Debutant(serveur, "SERVICE "),
              TLignes{"SERVICE IServicePublicationSurInternet.ModifierPublie " + std::to_string(ident)});
    EXPECT_TRUE(ModificationNotifiee(serveur, ident)) << ::testing::PrintToString(serveur);
    // Back in the client's copy: the row, the manager, the address label
    // and a frame opened afterwards.
    TypePublicationSurInternet ligne;
    table.LireArticle(numero, ligne);
    EXPECT_EQ(static_cast<bool>(ligne.Publie), publie);
    EXPECT_TRUE(ligne.PublieModifie);
    EXPECT_EQ(Gestion->EspacePublie(Espace_Parent), publie);
    EXPECT_EQ(Cadre->LabelUrlEspace(Espace_Parent)->Visible(), publie);
    Ouvrir();
    EXPECT_EQ(Cadre->CaseEspace(Espace_Parent)->Checked(), publie);
    // The new frame's own write-backs, awaited before the next click.
    Recueillir([&](const TLignes& L) {
      return Debutant(L, "SERVICE ").size() >= size_t(cochees + (publie == avant ? 0 : (publie ? 1 : -1)));
    });
  }
  EXPECT_EQ(FCopies.ComparerCopies(), TLignes{"COMPARAISON egales"});
}

}  // namespace CadrePublicationServeurSimuleTest
