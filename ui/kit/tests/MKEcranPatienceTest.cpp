#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/BoucleMessages.h"
#include "platform/ErreursClasses.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/MKEcranPatience.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinGauge.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"

namespace MKEcranPatienceTest {

namespace S = SimulationSaisie;

class EcranPatience : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FSkin = std::make_unique<TMKbsSkinData>();
  }
  void TearDown() override {
    FSkin.reset();
    KitEssai::TEssaiFenetres::TearDown();
  }
  // Freed before the skin data it wears.
  std::unique_ptr<TFichePatience> Creer(bool AAvecTrace, bool AInterruptible, bool AAvecProgression,
                                        const Chaine& ATexte = u"Traitement", bool AAjouterEnTete = false) {
    return std::unique_ptr<TFichePatience>(CreerFichePatience(FSkin.get(), u"Titre", ATexte, AAjouterEnTete, AAvecTrace,
                                                              AInterruptible, AAvecProgression));
  }
  std::unique_ptr<TMKbsSkinData> FSkin;
};

TEST_F(EcranPatience, TailleSelonCeQuiEstMontre) {
  struct TCas {
    const char* Nom;
    bool Trace, Interruptible, Progression;
    int32_t Hauteur, LargeurMin;
    bool PanelBouton;
  };
  const std::vector<TCas> cas = {
      {"ni trace ni bouton", false, false, false, 51, 250, false},
      {"trace et bouton", true, true, false, 396, 590, true},
      {"tout", true, true, true, 440, 590, true},
      {"bouton seul", false, true, false, 96, 250, true},
      // The close button is disabled until the work is over: it counts
      // for nothing in the height, though its panel shows.
      {"trace sans bouton actif", true, false, false, 351, 590, true},
      {"progression seule", false, false, true, 95, 250, false},
  };
  for (const TCas& c : cas) {
    auto fiche = Creer(c.Trace, c.Interruptible, c.Progression);
    fiche->Show();
    S::TraiterEvenements();
    EXPECT_EQ(fiche->ClientHeight(), c.Hauteur) << c.Nom;
    EXPECT_GE(fiche->ClientWidth(), c.LargeurMin) << c.Nom;
    EXPECT_EQ(fiche->PanelBouton->Visible(), c.PanelBouton) << c.Nom;
    EXPECT_EQ(fiche->PanelTrace->Visible(), c.Trace) << c.Nom;
    EXPECT_EQ(fiche->PanelGauge->Visible(), c.Progression) << c.Nom;
  }
}

TEST_F(EcranPatience, UnLongTexteElargitLEcran) {
  // Wider than the screen with the trace, narrower than the test's screen
  // (a wider form would be scaled down to it).
  const Chaine texte(60, u'W');
  auto fiche = Creer(true, false, false, texte);
  const int32_t attendu = LargeurTexte(fiche->PanelTexte->Font(), texte) + 2 * 10 + 10;
  ASSERT_GT(attendu, 590);
  fiche->Show();
  S::TraiterEvenements();
  EXPECT_EQ(fiche->ClientWidth(), attendu);
}

TEST_F(EcranPatience, CreationPreparee) {
  FSkin->SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  auto interruptible = Creer(true, true, false, u"Chargement des données");
  EXPECT_EQ(interruptible->Owner(), &Fenetrage::FichesApplication());
  EXPECT_EQ(interruptible->GetMKSkinData(), FSkin.get());
  EXPECT_EQ(interruptible->Caption(), u"Titre");
  EXPECT_EQ(interruptible->PanelTexte->Caption(), u"Chargement des données");
  EXPECT_FALSE(interruptible->Visible());
  EXPECT_FALSE(interruptible->Termine);
  EXPECT_FALSE(interruptible->Interrompu);
  EXPECT_TRUE(interruptible->BtnInterrompre->Enabled());
  EXPECT_EQ(interruptible->BtnInterrompre->Caption(), u"&Interrompre");
  EXPECT_TRUE(interruptible->Fermer());
  EXPECT_FALSE(interruptible->Aide());
  EXPECT_FALSE(interruptible->Configuration());

  // The progress bar is only shown: the screen never moves it.
  EXPECT_EQ(interruptible->ProgressBar->Parent(), interruptible->PanelGauge);
  EXPECT_EQ(interruptible->ProgressBar->MKCouleur(), 0x33FF33);
  EXPECT_EQ(interruptible->ProgressBar->Value(), 0);
  EXPECT_EQ(interruptible->ProgressBar->MaxValue(), 100);
  EXPECT_EQ(interruptible->PanelPourcent->Caption(), u"0%");

  auto sansBouton = Creer(true, false, false);
  EXPECT_TRUE(sansBouton->Termine);
  EXPECT_FALSE(sansBouton->BtnInterrompre->Enabled());
  EXPECT_EQ(sansBouton->BtnInterrompre->Caption(), u"&Fermer");
}

TEST_F(EcranPatience, AutreChoseQuUnSkinEstRefuse) {
  TMKSkinPanel panel(nullptr);
  const int32_t avant = Fenetrage::FichesApplication().ComponentCount();
  EXPECT_THROW(CreerFichePatience(&panel, u"", u"", false, true, false, false), EInvalidCast);
  EXPECT_EQ(Fenetrage::FichesApplication().ComponentCount(), avant);
}

TEST_F(EcranPatience, LaTraceEnTeteOuALaSuite) {
  struct TCas {
    bool EnTete;
    const char16_t* Attendu;
  };
  for (const TCas& c : {TCas{false, u"un\ndeux\n"}, TCas{true, u"deux\nun\n"}}) {
    auto fiche = Creer(true, true, false, u"Traitement", c.EnTete);
    EXPECT_EQ(fiche->AjouterEnTete, c.EnTete);
    fiche->AjouterTrace(u"un\r\n");
    fiche->AjouterTrace(u"deux\r\n");
    EXPECT_EQ(fiche->Memo1->Text(), c.Attendu) << c.EnTete;
  }
}

TEST_F(EcranPatience, LeBoutonInterrompt) {
  auto fiche = Creer(true, true, false);
  fiche->Show();
  S::TraiterEvenements();
  EXPECT_FALSE(fiche->Interrompu);
  S::Cliquer(*fiche->BtnInterrompre, 10, 10);
  EXPECT_TRUE(fiche->Interrompu);
  EXPECT_TRUE(fiche->Visible());
}

TEST_F(EcranPatience, TerminerAttendQueLOnFerme) {
  auto fiche = Creer(true, true, false);
  fiche->Show();
  S::TraiterEvenements();
  fiche->Interrompu = true;
  Chaine legende;
  bool actif = false;
  bool attendait = false;
  PosterSurThreadPrincipal([&] {
    legende = fiche->BtnInterrompre->Caption();
    actif = fiche->BtnInterrompre->Enabled();
    attendait = !fiche->Interrompu;
    S::Cliquer(*fiche->BtnInterrompre, 10, 10);
  });
  fiche->TerminerTraitement();
  EXPECT_TRUE(attendait);
  EXPECT_EQ(legende, u"&Fermer");
  EXPECT_TRUE(actif);
  EXPECT_TRUE(fiche->Termine);
  EXPECT_TRUE(fiche->Interrompu);
  EXPECT_EQ(fiche->Memo1->Text(), u"Fin de traitement\n");
}

TEST_F(EcranPatience, TerminerRevientQuandLEcranEstCache) {
  // The band's close button, then Escape: each hides the screen.
  for (int essai = 0; essai < 2; ++essai) {
    auto fiche = Creer(true, false, false);
    fiche->Show();
    S::TraiterEvenements();
    PosterSurThreadPrincipal([&] {
      if (essai == 0)
        fiche->BoutonFermerClick();
      else
        S::Touche(*fiche, kToucheEchap);
    });
    fiche->TerminerTraitement();
    EXPECT_FALSE(fiche->Visible()) << essai;
    EXPECT_TRUE(fiche->Interrompu) << essai;
  }
}

TEST_F(EcranPatience, TerminerSansPersonneNAttendPas) {
  // Never shown: nobody could press the button.
  auto fiche = Creer(true, false, false);
  fiche->TerminerTraitement();
  EXPECT_TRUE(fiche->Termine);
  EXPECT_FALSE(fiche->Interrompu);
  EXPECT_EQ(fiche->Memo1->Text(), u"Fin de traitement\n");
}

TEST_F(EcranPatience, LesAutresFenetresSontDesactiveesLeTempsDeLAffichage) {
  TMKSkinFormArrondie autre(nullptr);
  autre.Show();
  TMKSkinFormArrondie cachee(nullptr);
  TMKSkinFormArrondie inactive(nullptr);
  inactive.Show();
  inactive.SetEnabled(false);
  auto fiche = Creer(true, true, false);
  fiche->Show();
  S::TraiterEvenements();
  EXPECT_FALSE(autre.Enabled());
  EXPECT_TRUE(cachee.Enabled());
  EXPECT_TRUE(fiche->Enabled());
  fiche->Hide();
  S::TraiterEvenements();
  EXPECT_TRUE(autre.Enabled());
  // Disabled before, it stays so.
  EXPECT_FALSE(inactive.Enabled());
  EXPECT_TRUE(fiche->Interrompu);

  // Freed while shown, it gives them back too.
  fiche->Show();
  S::TraiterEvenements();
  EXPECT_FALSE(autre.Enabled());
  fiche.reset();
  EXPECT_TRUE(autre.Enabled());
}

}  // namespace MKEcranPatienceTest
