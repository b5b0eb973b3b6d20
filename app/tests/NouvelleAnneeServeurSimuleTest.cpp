// The construction of a new year's base by the real base-file manager, its
// options asked in the windowed program's dialog (Qt's off-screen
// platform), on a generated school base that the simulated main server
// serves (--services-base). Validated with "Archiver les moyennes pour le
// suivi pluriannuel", the averages are archived first, through the server's
// history service, and both copies agree; cancelled, the construction stops
// with its message and neither copy changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "domain/TraitementsNettoyage.h"
#include "domain/tests/CopiesServeurSimule.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/GestionnaireFichier.h"
#include "link/ProxiesBaseCliente.h"
#include "link/VlmNettoyage.h"
#include "platform/Minuterie.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "services/tests/AttenteNettoyageEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_Historique.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/screens/EcnNettoyage.h"

namespace NouvelleAnneeServeurSimuleTest {

namespace S = SimulationSaisie;

// The main loop's own clock: the connection's fixture drives the timers
// by a clock of its own, which stands still.
THorlogeMinuteries& HorlogeBouclePrincipale() {
  THorlogeMinuteries& installee = HorlogeMinuteries();
  InstallerHorlogeMinuteries(nullptr);
  THorlogeMinuteries& boucle = HorlogeMinuteries();
  InstallerHorlogeMinuteries(&installee);
  return boucle;
}

// Clicks the dialog's boxes ACases then the button ABouton, once shown.
class TPiloteNettoyage {
 public:
  TPiloteNettoyage(std::vector<TMKSkinCheckBox* (TFicheNettoyage::*)() const> ACases,
                   TMKbsSkinButton* (TFicheNettoyage::*ABouton)() const)
      : FCases(std::move(ACases)), FBouton(ABouton) {
    Poster();
  }
  ~TPiloteNettoyage() { FHorloge.Annuler(FTicket); }
  bool Fait = false;

 private:
  void Poster() {
    FTicket = FHorloge.Programmer(std::chrono::milliseconds(2), [this] { Pas(); });
  }
  void Pas() {
    TFicheNettoyage* dialogue = TFicheNettoyage::Affichee();
    if (dialogue == nullptr || !dialogue->Visible()) {
      Poster();
      return;
    }
    S::Activer(dialogue);
    for (auto boite : FCases) S::Cliquer(*(dialogue->*boite)(), 5, 8);
    Fait = true;
    S::Cliquer(*(dialogue->*FBouton)(), 10, 10);
  }
  std::vector<TMKSkinCheckBox* (TFicheNettoyage::*)() const> FCases;
  TMKbsSkinButton* (TFicheNettoyage::*FBouton)() const;
  THorlogeMinuteries& FHorloge = HorlogeBouclePrincipale();
  uint64_t FTicket = 0;
};

class NouvelleAnneeServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    Fenetrage::OuvrirHorsEcran();
    FCopies.Ouvrir(11, false);
    if (HasFatalFailure()) return;
    TFabriqueServicesLocauxClient::Enregistrer();
    FCopies.NetBase->SetProxiesClients(
        new TProxiesServicesDistantsClientVLM(FCopies.Connexion.Interlocuteur.get(), FCopies.Base, FCopies.NetBase));
    DeclarerOperationsNettoyage();
    EcnNettoyage::Installer(true);
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
  }
  void TearDown() override {
    EcnNettoyage::Installer(false);
    Fenetrage::Fermer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
    VlmNettoyage::Options() = TypeOptionsNettoyage{};
    TFabriqueServicesLocauxClient::Retirer();
    FCopies.Fermer();
  }

  // The manager's construction on the client's copy; the exception's
  // message, empty when none.
  std::string Nettoyer() {
    TGestionnaireFichier gestionnaire(Chaine(), FCopies.NetBase, FIHM.get());
    try {
      gestionnaire.Nettoyer();
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return std::string();
  }

  static bool Contient(const std::vector<std::string>& ALignes, const std::string& APrefixe) {
    return std::any_of(ALignes.begin(), ALignes.end(), [&](const std::string& L) { return L.rfind(APrefixe, 0) == 0; });
  }

  CopiesServeurSimule::TCopiesServeurSimule FCopies;
  IPtr<AttenteNettoyageEssai::TIHM> FIHM{new AttenteNettoyageEssai::TIHM(true)};
};

TEST_F(NouvelleAnneeServeurSimule, ValideeAvecLArchivageDesMoyennesDAbord) {
  TBaseXiVlm& base = *FCopies.Base;
  const uint32_t historiques = base.XiHistorique()->NbArticles();
  const TDateTime premiere = base.ParametresAnnee()->GetPremiereDate();
  FCopies.LignesServeur();
  TPiloteNettoyage pilote({&TFicheNettoyage::CBCompleterHistorique}, &TFicheNettoyage::BoutonValider);
  EXPECT_EQ(Nettoyer(), "");
  EXPECT_TRUE(pilote.Fait);
  const std::vector<std::string> lignes = FCopies.LignesServeur();
  const std::vector<std::string>& textes = FIHM->Attente->Textes;
  ASSERT_GE(textes.size(), 2u);
  EXPECT_EQ(textes[0], "attente Traitement en cours ...");
  EXPECT_EQ(textes[1], "Archivage des moyennes");
  EXPECT_GT(base.XiHistorique()->NbArticles(), historiques);
  EXPECT_TRUE(Contient(lignes, "SERVICE IServiceHistorique.CreerSurModele"));
  // The new year starts on the day the dialog proposed.
  EXPECT_EQ(static_cast<int64_t>(base.ParametresAnnee()->GetPremiereDate()), static_cast<int64_t>(premiere + 365));
  EXPECT_EQ(FCopies.ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(NouvelleAnneeServeurSimule, AnnuleeSansToucherALaBase) {
  TBaseXiVlm& base = *FCopies.Base;
  const uint32_t eleves = base.XiEleve()->NbArticles();
  const uint32_t devoirs = base.XiDevoir()->NbArticles();
  const TDateTime premiere = base.ParametresAnnee()->GetPremiereDate();
  ASSERT_GT(devoirs, 0u);
  FCopies.LignesServeur();
  TPiloteNettoyage pilote({&TFicheNettoyage::CBSuppressionEleve}, &TFicheNettoyage::BoutonAnnuler);
  EXPECT_EQ(Nettoyer(), "Annulation de la construction de la base à partir de celle de l'année précédente");
  EXPECT_TRUE(pilote.Fait);
  const std::vector<std::string> lignes = FCopies.LignesServeur();
  EXPECT_FALSE(Contient(lignes, "SERVICE ")) << lignes.front();
  EXPECT_TRUE(FIHM->Attente->Textes.empty());
  EXPECT_EQ(base.XiEleve()->NbArticles(), eleves);
  EXPECT_EQ(base.XiDevoir()->NbArticles(), devoirs);
  EXPECT_EQ(base.ParametresAnnee()->GetPremiereDate(), premiere);
  EXPECT_EQ(FCopies.ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace NouvelleAnneeServeurSimuleTest
