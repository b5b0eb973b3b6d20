// The about box in a program folder of the test's own, which holds its
// contact file; the desktop's opener replaced by a recorder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "platform/BoucleMessages.h"
#include "platform/OuvertureAdresses.h"
#include "shell/tests/ProgrammeEssai.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnAPropos.h"
#include "ui/screens/EcnImpAPropos.h"
#include "ui/screens/LibelleEcran.h"

namespace EcnAProposTest {

namespace S = SimulationSaisie;

const char* const kContactComplet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<APROPOS>"
    "<SOCIETE>Éditeur d'essai</SOCIETE><ADRESSE>1 rue de l'Essai 00000 Essai</ADRESSE>"
    "<TELEPHONE>00 00 00 00 01</TELEPHONE><FAX>00 00 00 00 02</FAX><FAXCODE>00 00 00 00 03</FAXCODE>"
    "<EMAIL> support@editeur.test </EMAIL><SITEWEB>https://www.editeur.test</SITEWEB></APROPOS>";

class APropos : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FixerOuvreurAdresses([this](const std::string& AUrl) {
      Adresses.push_back(AUrl);
      return true;
    });
  }
  void TearDown() override {
    FixerOuvreurAdresses({});
    KitEssai::TEssaiFenetres::TearDown();
  }
  // Shows the box in AMode, runs AVerifier on it once shown, then closes
  // it with ATouche; answers the modal result.
  int32_t Montrer(int32_t AMode, const std::function<void(TFicheAPropos&)>& AVerifier, int32_t ATouche = kToucheEchap) {
    bool vue = false;
    PosterSurThreadPrincipal([&] {
      TFicheAPropos* boite = TFicheAPropos::Affichee();
      ASSERT_NE(boite, nullptr);
      vue = true;
      AVerifier(*boite);
      S::Touche(*boite->BtnFermer(), ATouche);
    });
    const int32_t resultat = TFicheAPropos::Executer(AMode);
    EXPECT_TRUE(vue);
    EXPECT_EQ(TFicheAPropos::Affichee(), nullptr);
    return resultat;
  }
  static int32_t Bas(const TControl& AControle) { return AControle.Top() + AControle.Height(); }

  KitEssai::ProgrammeKit Programme;
  std::vector<std::string> Adresses;
};

TEST_F(APropos, ModeServeurWebEtDisposition) {
  Programme.Ecrire("APropos.xml", kContactComplet);
  IPtr<IInterface> information(static_cast<IInformationApplicationJV*>(
      new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationJV::IID},
                                                     information);
  EXPECT_EQ(NomImageAPropos(), u"AProposReseau");
  // The product's title with its version, as the application gives it.
  Chaine titre;
  {
    const IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication();
    TypeVersion version;
    info->GetVersion(version);
    info->GetTexteVersion(version, 4, Chaine(), titre);
  }
  ASSERT_NE(titre.find(u"VIRAMEL"), Chaine::npos);
  const int32_t resultat = Montrer(3, [&titre](TFicheAPropos& ABoite) {
    EXPECT_EQ(TFicheAPropos::ModeAPropos, 3);
    EXPECT_EQ(ABoite.Caption(), u"A propos de VIRAMEL.net...");
    EXPECT_TRUE(ABoite.Fermer());
    EXPECT_FALSE(ABoite.Aide());
    EXPECT_FALSE(ABoite.Configuration());
    EXPECT_EQ(ABoite.LabelVersion()->Caption(), titre);
    EXPECT_EQ(ABoite.BtnFermer()->Caption(), u"Fermer");
    EXPECT_EQ(ABoite.Commentaires()->Caption(), u"Pour toute information, veuillez contacter :");
    EXPECT_EQ(ABoite.Societe()->Caption(), u"Éditeur d'essai");
    EXPECT_EQ(ABoite.Ville()->Caption(), u"1 rue de l'Essai 00000 Essai");
    EXPECT_EQ(ABoite.Telephone()->Caption(), u"Tel : 00 00 00 00 01");
    EXPECT_EQ(ABoite.Fax()->Caption(), u"Fax : 00 00 00 00 02");
    EXPECT_EQ(ABoite.FaxCode()->Caption(), u"Fax : 00 00 00 00 03");
    EXPECT_EQ(ABoite.LabelEMail()->Caption(), u"E-mail :");
    EXPECT_EQ(ABoite.LabelLienMail()->Caption(), u"support@editeur.test");
    EXPECT_EQ(ABoite.LabelSiteWeb()->Caption(), u"Site web :");
    EXPECT_EQ(ABoite.LabelLienWeb()->Caption(), u"https://www.editeur.test");
    EXPECT_EQ(ABoite.LabelMentionLegale()->Caption(), u"Mentions légales :");
    // The window: 421 wide inside; the picture 401 wide at (10, 5), the
    // panel 5 under it, as high as its panels and 20, the window 5 lower.
    EXPECT_EQ(ABoite.ClientWidth(), 421);
    EXPECT_EQ(ABoite.Image1()->Left(), 10);
    EXPECT_EQ(ABoite.Image1()->Top(), 5);
    EXPECT_EQ(ABoite.Image1()->Width(), 401);
    TMKSkinPanel& panel = *ABoite.PanelAPropos();
    EXPECT_EQ(panel.Left(), 10);
    EXPECT_EQ(panel.Width(), 401);
    EXPECT_EQ(panel.Top(), Bas(*ABoite.Image1()) + 5);
    EXPECT_EQ(panel.Height(), ABoite.PanelProposViraMel()->Height() + ABoite.PanelInfosSociete()->Height() +
                                  ABoite.PanelBas()->Height() + 20);
    EXPECT_EQ(ABoite.ClientHeight(), Bas(panel) + 5);
    // The lines: 2 under the name, 4 under the address, 2 between the
    // faxes, 4 before the mail, 2 before the web and the notice; each link
    // 10 right of its caption.
    EXPECT_EQ(ABoite.Ville()->Top(), Bas(*ABoite.Societe()) + 2);
    EXPECT_EQ(ABoite.Telephone()->Top(), Bas(*ABoite.Ville()) + 4);
    EXPECT_EQ(ABoite.Fax()->Top(), Bas(*ABoite.Telephone()) + 2);
    EXPECT_EQ(ABoite.FaxCode()->Top(), Bas(*ABoite.Fax()) + 2);
    EXPECT_EQ(ABoite.LabelEMail()->Top(), Bas(*ABoite.FaxCode()) + 4);
    EXPECT_EQ(ABoite.LabelSiteWeb()->Top(), Bas(*ABoite.LabelEMail()) + 2);
    EXPECT_EQ(ABoite.LabelMentionLegale()->Top(), Bas(*ABoite.LabelSiteWeb()) + 2);
    for (const auto& [libelle, lien] :
         {std::pair{ABoite.LabelEMail(), ABoite.LabelLienMail()}, std::pair{ABoite.LabelSiteWeb(), ABoite.LabelLienWeb()},
          std::pair{ABoite.LabelMentionLegale(), ABoite.LabelLienMentionLegale()}}) {
      EXPECT_EQ(lien->Left(), libelle->Left() + libelle->Width() + 10) << VersUtf8(libelle->Caption());
      EXPECT_EQ(lien->Top(), libelle->Top());
    }
  });
  // Escape answers Cancel.
  EXPECT_EQ(resultat, mrCancel);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

TEST_F(APropos, LesLiensOuvrentLeNavigateurEtLaMessagerie) {
  Programme.Ecrire("APropos.xml", kContactComplet);
  const int32_t resultat = Montrer(
      3,
      [](TFicheAPropos& ABoite) {
        S::Cliquer(*ABoite.LabelLienWeb(), 2, 2);
        S::Cliquer(*ABoite.LabelLienMail(), 2, 2);
        S::Cliquer(*ABoite.LabelLienMentionLegale(), 2, 2);
      },
      kToucheEntree);
  EXPECT_EQ(resultat, mrCancel);
  EXPECT_EQ(Adresses, (std::vector<std::string>{"https://www.editeur.test", "mailto:support@editeur.test",
                                                 "https://www.editeur.test/redirect.php?produit=commun&page=credits&lg=fr"}));
}

// Each detail the file lacks hides its line; the lines below close up.
TEST_F(APropos, LesLignesSansDetailSeReferment) {
  Programme.Ecrire("APropos.xml",
                   "<APROPOS><SOCIETE>Éditeur</SOCIETE><ADRESSE>Ville</ADRESSE><TELEPHONE/>"
                   "<FAX>  </FAX><EMAIL>support@editeur.test</EMAIL></APROPOS>");
  Montrer(3, [](TFicheAPropos& ABoite) {
    EXPECT_FALSE(ABoite.Telephone()->Visible());
    EXPECT_FALSE(ABoite.Fax()->Visible());
    EXPECT_FALSE(ABoite.FaxCode()->Visible());
    EXPECT_FALSE(ABoite.LabelSiteWeb()->Visible());
    EXPECT_FALSE(ABoite.LabelLienWeb()->Visible());
    EXPECT_FALSE(ABoite.LabelMentionLegale()->Visible());
    EXPECT_FALSE(ABoite.LabelLienMentionLegale()->Visible());
    EXPECT_TRUE(ABoite.LabelEMail()->Visible());
    // Without the telephone, the mail sits under the address.
    EXPECT_EQ(ABoite.LabelEMail()->Top(), Bas(*ABoite.Ville()) + 4);
    EXPECT_EQ(ABoite.PanelInfosSociete()->Height(), Bas(*ABoite.LabelEMail()));
  });
  // No file, an unreadable one, another document: no details at all, the
  // box opens all the same.
  for (const char* contenu : {"", "<APROPOS><SOCIETE>", "<AUTRE><SOCIETE>Éditeur</SOCIETE></AUTRE>"}) {
    if (*contenu != '\0') Programme.Ecrire("APropos.xml", contenu);
    else std::filesystem::remove(Programme.Chemin("APropos.xml"));
    Adresses.clear();
    Montrer(3, [contenu](TFicheAPropos& ABoite) {
      for (TControl* ligne : std::initializer_list<TControl*>{
               ABoite.Commentaires(), ABoite.Societe(), ABoite.Ville(), ABoite.Telephone(), ABoite.Fax(),
               ABoite.FaxCode(), ABoite.LabelEMail(), ABoite.LabelSiteWeb(), ABoite.LabelMentionLegale()})
        EXPECT_FALSE(ligne->Visible()) << contenu << " " << VersUtf8(ligne->Name);
      EXPECT_EQ(ABoite.PanelInfosSociete()->Height(), 0) << contenu;
      ABoite.LabelWebClick();
      ABoite.LabelMailClick();
      ABoite.LabelLienMentionLegaleClick();
    });
    EXPECT_TRUE(Adresses.empty()) << contenu;
  }
  // Another mode keeps the box's own caption.
  Montrer(1, [](TFicheAPropos& ABoite) { EXPECT_NE(ABoite.Caption(), u"A propos de VIRAMEL.net..."); });
}

}  // namespace EcnAProposTest
