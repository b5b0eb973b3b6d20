// The question before an option file is read, with windows: the
// confirmation box with the error icon, "&Oui" and "&Non", an empty
// caption, in the kit's default colours (no skin manager yet); "&Non"
// leaves the options as they were, "&Oui" reads the file. Once the windows
// are closed the file is read without a question, and that is reported.
#include "ui/kit/QuestionFichierOptions.h"

#include <gtest/gtest.h>

#include "foundation/JeuxCouleurs.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/OptionsLibrairies.h"
#include "shell/OptionsWrappers.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/CadreNCheckBox.h"
#include "ui/kit/MessagesNCheckBox.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/tests/KitEssai.h"

namespace QuestionFichierOptionsTest {

namespace {

namespace S = SimulationSaisie;

class QuestionFichierOptionsEssai : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    GOptionsLibrairies = cOptionsLibrairiesDefaut;
    IncidentsConfiguration::Vider();
    QuestionFichierOptions::ApresCreation = &Creee;
    Vues.clear();
  }
  void TearDown() override {
    QuestionFichierOptions::ApresCreation = nullptr;
    KitEssai::TEssaiFenetres::TearDown();
    GOptionsLibrairies = cOptionsLibrairiesDefaut;
    IncidentsConfiguration::Vider();
  }

  // What the box showed, read while it is shown.
  struct Vue {
    Chaine Caption;
    Chaine Texte;
    bool OuiNon = false;
    bool SansSkin = false;
    TColor Couleur = 0;
    uint32_t PixelIcone = 0;
  };
  static inline std::vector<Vue> Vues;
  static inline TMKBDBouton Reponse = MKBNo;
  static void Creee(TMKCustomBoiteDeDialogue* ABoite) {
    ABoite->OnShow = [ABoite] {
      Vue vue;
      vue.Caption = ABoite->Caption();
      if (auto* avec = dynamic_cast<TAvecNCheckBox*>(ABoite)) vue.Texte = avec->NCheckBox().GetTexteMessage();
      vue.OuiNon = ABoite->Boutons() == TMKBDBoutons{MKBYes, MKBNo};
      vue.SansSkin = ABoite->GetMKSkinData() == nullptr;
      vue.Couleur = ABoite->Color();
      if (const TGraphic* image = ABoite->Image())
        vue.PixelIcone = image->Image().GetPixel(0, 0);
      Vues.push_back(vue);
      S::Cliquer(*ABoite->Bouton(Reponse), 3, 3);
    };
  }

  KitEssai::ProgrammeKit Programme;
};

TEST_F(QuestionFichierOptionsEssai, NonGardeLesOptionsOuiLitLeFichier) {
  // The two icons told apart by their first pixel.
  TBitmap erreur;
  erreur.SetSize(16, 16);
  erreur.SetPixel(0, 0, KitEssai::Pixel(0x0000FF));
  Programme.Bitmap("MessageErreurIcone", erreur);
  TBitmap confirmation;
  confirmation.SetSize(16, 16);
  confirmation.SetPixel(0, 0, KitEssai::Pixel(0x00FF00));
  Programme.Bitmap("MessageConfirmationIcone", confirmation);
  Programme.Ecrire("Options Librairies.xml",
                   "<Options><Proprietes nom=\"trace\"><Boolean nom=\"actif\" val=\"-1\"/></Proprietes></Options>");
  const struct {
    TMKBDBouton Reponse;
    bool Lu;
  } cas[] = {{MKBNo, false}, {MKBYes, true}};
  for (const auto& c : cas) {
    GOptionsLibrairies = cOptionsLibrairiesDefaut;
    Vues.clear();
    Reponse = c.Reponse;
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
    ASSERT_EQ(Vues.size(), 1u) << c.Lu;
    const Vue& vue = Vues[0];
    EXPECT_EQ(vue.Caption, u"") << c.Lu;
    EXPECT_EQ(vue.Texte,
              u"Voulez-vous lire le fichier xml (TOptionsWrapperLibrairies) d'options alors que le logiciel a été "
              u"compilé en mode release\r\net que le fichier xml ne contient pas forcément les options de production ?");
    EXPECT_TRUE(vue.OuiNon);
    EXPECT_TRUE(vue.SansSkin);
    EXPECT_EQ(vue.Couleur, JeuxCouleurs::JeuCourant().CouleurLight);
    EXPECT_EQ(vue.PixelIcone, KitEssai::Pixel(0x0000FF));
    EXPECT_EQ(bool(GOptionsLibrairies.trace.actif), c.Lu);
    EXPECT_TRUE(IncidentsConfiguration::Liste().empty());
  }
  // Without windows nobody is asked: the file is read and that reported.
  Fenetrage::Fermer();
  GOptionsLibrairies = cOptionsLibrairiesDefaut;
  Vues.clear();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  EXPECT_TRUE(Vues.empty());
  EXPECT_TRUE(GOptionsLibrairies.trace.actif);
  EXPECT_EQ(IncidentsConfiguration::Liste().size(), 1u);
}

}  // namespace

}  // namespace QuestionFichierOptionsTest
