#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "datacore/Progression.h"
#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "platform/Minuterie.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKFichePatience.h"
#include "ui/kit/MKGaugeInfinie.h"
#include "ui/kit/Picture.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinGauge.h"
#include "ui/kit/tests/KitEssai.h"

namespace PatienceTest {

using namespace std::chrono_literals;
namespace S = SimulationSaisie;

// Windows off-screen, the kit's pictures of a program folder of the test's
// own (none unless the test writes one), the timers on a clock that moves
// only when told.
class Patience : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    InstallerHorlogeMinuteries(&Horloge);
    TEssaiFenetres::SetUp();
  }
  void TearDown() override {
    TEssaiFenetres::TearDown();
    InstallerHorlogeMinuteries(nullptr);
  }
  // A window of these options, held by its interface.
  IPtr<IProgression> Fenetre(TypeOptionsProgression AOptions, const Chaine& ATexte = u"Calcul",
                             TMKSkinPatience** AFenetre = nullptr) {
    auto* fenetre = new TMKSkinPatience(nullptr, nullptr, AOptions, ATexte);
    if (AFenetre != nullptr) *AFenetre = fenetre;
    return IPtr<IProgression>(static_cast<IProgression*>(fenetre));
  }
  static TMKbsSkinGauge& Barre(TMKSkinPatience& AFenetre) {
    return *dynamic_cast<TMKbsSkinGauge*>(AFenetre.BarreProgression());
  }

  KitEssai::ProgrammeKit Programme;
  THorlogeMinuteriesSimulee Horloge;
};

// ---------------------------------------------------------------- the endless gauge

TEST_F(Patience, JaugeSansImageTroisBlocsEtUnPassage) {
  TCustomForm fiche(&Fenetrage::FichesApplication());
  fiche.SetBounds(0, 0, 200, 60);
  auto* jauge = new TMKGaugeInfinie(&fiche);
  jauge->SetParent(&fiche);
  // No picture in the resources: an empty picture, the creation's size.
  EXPECT_EQ(jauge->Picture().Graphic(), nullptr);
  EXPECT_EQ(jauge->Height(), 17);
  EXPECT_EQ(jauge->Width(), 100);
  EXPECT_EQ(jauge->Couleur(), 0x0000FF);
  EXPECT_EQ(jauge->CouleurFond(), 0xFFFFFF);
  EXPECT_EQ(jauge->NbImage(), 3);
  EXPECT_TRUE(jauge->StartAuto());
  EXPECT_TRUE(jauge->Animation().Suspended());
  fiche.Show();
  // Shown with StartAuto: started, the row entirely left of the strip.
  ASSERT_TRUE(jauge->Animation().Started());
  EXPECT_FALSE(jauge->Animation().Suspended());
  const int32_t carre = 17 - 4;
  EXPECT_EQ(jauge->Animation().FHauteurCarre, carre);
  EXPECT_EQ(jauge->Animation().FLargeurCarre, carre);
  const int32_t depart = 2 - 3 * (carre + 2);
  EXPECT_EQ(jauge->Animation().FPosition, depart);
  // One step every 10 ms until the row re-enters from the left.
  int32_t etapes = 0;
  do {
    Horloge.Avancer(10ms);
    ++etapes;
  } while (jauge->Animation().FPosition != depart && etapes < 1000);
  EXPECT_EQ(etapes, 100 - 4 + 3 * (17 - 2));
  // Position 2 + 15 = 17: the first block spans 17..29 of the drawing area,
  // the second 32..44, the third 47..59, each 13 pixels high, red on white.
  while (jauge->Animation().FPosition != 17) Horloge.Avancer(10ms);
  const TBitmap& etape = jauge->DerniereEtape();
  ASSERT_EQ(etape.Width(), 100 - 4);
  ASSERT_EQ(etape.Height(), carre);
  const uint32_t rouge = KitEssai::Pixel(0x0000FF);
  const uint32_t blanc = KitEssai::Pixel(0xFFFFFF);
  for (const int32_t bloc : {17, 32, 47}) {
    EXPECT_EQ(etape.GetPixel(bloc + 6, 0), rouge) << bloc;
    EXPECT_EQ(etape.GetPixel(bloc + 6, carre - 1), rouge) << bloc;
    EXPECT_EQ(etape.GetPixel(bloc, carre / 2), rouge) << bloc;
    EXPECT_EQ(etape.GetPixel(bloc + carre - 1, carre / 2), rouge) << bloc;
    EXPECT_EQ(etape.GetPixel(bloc - 1, carre / 2), blanc) << bloc;
    EXPECT_EQ(etape.GetPixel(bloc + carre, carre / 2), blanc) << bloc;
  }
  EXPECT_EQ(etape.GetPixel(62, carre / 2), blanc);
  // The window shows that drawing at (2, 2) inside the grey frame.
  EXPECT_EQ(S::Pixel(*jauge, 2 + 17 + 6, 2 + 6), 0x0000FF);
  EXPECT_EQ(S::Pixel(*jauge, 50, 0), 0x999999);
  EXPECT_EQ(S::Pixel(*jauge, 0, 8), 0x999999);
  EXPECT_EQ(S::Pixel(*jauge, 1, 1), 0x999999);
}

TEST_F(Patience, JaugeArreteePuisRelanceeRepartDeDeux) {
  TCustomForm fiche(&Fenetrage::FichesApplication());
  fiche.SetBounds(0, 0, 200, 60);
  auto* jauge = new TMKGaugeInfinie(&fiche);
  jauge->SetParent(&fiche);
  jauge->SetStartAuto(false);
  fiche.Show();
  // Not started: no step.
  EXPECT_FALSE(jauge->Animation().Started());
  jauge->SetStartAuto(true);
  Horloge.Avancer(50ms);
  EXPECT_EQ(jauge->Animation().FPosition, 2 - 3 * 15 + 5);
  jauge->SetStartAuto(false);
  EXPECT_TRUE(jauge->Animation().Suspended());
  EXPECT_EQ(jauge->Animation().FPosition, 2);
  Horloge.Avancer(100ms);
  EXPECT_EQ(jauge->Animation().FPosition, 2);
  // The same motion resumes from 2.
  jauge->SetStartAuto(true);
  Horloge.Avancer(30ms);
  EXPECT_EQ(jauge->Animation().FPosition, 5);
  // A stopped gauge goes without a step after it.
  jauge->SetStartAuto(false);
  delete jauge;
  Horloge.Avancer(100ms);
  EXPECT_EQ(Horloge.NombreEnAttente(), 0u);
}

TEST_F(Patience, JaugeAvecImageBandeEtRecoloration) {
  // A 4 x 3 block, olive on fuchsia at its left column.
  TBitmap image;
  image.SetSize(4, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x) image.SetPixel(x, y, KitEssai::Pixel(x == 0 ? 0xFF00FF : 0x1C8C89));
  Programme.Bitmap("ImageJaugeInfinie", image);
  TCustomForm fiche(&Fenetrage::FichesApplication());
  auto* jauge = new TMKGaugeInfinie(&fiche);
  ASSERT_NE(jauge->Picture().Graphic(), nullptr);
  // The height follows the picture; the strip holds 3 copies 2 pixels apart.
  EXPECT_EQ(jauge->Height(), 3 + 4);
  EXPECT_EQ(jauge->Bande().Width(), 3 * (4 + 2) - 2);
  EXPECT_EQ(jauge->Bande().GetPixel(6 + 1, 0), KitEssai::Pixel(0x1C8C89));
  EXPECT_EQ(jauge->Bande().GetPixel(4, 0), KitEssai::Pixel(0xFF00FF));
  jauge->SetNbImage(2);
  EXPECT_EQ(jauge->Bande().Width(), 2 * (4 + 2) - 2);
  // Recolouring maps the dominant colour to Couleur; fuchsia stays.
  jauge->SetChangeCouleurPicture(true);
  EXPECT_EQ(jauge->Picture().Graphic()->Image().GetPixel(1, 1), KitEssai::Pixel(0x0000FF));
  EXPECT_EQ(jauge->Picture().Graphic()->Image().GetPixel(0, 1), KitEssai::Pixel(0xFF00FF));
  EXPECT_EQ(jauge->Bande().GetPixel(1, 0), KitEssai::Pixel(0x0000FF));
  // From the colour it has now.
  jauge->SetCouleur(0x00FF00);
  EXPECT_EQ(jauge->Picture().Graphic()->Image().GetPixel(1, 1), KitEssai::Pixel(0x00FF00));
  // Already of that colour: nothing changes.
  const TBitmap avant = jauge->Picture().Graphic()->Image();
  jauge->SetChangeCouleurPicture(false);
  jauge->SetChangeCouleurPicture(true);
  EXPECT_TRUE(jauge->Picture().Graphic()->Image().Egale(avant));
  // An emptied picture: no strip, the blocks again.
  jauge->Picture().SetGraphic(nullptr);
  EXPECT_TRUE(jauge->Bande().Empty());
}

// ---------------------------------------------------------------- the skinned bar

TEST_F(Patience, BarreSkinneeTextes) {
  TCustomForm fiche(&Fenetrage::FichesApplication());
  TMKbsSkinGauge barre(&fiche);
  EXPECT_EQ(barre.Height(), 17);
  EXPECT_EQ(barre.MKCouleur(), 0x33FF33);
  EXPECT_EQ(barre.SkinDataName, u"gauge");
  barre.SetValue(25);
  EXPECT_EQ(barre.TexteAffiche(), u"");
  barre.SetShowPercent(true);
  EXPECT_EQ(barre.TexteAffiche(), u"25%");
  barre.SetProgressText(u"25");
  barre.SetShowProgressText(true);
  EXPECT_EQ(barre.TexteAffiche(), u"25 25%");
  barre.SetShowPercent(false);
  EXPECT_EQ(barre.TexteAffiche(), u"25");
  // An empty range is 0 %; a value beyond the maximum 100 %.
  barre.SetMaxValue(0);
  EXPECT_EQ(barre.Pourcentage(), 0);
  barre.SetMaxValue(10);
  EXPECT_EQ(barre.Pourcentage(), 100);
  barre.SetMKCouleur(0x00FF00);
  EXPECT_EQ(barre.MKCouleur(), 0x00FF00);
}

// ---------------------------------------------------------------- the progress windows

TEST_F(Patience, OptionsJaugeBarreBouton) {
  struct Cas {
    TypeOptionsProgression options;
    bool jauge;
    bool bouton;
    bool info;
  };
  for (const Cas& c : {Cas{2, true, false, false}, Cas{1, false, true, false}, Cas{3, true, true, false},
                       Cas{10, true, false, true}, Cas{32, false, false, false}}) {
    TMKSkinPatience* fenetre = nullptr;
    IPtr<IProgression> progression = Fenetre(c.options, u"Calcul", &fenetre);
    progression->Afficher();
    EXPECT_EQ(fenetre->JaugeInfinie()->Visible(), c.jauge) << int(c.options);
    EXPECT_EQ(fenetre->BarreProgression()->Visible(), !c.jauge) << int(c.options);
    EXPECT_EQ(fenetre->BoutonInterrompre()->Visible(), c.bouton) << int(c.options);
    EXPECT_EQ(fenetre->LabelInfo()->Visible(), c.info) << int(c.options);
    // The gauge runs exactly when shown.
    EXPECT_EQ(fenetre->JaugeInfinie()->Animation().Started() && !fenetre->JaugeInfinie()->Animation().Suspended(),
              c.jauge)
        << int(c.options);
    EXPECT_FALSE(progression->EstInterrompu());
    EXPECT_EQ(progression->GetOptions(), c.options);
    if (c.bouton) {
      // The button only records the request.
      auto* bouton = fenetre->BoutonInterrompre();
      EXPECT_EQ(bouton->Caption(), u"&Interrompre");
      S::Cliquer(*bouton, 5, 5);
      EXPECT_TRUE(progression->EstInterrompu());
      EXPECT_TRUE(fenetre->Visible());
      EXPECT_EQ(fenetre->Valeur(), 0u);
    }
    progression->Masquer();
    EXPECT_FALSE(fenetre->Visible());
  }
}

TEST_F(Patience, DecompteEtBornes) {
  TMKSkinPatience* fenetre = nullptr;
  IPtr<IProgression> decompte = Fenetre(4, u"Calcul", &fenetre);
  decompte->SetValeurMax(10);
  EXPECT_EQ(fenetre->Valeur(), 10u);
  for (const uint32_t attendue : {7u, 4u, 1u, 0u}) {
    decompte->Avancer(3);
    EXPECT_EQ(fenetre->Valeur(), attendue);
    EXPECT_EQ(Barre(*fenetre).Value(), static_cast<int32_t>(attendue));
  }
  // Not below the minimum either.
  decompte->SetValeurMin(2);
  decompte->Avancer(1);
  EXPECT_EQ(fenetre->Valeur(), 2u);
  IPtr<IProgression> montee = Fenetre(0, u"Calcul", &fenetre);
  montee->SetValeurMax(10);
  EXPECT_EQ(fenetre->Valeur(), 0u);
  montee->Avancer(25);
  EXPECT_EQ(fenetre->Valeur(), 10u);
  // A minimum sets the value to it; SetValeur is shown as given.
  montee->SetValeurMin(3);
  EXPECT_EQ(fenetre->Valeur(), 3u);
  montee->SetValeur(50);
  EXPECT_EQ(fenetre->Valeur(), 50u);
  EXPECT_EQ(Barre(*fenetre).Value(), 50);
}

TEST_F(Patience, RafraichissementLimiteA500ms) {
  TMKSkinPatience* fenetre = nullptr;
  IPtr<IProgression> progression = Fenetre(16, u"Calcul", &fenetre);
  int64_t maintenant = 100000;
  fenetre->Horloge = [&maintenant] { return maintenant; };
  // A change of the maximum shows at once (and starts the count).
  progression->SetValeurMax(200);
  EXPECT_EQ(Barre(*fenetre).MaxValue(), 200);
  maintenant += 600;
  progression->SetValeur(30);
  EXPECT_EQ(Barre(*fenetre).Value(), 30);
  maintenant += 100;
  progression->SetValeur(40);
  EXPECT_EQ(Barre(*fenetre).Value(), 30);
  progression->Avancer(1);
  EXPECT_EQ(Barre(*fenetre).Value(), 30);
  // The minimum too shows at once.
  progression->SetValeurMin(0);
  EXPECT_EQ(Barre(*fenetre).Value(), 0);
  // Without the option every change shows.
  IPtr<IProgression> libre = Fenetre(0, u"Calcul", &fenetre);
  fenetre->Horloge = [&maintenant] { return maintenant; };
  libre->SetValeur(5);
  libre->SetValeur(6);
  EXPECT_EQ(Barre(*fenetre).Value(), 6);
}

TEST_F(Patience, TexteDeProgression) {
  struct Cas {
    TypeOptionsProgression options;
    const char16_t* texte;
  };
  for (const Cas& c : {Cas{128 + 64, u"70"}, Cas{132 + 64, u"30"}, Cas{64, u"30"}}) {
    TMKSkinPatience* fenetre = nullptr;
    IPtr<IProgression> progression = Fenetre(c.options, u"Calcul", &fenetre);
    progression->SetValeurMax(100);
    progression->SetValeur(30);
    EXPECT_EQ(Barre(*fenetre).ProgressText(), c.texte) << int(c.options);
    EXPECT_TRUE(Barre(*fenetre).ShowProgressText());
    EXPECT_FALSE(Barre(*fenetre).ShowPercent());
  }
  TMKSkinPatience* fenetre = nullptr;
  IPtr<IProgression> pourcentage = Fenetre(32, u"Calcul", &fenetre);
  EXPECT_TRUE(Barre(*fenetre).ShowPercent());
  // The options changed afterwards.
  pourcentage->SetOptions(2);
  EXPECT_TRUE(fenetre->JaugeInfinie()->Visible());
  EXPECT_FALSE(fenetre->BarreProgression()->Visible());
  EXPECT_FALSE(Barre(*fenetre).ShowPercent());
}

TEST_F(Patience, TailleSelonLeTexte) {
  TMKSkinPatience* fenetre = nullptr;
  IPtr<IProgression> progression = Fenetre(2, u"Calcul", &fenetre);
  EXPECT_EQ(fenetre->ClientWidth(), 400);
  EXPECT_EQ(fenetre->ClientHeight(), 80);
  // The logo: a square of the client height on the left; the texts after it.
  EXPECT_EQ(fenetre->Logo()->Width(), 80);
  EXPECT_EQ(fenetre->LabelTexte()->Left(), 84);
  EXPECT_EQ(fenetre->JaugeInfinie()->Left(), 84);
  EXPECT_EQ(fenetre->JaugeInfinie()->Width(), 400 - 84);
  EXPECT_EQ(fenetre->JaugeInfinie()->Top(), fenetre->LabelTexte()->Height() + 4);
  EXPECT_EQ(fenetre->JaugeInfinie()->Height(), 16);
  EXPECT_EQ(fenetre->LabelPatienter()->Caption(), u"Veuillez patienter.");
  // A text wider than what the logo leaves widens the window.
  const Chaine long_(120, u'W');
  progression->SetTexte(long_);
  EXPECT_EQ(fenetre->Caption(), long_);
  EXPECT_GT(fenetre->ClientWidth(), 400);
  EXPECT_EQ(fenetre->ClientWidth(), fenetre->LabelTexte()->Width() + fenetre->ClientHeight() + 4);
  // The published colour and frame settings are not the window's.
  EXPECT_EQ(fenetre->Color(), u"Inutilisé");
  fenetre->SetColor(u"clRed");
  EXPECT_EQ(fenetre->Color(), u"Inutilisé");
  EXPECT_EQ(fenetre->BorderStyle(), u"Inutilisé");
  // An information line adds its height.
  progression->SetTexte(u"Calcul");
  const int32_t hauteur = fenetre->ClientHeight();
  progression->SetOptions(2 + 8);
  progression->SetTexteInfoProgression(u"Etape 1");
  EXPECT_EQ(fenetre->TexteInfoProgression(), u"Etape 1");
  EXPECT_GE(fenetre->ClientHeight(), hauteur);
}

TEST_F(Patience, EchapMasqueSansInterrompre) {
  TCustomForm autre(&Fenetrage::FichesApplication());
  autre.Show();
  TMKSkinPatience* fenetre = nullptr;
  IPtr<IProgression> progression = Fenetre(3, u"Calcul", &fenetre);
  progression->Afficher();
  EXPECT_TRUE(fenetre->Visible());
  // While it shows, the other windows wait.
  EXPECT_FALSE(autre.Enabled());
  S::Touche(*fenetre, kToucheEchap);
  EXPECT_FALSE(fenetre->Visible());
  EXPECT_FALSE(progression->EstInterrompu());
  EXPECT_TRUE(autre.Enabled());
}

TEST_F(Patience, LaDerniereReferenceLibereLaFenetre) {
  TComponent proprietaire(nullptr);
  {
    IPtr<IProgression> progression(
        static_cast<IProgression*>(new TMKSkinPatience(&proprietaire, nullptr, TypeOptionsProgression(2))));
    IPtr<IProgression> copie = progression;
    progression->Afficher();
    progression.reset();
    EXPECT_EQ(proprietaire.ComponentCount(), 1);
    copie->Masquer();
  }
  EXPECT_EQ(proprietaire.ComponentCount(), 0);
}

TEST_F(Patience, ImagesPresentesOuNon) {
  // Without pictures: the window opens, the logo's place empty, the gauge
  // with blocks.
  {
    TMKSkinPatience* fenetre = nullptr;
    IPtr<IProgression> progression = Fenetre(2, u"Calcul", &fenetre);
    progression->Afficher();
    EXPECT_EQ(fenetre->JaugeInfinie()->Picture().Graphic(), nullptr);
    EXPECT_TRUE(fenetre->Visible());
  }
  TBitmap image;
  image.SetSize(5, 12);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 5; ++x) image.SetPixel(x, y, KitEssai::Pixel(0x1C8C89));
  Programme.Bitmap("ImageJaugeInfinie", image);
  Programme.Bitmap("LogoMorvaneFairePatienter", KitEssai::Rangee({0x1C8C89, 0x1C8C89}));
  TMKSkinPatience* fenetre = nullptr;
  IPtr<IProgression> progression = Fenetre(2, u"Calcul", &fenetre);
  ASSERT_NE(fenetre->JaugeInfinie()->Picture().Graphic(), nullptr);
  // The window's gauge: 16 high, its picture recoloured red.
  EXPECT_EQ(fenetre->JaugeInfinie()->Height(), 16);
  EXPECT_EQ(fenetre->JaugeInfinie()->Picture().Graphic()->Image().GetPixel(2, 2), KitEssai::Pixel(0x0000FF));
  progression->Afficher();
  EXPECT_EQ(S::Pixel(*fenetre->Logo(), 40, 40), 0x1C8C89);
}

TEST_F(Patience, InstanciateurSkinne) {
  IPtr<TInstanciateurProgressionSkinnee> instanciateur(new TInstanciateurProgressionSkinnee(nullptr));
  IPtr<IProgression> progression;
  instanciateur->CreerProgression(u"Ecriture du cache en cours", 32, progression);
  ASSERT_TRUE(progression);
  EXPECT_EQ(progression->GetOptions(), 32);
  auto* fenetre = dynamic_cast<TMKSkinPatience*>(progression.get());
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->Caption(), u"Ecriture du cache en cours");
  EXPECT_EQ(fenetre->Owner(), nullptr);
  progression.reset();
  // Without windows: none.
  Fenetrage::Fermer();
  instanciateur->CreerProgression(u"Calcul", 2, progression);
  EXPECT_FALSE(progression);
}

}  // namespace PatienceTest
