// The windowed HTTP configuration tool over the tool's frame: its size, its
// tabs, F5, the proxy written from its fields, and the frame's messages as
// the kit's boxes (recorded).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "foundation/Repertoire.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Conversions.h"
#include "platform/RequetesHttp.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/FicheConfigHttpSkinnee.h"
#include "ui/screens/LibelleEcran.h"

namespace FicheConfigHttpSkinneeTest {

namespace S = SimulationSaisie;

std::vector<std::string> GMessages;

int32_t EnregistrerMessage(bool, const Chaine& AMessage, const Chaine&, TypeGenreBoiteMessage AGenre,
                           TypeBoutonsBoiteMessage, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  GMessages.push_back(VersUtf8(AMessage));
  // A confirmation is answered Yes.
  return AGenre == GBM_Confirmation ? 6 : 1;
}

class FicheConfigHttp : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    char modele[] = "/tmp/fiche-config-http-XXXXXX";
    FRacine = mkdtemp(modele);
    TDirectory::FixerRacineDonnees(DepuisUtf8(FRacine + "/donnees"));
    DefinirProxyHttp(TProxyHttp());
    FRoutine = MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &EnregistrerMessage;
    GMessages.clear();
  }
  void TearDown() override {
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    DefinirProxyHttp(TProxyHttp());
    TDirectory::FixerRacineDonnees(Chaine());
    std::filesystem::remove_all(FRacine);
    KitEssai::TEssaiFenetres::TearDown();
  }
  TEnvironnementConfigHttp Environnement(bool AAdministrateur) {
    TEnvironnementConfigHttp environnement;
    environnement.EstAdministrateur = [AAdministrateur] { return AAdministrateur; };
    environnement.Familles = [] {
      TFamillesAdressesIP familles;
      familles.IPv4 = true;
      return familles;
    };
    environnement.Variable = [this](ChaineVue ANom, Chaine& AValeur) {
      const auto trouvee = FVariables.find(VersUtf8(ANom));
      if (trouvee == FVariables.end()) return false;
      AValeur = DepuisUtf8(trouvee->second);
      return true;
    };
    return environnement;
  }
  std::string Lire(const std::string& AChemin) const {
    std::ifstream fichier(FRacine + "/" + AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  }

  std::string FRacine;
  std::map<std::string, std::string> FVariables;
  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
};

TEST_F(FicheConfigHttp, TailleOngletsEtF5) {
  FVariables["https_proxy"] = "http://relais.lycee:3128";
  TFicheConfigHttpSkinnee fiche(nullptr, Environnement(true));
  fiche.SetCaption(u"Configuration HTTP");
  fiche.Show();
  EXPECT_TRUE(fiche.Resizeable);
  EXPECT_TRUE(fiche.KeyPreview);
  EXPECT_TRUE(fiche.Fermer());
  EXPECT_FALSE(fiche.Aide());
  EXPECT_FALSE(fiche.Configuration());
  // Never smaller than 900 x 400.
  fiche.SetBounds(fiche.Left(), fiche.Top(), 300, 200);
  EXPECT_GE(fiche.Width(), 900);
  EXPECT_GE(fiche.Height(), 400);
  // Three tabs, one page shown at a time.
  EXPECT_EQ(fiche.BoutonOnglet(0)->Caption(), u"Préfixes d'URL réservés");
  EXPECT_EQ(fiche.BoutonOnglet(1)->Caption(), u"Liaisons avec les certificats");
  EXPECT_EQ(fiche.BoutonOnglet(2)->Caption(), u"Proxy HTTP");
  for (int32_t onglet : {2, 1, 0}) {
    S::Cliquer(*fiche.BoutonOnglet(onglet), 5, 5);
    EXPECT_EQ(fiche.OngletActif(), onglet);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(fiche.PageOnglet(i)->Visible(), i == onglet) << onglet;
  }
  EXPECT_NE(VersUtf8(fiche.LibelleProxyUtilisateur()->Caption()).find("http://relais.lycee:3128"), std::string::npos);
  // F5 released reads the environment again.
  FVariables["https_proxy"] = "http://autre.lycee:8080";
  S::Touche(fiche, 0x01000034);
  EXPECT_NE(VersUtf8(fiche.LibelleProxyUtilisateur()->Caption()).find("http://autre.lycee:8080"), std::string::npos);
  EXPECT_TRUE(GMessages.empty());
}

TEST_F(FicheConfigHttp, ProxyEnregistreDepuisLesChamps) {
  TFicheConfigHttpSkinnee fiche(nullptr, Environnement(true));
  fiche.Show();
  S::Cliquer(*fiche.BoutonOnglet(2), 5, 5);
  ASSERT_TRUE(fiche.CbAccesDirect()->Enabled());
  EXPECT_FALSE(fiche.CbAccesDirect()->Checked());
  fiche.EditProxy()->SetText(u"relais.academie:8080");
  fiche.EditProxyBypass()->SetText(u"<local>");
  S::Cliquer(*fiche.BtnModifierConfigWinHttp(), 5, 5);
  EXPECT_EQ(Lire("donnees/configuration-http/proxy.txt"), "acces=proxy\nserveur=relais.academie:8080\nexceptions=<local>\n");
  EXPECT_EQ(fiche.EditProxy()->Text(), u"relais.academie:8080");
  // Direct access: the fields are emptied and disabled, and saved so.
  S::Cliquer(*fiche.CbAccesDirect(), 3, 3);
  EXPECT_TRUE(fiche.CbAccesDirect()->Checked());
  EXPECT_FALSE(fiche.EditProxy()->Enabled());
  S::Cliquer(*fiche.BtnModifierConfigWinHttp(), 5, 5);
  EXPECT_EQ(Lire("donnees/configuration-http/proxy.txt"), "acces=direct\n");
  EXPECT_TRUE(ProxyHttp().AccesDirect);
}

TEST_F(FicheConfigHttp, MessagesDuCadreEnBoites) {
  {
    // Not an administrator: said at once, and nothing can be changed.
    TFicheConfigHttpSkinnee fiche(nullptr, Environnement(false));
    ASSERT_EQ(GMessages.size(), 1u);
    EXPECT_FALSE(fiche.BtnImporterCertificats()->Enabled());
    EXPECT_FALSE(fiche.BtnModifierConfigWinHttp()->Enabled());
    EXPECT_FALSE(fiche.CbAccesDirect()->Enabled());
  }
  GMessages.clear();
  TFicheConfigHttpSkinnee fiche(nullptr, Environnement(true));
  fiche.Show();
  S::Cliquer(*fiche.BoutonOnglet(1), 5, 5);
  // A binding that does not exist.
  fiche.EditNumeroLiaison()->SetText(u"3");
  S::Cliquer(*fiche.BtnSupprimerLiaison(), 5, 5);
  ASSERT_EQ(GMessages.size(), 1u);
  EXPECT_NE(GMessages[0].find("3"), std::string::npos) << GMessages[0];
  // A port out of range, then a thumbprint that is not one.
  fiche.EditPortIp()->SetText(u"70000");
  S::Cliquer(*fiche.BtnCreerLiaisons(), 5, 5);
  ASSERT_EQ(GMessages.size(), 2u);
  EXPECT_NE(GMessages[1].find("70000"), std::string::npos) << GMessages[1];
  fiche.EditPortIp()->SetText(u"8443");
  fiche.EditEmpreinte()->SetText(u"zz");
  S::Cliquer(*fiche.BtnCreerLiaisons(), 5, 5);
  ASSERT_EQ(GMessages.size(), 3u);
  EXPECT_NE(GMessages[2].find("zz"), std::string::npos) << GMessages[2];
  EXPECT_EQ(fiche.FrameConfig().PortIp(), u"8443");
  // A file that cannot be read: the import's failure in a box, the
  // password field emptied.
  fiche.EditNomFichier()->SetText(DepuisUtf8(FRacine + "/absent.p12"));
  fiche.EditMotDePasse()->SetText(u"secret");
  S::Cliquer(*fiche.BtnImporterCertificats(), 5, 5);
  ASSERT_EQ(GMessages.size(), 4u);
  EXPECT_NE(GMessages[3].find("importation"), std::string::npos) << GMessages[3];
  EXPECT_TRUE(fiche.EditMotDePasse()->Text().empty());
  // The store's certificates, listed under the tabs.
  S::Cliquer(*fiche.BtnListerCertificats(), 5, 5);
  EXPECT_EQ(GMessages.size(), 5u);
}

}  // namespace FicheConfigHttpSkinneeTest
