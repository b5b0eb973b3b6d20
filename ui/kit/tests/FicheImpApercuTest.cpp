#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "datacore/tests/NetBaseEssai.h"
#include "foundation/JeuxCouleurs.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/ObjRegistre.h"
#include "platform/Bitmap.h"
#include "platform/CanevasImage.h"
#include "platform/Exceptions.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/FicheImpApercu.h"
#include "ui/kit/FicheImpApercuConfiguration.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinScrollBox.h"
#include "ui/kit/tests/KitEssai.h"

namespace FicheImpApercuTest {

namespace S = SimulationSaisie;

// Each page in a colour of its own.
TColor CouleurPage(int32_t APage) { return static_cast<TColor>(0x102030 * APage) & 0xFFFFFF; }

// A report of N pages of A4 landscape, rendered in one colour each; it
// records what the preview asks of it.
class TRapportEssai : public TObjetInterfacable, public IRapportImprimable {
 public:
  TRapportEssai(int32_t ANombre, TCibleRapportEcran& ACible) : TObjetInterfacable(false), FNombre(ANombre), FCible(ACible) {}

  TOptionsRapport& OptionsRapport() override { return Options; }
  void PreparerPages() override { ++Preparations; }
  int32_t NombrePages() override { return FNombre; }
  bool TaillePage(int32_t APage, int32_t& ALargeur, int32_t& AHauteur) override {
    ALargeur = AHauteur = 0;
    if (APage < 1 || APage > FNombre) return false;
    const bool paysage = Options.FOrientation == poLandscape;
    ALargeur = (paysage ? 29700 : 21000) * Multiple;
    AHauteur = (paysage ? 21000 : 29700) * Multiple;
    return true;
  }
  std::vector<uint8_t> RendrePage(int32_t APage, int32_t ALargeur, int32_t AHauteur) override {
    ++Rendus;
    if (APage == PageRefusee) throw Exception(u"page refusée");
    TCanevasImage canevas(ALargeur, AHauteur);
    canevas.Remplir(CouleurPage(APage));
    return canevas.EnPng();
  }
  TCibleRapportEcran& CibleRapport() override { return FCible; }
  void SetRangePage(int32_t APremiere, int32_t ADerniere) override {
    Appels.push_back("SetRangePage " + std::to_string(APremiere) + " " + std::to_string(ADerniere));
  }
  bool Lancer() override {
    Appels.push_back("Lancer");
    if (Erreur) std::rethrow_exception(Erreur);
    return ReponseLancer;
  }
  void LibererApercu() override { Appels.push_back("LibererApercu"); }
  void AfficherProgression() override { Appels.push_back("AfficherProgression"); }
  void MasquerProgression() override { Appels.push_back("MasquerProgression"); }
  bool TraiterExceptionImpression(const std::exception& AException) override {
    Appels.push_back("Traiter " + std::string(AException.what()));
    return ExceptionTraitee;
  }

  TOptionsRapport Options;
  int32_t Preparations = 0;
  int32_t Rendus = 0;
  int32_t PageRefusee = 0;
  // The pages that many times as large as A4.
  int32_t Multiple = 1;
  bool ReponseLancer = true;
  bool ExceptionTraitee = true;
  std::exception_ptr Erreur;
  std::vector<std::string> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRapportEssai, IRapportImprimable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  int32_t FNombre;
  TCibleRapportEcran& FCible;
};

class TCibleEssai : public TCibleRapportEcran {
 public:
  bool Lancer(IPagesRapport&) override { return true; }
  void ConfigurerCible() override { ++Configurations; }
  TOptionsCibleImprimante* OptionsImprimante() override {
    return GenreCible == impCibleImprimante ? &Imprimante : nullptr;
  }
  int32_t Configurations = 0;
  TOptionsCibleImprimante Imprimante;
};

class ApercuImpression : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FRegistre.emplace();
    FPrincipale = std::make_unique<TMKSkinFormArrondie>(nullptr);
    FPrincipale->SetBounds(0, 0, 700, 500);
    TCustomForm::SetFichePrincipale(FPrincipale.get());
    FMessages.clear();
    TFicheApercuImp::AfficherSaisieInvalide = [this](const Chaine& ATexte, const Chaine& ATitre) {
      FMessages.push_back(ATitre + u"|" + ATexte);
    };
  }
  void TearDown() override {
    TFicheApercuImp::AvantSelectionPages = nullptr;
    TCustomForm::SetFichePrincipale(nullptr);
    FPrincipale.reset();
    FRegistre.reset();
    KitEssai::TEssaiFenetres::TearDown();
  }
  // A preview of the report, shown (not modally).
  std::unique_ptr<TFicheApercuImp> Apercu(TRapportEssai& ARapport, TypeCibleRapport AGenre = impCibleImprimante) {
    auto fiche = std::make_unique<TFicheApercuImp>(nullptr);
    fiche->SetRapport(&ARapport);
    fiche->GenreCible = AGenre;
    fiche->Show();
    S::TraiterEvenements();
    return fiche;
  }
  static void Saisir(TMKbsSkinEdit& AEdit, const Chaine& ATexte) {
    AEdit.SetText(ATexte);
    S::Touche(AEdit, kToucheEntree);
  }

  // The window placements kept in a registry of the test's own.
  std::optional<TRegistreEssai> FRegistre;
  std::unique_ptr<TMKSkinFormArrondie> FPrincipale;
  std::vector<Chaine> FMessages;
  TCibleEssai FCible;
};

TEST_F(ApercuImpression, LegendeEtActionSelonLaCible) {
  struct TCas {
    TypeCibleRapport Genre;
    bool UnDocumentParRessource;
    Chaine Legende;
    Chaine Action;
    bool Outil;
  };
  const std::vector<TCas> cas = {
      {impCibleImprimante, false, u"Aperçu avant impression", u"Imprimer", true},
      {impCibleImprimante, true, u"Aperçu avant impression", u"Imprimer", false},
      {impCibleMail, false, u"Aperçu avant impression", u"Imprimer/Mailer", false},
      {impCiblePDF, false, u"Aperçu avant génération", u"Générer", false},
      {impCiblePublication, false, u"Aperçu avant génération", u"Générer", false},
  };
  for (const TCas& c : cas) {
    FCible.FOptions.FUnDocumentParRessource = c.UnDocumentParRessource;
    TRapportEssai rapport(5, FCible);
    auto fiche = Apercu(rapport, c.Genre);
    EXPECT_EQ(fiche->Caption(), c.Legende) << int(c.Genre);
    EXPECT_EQ(fiche->BoutonImprimer->Caption(), c.Action) << int(c.Genre);
    EXPECT_EQ(fiche->BoutonOutilImpression->Visible(), c.Outil) << int(c.Genre);
    const int32_t largeur = fiche->BoutonImprimer->Width() + 12 + (c.Outil ? fiche->BoutonOutilImpression->Width() + 12 : 0);
    EXPECT_EQ(fiche->PanelImprimer->Width(), largeur);
    EXPECT_TRUE(fiche->BoutonZoomAjuste->Down());
    EXPECT_TRUE(fiche->BoutonImprimer->Enabled());
    EXPECT_EQ(rapport.Preparations, 1);
  }
}

TEST_F(ApercuImpression, BoutonsDeZoom) {
  TRapportEssai rapport(5, FCible);
  auto fiche = Apercu(rapport);
  const struct {
    Chaine Depart;
    bool Plus;
    int32_t Attendu;
  } cas[] = {{u"220", true, 240}, {u"230", true, 240}, {u"39", false, 20}, {u"40", false, 20}, {u"100", true, 120}};
  for (const auto& c : cas) {
    Saisir(*fiche->EditZoom, c.Depart);
    if (c.Plus)
      fiche->BoutonZoomPlusClick();
    else
      fiche->BoutonZoomMoinsClick();
    EXPECT_EQ(fiche->Zoom(), c.Attendu) << VersUtf8(c.Depart);
    EXPECT_EQ(fiche->EditZoom->Text(), IntToStr(c.Attendu) + u"%");
    EXPECT_EQ(fiche->PanelZoom->Caption(), u" " + IntToStr(c.Attendu) + u"%");
    EXPECT_EQ(fiche->BoutonZoomPlus->Enabled(), c.Attendu <= 220);
    EXPECT_EQ(fiche->BoutonZoomMoins->Enabled(), c.Attendu >= 40);
  }
  EXPECT_FALSE(fiche->BoutonZoomAjuste->Down());
  fiche->BoutonZoom100Click();
  EXPECT_EQ(fiche->Zoom(), 100);
  EXPECT_TRUE(fiche->BoutonZoom100->Down());
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(ApercuImpression, SaisieDuZoom) {
  TRapportEssai rapport(5, FCible);
  auto fiche = Apercu(rapport);
  Saisir(*fiche->EditZoom, u"150 %");
  EXPECT_EQ(fiche->Zoom(), 150);
  Saisir(*fiche->EditZoom, u"300");
  EXPECT_EQ(fiche->Zoom(), 240);
  Saisir(*fiche->EditZoom, u"5");
  EXPECT_EQ(fiche->Zoom(), 20);
  Saisir(*fiche->EditZoom, u"120");
  Saisir(*fiche->EditZoom, u"abc");
  EXPECT_EQ(fiche->Zoom(), 120);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0], u"Saisie invalide|abc : Nombre entier attendu !");
}

TEST_F(ApercuImpression, SaisieDeLaPage) {
  TRapportEssai rapport(5, FCible);
  auto fiche = Apercu(rapport);
  EXPECT_EQ(fiche->EditPage->Text(), u"Page 1");
  EXPECT_EQ(fiche->PanelPage->Caption(), u" Page 1 sur 5");
  Saisir(*fiche->EditPage, u"Page 7");
  EXPECT_EQ(fiche->PageCourante(), 5);
  EXPECT_EQ(fiche->EditPage->Text(), u"Page 5");
  Saisir(*fiche->EditPage, u"0");
  EXPECT_EQ(fiche->PageCourante(), 1);
  Saisir(*fiche->EditPage, u"Page 2");
  EXPECT_EQ(fiche->PanelPage->Caption(), u" Page 2 sur 5");
  Saisir(*fiche->EditPage, u"Page deux");
  EXPECT_EQ(fiche->PageCourante(), 2);
  EXPECT_EQ(fiche->EditPage->Text(), u"Page 2");
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0], u"Saisie invalide|Page deux : Nombre entier attendu !");
}

TEST_F(ApercuImpression, NavigationClavierEtMolette) {
  TRapportEssai rapport(5, FCible);
  auto fiche = Apercu(rapport);
  EXPECT_FALSE(fiche->BoutonPagePrec->Enabled());
  EXPECT_FALSE(fiche->BoutonPremierePage->Enabled());
  S::Touche(*fiche->ScrollBox1, kTouchePageBas);
  EXPECT_EQ(fiche->PageCourante(), 2);
  S::Touche(*fiche->ScrollBox1, kToucheDroite);
  S::Touche(*fiche->ScrollBox1, kToucheBas);
  EXPECT_EQ(fiche->PageCourante(), 4);
  S::Touche(*fiche->ScrollBox1, kTouchePageHaut);
  S::Touche(*fiche->ScrollBox1, kToucheGauche);
  S::Touche(*fiche->ScrollBox1, kToucheHaut);
  EXPECT_EQ(fiche->PageCourante(), 1);
  // Over the thumbnails: pages; over the page: the zoom.
  S::Molette(*fiche->ListeMiniatures, -120);
  EXPECT_EQ(fiche->PageCourante(), 2);
  EXPECT_EQ(fiche->ListeMiniatures->ElementSelectionne(), 2);
  S::Molette(*fiche->PanelImagesMiniatures, 120);
  EXPECT_EQ(fiche->PageCourante(), 1);
  fiche->BoutonZoom100Click();
  S::Molette(*fiche->Image1, -120);
  EXPECT_EQ(fiche->Zoom(), 120);
  S::Molette(*fiche->ScrollBox1, 120);
  S::Molette(*fiche->ScrollBox1, 120);
  EXPECT_EQ(fiche->Zoom(), 80);
  EXPECT_EQ(fiche->PageCourante(), 1);
  fiche->BoutonDernierePageClick();
  EXPECT_EQ(fiche->PageCourante(), 5);
  EXPECT_FALSE(fiche->BoutonPageSuiv->Enabled());
  EXPECT_TRUE(fiche->BoutonPagePrec->Enabled());
  fiche->BoutonPremierePageClick();
  fiche->ListeMiniatures->SelectionnerElement(3);
  EXPECT_EQ(fiche->PageCourante(), 3);
}

TEST_F(ApercuImpression, ZoomAjusteSelonLesMarges) {
  FCible.FOptions.FMargesNonImprimable.Valeurs[0] = 0.5;
  FCible.FOptions.FMargesNonImprimable.Valeurs[1] = 0.4;
  FCible.FOptions.PixelsParPouceX = 600;
  FCible.FOptions.PixelsParPouceY = 300;
  TRapportEssai rapport(5, FCible);
  auto fiche = Apercu(rapport);
  // 0.5 cm at 600 dpi: 118 printer pixels, 19 on the screen; 0.4 cm at 300
  // dpi: 47, then 15.
  const int32_t mx = 19, my = 15;
  const double largeurMm = (fiche->ScrollBox1->Width() - 2 * mx - 1) * 25.4 / 96;
  const double hauteurMm = (fiche->ScrollBox1->Height() - 2 * my - 1) * 25.4 / 96;
  const int32_t ajuste =
      std::clamp(static_cast<int32_t>(std::floor(std::min(hauteurMm * 100 / 21000, largeurMm * 100 / 29700) * 100)) - 1, 20, 240);
  const int32_t largeur = std::clamp(static_cast<int32_t>(std::floor(largeurMm * 100 / 29700 * 100)) - 1, 20, 240);
  EXPECT_EQ(fiche->Zoom(), ajuste);
  fiche->BoutonZoomLargeurClick();
  EXPECT_EQ(fiche->Zoom(), largeur);
  // The drawing: page and paper after the margins.
  fiche->BoutonZoom100Click();
  EXPECT_EQ(fiche->RectPage(), (TRect{10 + mx, 10 + my, 1123 + mx, 794 + my}));
  EXPECT_EQ(fiche->LargeurImage(), 1123 + 2 * mx + 10);
  EXPECT_EQ(fiche->HauteurImage(), 794 + 2 * my + 10);
  TBitmap image;
  S::Capturer(*fiche->Image1, image);
  EXPECT_EQ(image.GetPixel(fiche->RectPage().Left + 5, fiche->RectPage().Top + 5), KitEssai::Pixel(CouleurPage(1)));
  EXPECT_EQ(image.GetPixel(12, 12), KitEssai::Pixel(0xFFFFFF));
  EXPECT_EQ(image.GetPixel(2, 2), KitEssai::Pixel(JeuxCouleurs::JeuCourant().CouleurLight));
  // A wider window, the mode pressed: the zoom follows.
  fiche->BoutonZoomAjusteClick();
  const int32_t avant = fiche->Zoom();
  fiche->SetBounds(fiche->Left(), fiche->Top(), fiche->Width() - 200, fiche->Height() - 200);
  EXPECT_LT(fiche->Zoom(), avant);
}

TEST_F(ApercuImpression, MiniaturesEtDeplacement) {
  TRapportEssai rapport(5, FCible);
  auto fiche = Apercu(rapport);
  TMKSkinListe& liste = *fiche->ListeMiniatures;
  EXPECT_EQ(liste.NombreElements(), 5);
  EXPECT_EQ(liste.DefaultRowHeight(), liste.ColWidths(0));
  EXPECT_EQ(liste.ElementSelectionne(), 1);
  EXPECT_EQ(liste.CouleurGrille, JeuxCouleurs::JeuCourant().CouleurLight);
  EXPECT_EQ(fiche->Separateur1->Color(), JeuxCouleurs::JeuCourant().CouleurMoyen2);
  EXPECT_EQ(fiche->Separateur2->Color(), JeuxCouleurs::JeuCourant().CouleurMoyen2);
  EXPECT_TRUE(fiche->BoutonFermer->Focused());
  TBitmap image;
  S::Capturer(liste, image);
  // The current page's number on the active caption's colour; the page's
  // colour in the middle of the cell.
  EXPECT_EQ(image.GetPixel(3, 3), KitEssai::Pixel(0xD1B499));
  EXPECT_EQ(image.GetPixel(83, 90), KitEssai::Pixel(CouleurPage(1)));
  // A click on the second row: its page.
  S::Cliquer(liste, 80, liste.DefaultRowHeight() + 80);
  EXPECT_EQ(fiche->PageCourante(), 2);
  // At 240 % the page is larger than the box: dragging scrolls.
  Saisir(*fiche->EditZoom, u"240");
  EXPECT_EQ(fiche->Image1->Cursor(), TCursor::crHandPoint);
  S::Presser(*fiche->Image1, mbLeft, 300, 300);
  S::Deplacer(*fiche->Image1, 250, 280, TShiftState{ssLeft});
  S::Relacher(*fiche->Image1, mbLeft, 250, 280);
  EXPECT_EQ(fiche->ScrollBox1->PositionH(), 50);
  EXPECT_EQ(fiche->ScrollBox1->PositionV(), 20);
}

TEST_F(ApercuImpression, TailleEtPlacementEnregistre) {
  TRapportEssai rapport(5, FCible);
  struct TCas {
    TypeOrientationPage Orientation;
    int32_t LargeurPrincipale, HauteurPrincipale, Largeur, Hauteur;
  };
  // (The bounds of 1098 x 739 and 839 x 889 are larger than the screen of
  // the off-screen platform; the window test checks the first.)
  const TCas cas[] = {{poLandscape, 700, 500, 595, 425},
                      {poLandscape, 600, 700, 510, 595},
                      {poPortrait, 700, 500, 665, 475},
                      {poPortrait, 500, 560, 475, 532}};
  for (const TCas& c : cas) {
    rapport.Options.FOrientation = c.Orientation;
    FPrincipale->SetBounds(0, 0, c.LargeurPrincipale, c.HauteurPrincipale);
    auto fiche = Apercu(rapport);
    EXPECT_EQ(fiche->Width(), c.Largeur);
    EXPECT_EQ(fiche->Height(), c.Hauteur);
    fiche->Hide();
  }
  // Moved, closed: the next opening in the same orientation comes back there.
  rapport.Options.FOrientation = poLandscape;
  FPrincipale->SetBounds(0, 0, 700, 500);
  {
    auto fiche = Apercu(rapport);
    fiche->SetBounds(20, 30, 500, 400);
    fiche->Close();
  }
  EXPECT_NE(ObjRegistre::Registre()->LireUserClef(ObjRegistre::RacineApplication() + u"Windows\\Print",
                                                 u"TFicheApercuImppoLandscape"),
            u"");
  auto fiche = Apercu(rapport);
  EXPECT_EQ(fiche->BoundsRect(), (TRect{20, 30, 520, 430}));
}

TEST_F(ApercuImpression, Action) {
  struct TCas {
    TypeCibleRapport Genre;
    bool Reponse;
    std::vector<std::string> Appels;
    int32_t Resultat;
    bool Ouverte;
  };
  const std::vector<TCas> cas = {
      {impCibleImprimante, true, {"AfficherProgression", "SetRangePage 1 5", "Lancer", "MasquerProgression"}, 1, false},
      {impCiblePDF, true, {"AfficherProgression", "SetRangePage 1 5", "Lancer", "MasquerProgression"}, 1, false},
      {impCibleMail, true, {"AfficherProgression", "LibererApercu", "Lancer", "MasquerProgression"}, 1, false},
      {impCiblePublication, true, {"AfficherProgression", "LibererApercu", "Lancer", "MasquerProgression"}, 1, false},
      {impCibleImprimante, false, {"AfficherProgression", "SetRangePage 1 5", "Lancer", "MasquerProgression"}, 0, true},
  };
  for (const TCas& c : cas) {
    TRapportEssai rapport(5, FCible);
    rapport.ReponseLancer = c.Reponse;
    TFicheApercuImp fiche(nullptr);
    fiche.SetRapport(&rapport);
    fiche.GenreCible = c.Genre;
    int32_t resultat = -1;
    bool ouverte = false;
    const int32_t configurations = FCible.Configurations;
    fiche.OnShow = [&] {
      S::Cliquer(*fiche.BoutonImprimer, 10, 10);
      resultat = fiche.ModalResult();
      ouverte = fiche.Visible();
      if (ouverte) fiche.Close();
    };
    const int32_t reponse = fiche.ShowModal();
    EXPECT_EQ(rapport.Appels, c.Appels) << int(c.Genre);
    EXPECT_EQ(resultat, c.Resultat) << int(c.Genre);
    EXPECT_EQ(ouverte, c.Ouverte) << int(c.Genre);
    EXPECT_EQ(reponse, c.Ouverte ? 2 : 1);
    EXPECT_EQ(FCible.Configurations, configurations + 1);
  }
}

TEST_F(ApercuImpression, ExceptionDeLAction) {
  for (const bool traitee : {true, false}) {
    TRapportEssai rapport(5, FCible);
    rapport.Erreur = std::make_exception_ptr(std::runtime_error("papier"));
    rapport.ExceptionTraitee = traitee;
    auto fiche = Apercu(rapport);
    if (traitee)
      EXPECT_NO_THROW(fiche->BoutonImprimerClick());
    else
      EXPECT_THROW(fiche->BoutonImprimerClick(), std::runtime_error);
    EXPECT_EQ(fiche->ModalResult(), 2);
    EXPECT_EQ(rapport.Appels, (std::vector<std::string>{"AfficherProgression", "SetRangePage 1 5", "Lancer",
                                                        "MasquerProgression", "Traiter papier"}));
  }
}

// The debugging trace frames the image in silver and the page in black.
TEST_F(ApercuImpression, CadresDeLaTrace) {
  TRapportEssai rapport(2, FCible);
  rapport.Options.FDebugTrace = true;
  auto fiche = Apercu(rapport);
  fiche->BoutonZoom100Click();
  TBitmap image;
  S::Capturer(*fiche->Image1, image);
  EXPECT_EQ(image.GetPixel(0, 0), KitEssai::Pixel(0xC0C0C0));
  EXPECT_EQ(image.GetPixel(fiche->LargeurImage() - 1, 40), KitEssai::Pixel(0xC0C0C0));
  EXPECT_EQ(image.GetPixel(fiche->RectPage().Left, fiche->RectPage().Top + 40), KitEssai::Pixel(0));
  EXPECT_EQ(image.GetPixel(fiche->RectPage().Left + 40, fiche->RectPage().Bottom - 1), KitEssai::Pixel(0));
}

// A drawing too large for a bitmap: the zoom goes down by 20 until it fits.
TEST_F(ApercuImpression, DessinTropGrand) {
  TRapportEssai rapport(1, FCible);
  rapport.Multiple = 10;
  auto fiche = Apercu(rapport);
  Saisir(*fiche->EditZoom, u"240");
  EXPECT_EQ(fiche->Zoom(), 80);
  EXPECT_EQ(fiche->EditZoom->Text(), u"80%");
  EXPECT_GT(int64_t(fiche->LargeurImage()) * fiche->HauteurImage(), 50ll * 1024 * 1024);
  EXPECT_LE(int64_t(fiche->LargeurImage()) * fiche->HauteurImage(), 64ll * 1024 * 1024);
  // Too large even at 20: an empty area at 20, and the drawing ends.
  TRapportEssai immense(1, FCible);
  immense.Multiple = 100;
  auto autre = Apercu(immense);
  EXPECT_EQ(autre->Zoom(), 20);
  EXPECT_EQ(autre->LargeurImage(), 0);
}

// A report without pages is not taken: an empty area, nothing to run.
TEST_F(ApercuImpression, RapportSansPage) {
  TRapportEssai rapport(0, FCible);
  auto fiche = Apercu(rapport);
  EXPECT_EQ(fiche->Rapport(), nullptr);
  EXPECT_EQ(rapport.Preparations, 1);
  EXPECT_EQ(fiche->LargeurImage(), 0);
  EXPECT_EQ(fiche->HauteurImage(), 0);
  EXPECT_FALSE(fiche->BoutonImprimer->Enabled());
  EXPECT_FALSE(fiche->BoutonPageSuiv->Enabled());
  EXPECT_EQ(fiche->ListeMiniatures->NombreElements(), 0);
  EXPECT_EQ(fiche->PanelPage->Caption(), u" Page 0 sur 0");
  fiche->BoutonImprimerClick();
  fiche->BoutonPageSuivClick();
  fiche->BoutonZoomPlusClick();
  S::Molette(*fiche->ScrollBox1, -120);
  EXPECT_TRUE(rapport.Appels.empty());
  EXPECT_EQ(rapport.Rendus, 0);
}

// A page the engine refuses: the paper without the page, a journal line.
TEST_F(ApercuImpression, PageRefusee) {
  KitEssai::ProgrammeKit programme;
  TRapportEssai rapport(5, FCible);
  rapport.PageRefusee = 2;
  auto fiche = Apercu(rapport);
  fiche->BoutonZoom100Click();
  fiche->BoutonPageSuivClick();
  EXPECT_EQ(fiche->PageCourante(), 2);
  TBitmap image;
  S::Capturer(*fiche->Image1, image);
  EXPECT_EQ(image.GetPixel(fiche->RectPage().Left + 50, fiche->RectPage().Top + 50), KitEssai::Pixel(0xFFFFFF));
  bool ligne = false;
  for (const TEvenementEssai& e : programme.Journaux.Evenements())
    ligne = ligne || e.Description.find(u"page 2 n'a pu être rendue (page refusée)") != Chaine::npos;
  EXPECT_TRUE(ligne);
  fiche->BoutonPageSuivClick();
  S::Capturer(*fiche->Image1, image);
  EXPECT_EQ(image.GetPixel(fiche->RectPage().Left + 50, fiche->RectPage().Top + 50), KitEssai::Pixel(CouleurPage(3)));
}

class SelectionPages : public ApercuImpression {};

TEST_F(SelectionPages, EtatALAffichage) {
  struct TCas {
    int32_t Nombre, Courante;
    bool Actives;
    int32_t Premiere, Derniere;
  };
  const TCas cas[] = {{1, 1, false, 1, 1}, {0, 0, false, 0, 0}, {5, 3, true, 1, 5}};
  for (const TCas& c : cas) {
    TFicheApercuImpConfiguration fiche(nullptr);
    fiche.Document().NombrePage = c.Nombre;
    fiche.Document().PageCourante = c.Courante;
    fiche.Show();
    EXPECT_EQ(fiche.Caption(), u"Pages à imprimer");
    EXPECT_TRUE(fiche.RadioBoutonToutesLesPages->Checked());
    EXPECT_TRUE(fiche.RadioBoutonToutesLesPages->Enabled());
    EXPECT_EQ(fiche.RadioBoutonPageEnCours->Enabled(), c.Actives);
    EXPECT_EQ(fiche.RadioBoutonPagesChoisies->Enabled(), c.Actives);
    EXPECT_EQ(fiche.EditPremierePageImp->Enabled(), c.Actives);
    EXPECT_EQ(fiche.EditDernierePageImp->Enabled(), c.Actives);
    EXPECT_EQ(fiche.LabelA->Enabled(), c.Actives);
    EXPECT_EQ(fiche.Document().PremierePage, c.Premiere);
    EXPECT_EQ(fiche.Document().DernierePage, c.Derniere);
    EXPECT_EQ(fiche.EditPremierePageImp->Text(), IntToStr(c.Premiere));
    EXPECT_EQ(fiche.RadioBoutonPageEnCours->Caption(), u"Page en cours (n°" + IntToStr(c.Courante) + u")");
    EXPECT_EQ(fiche.RadioBoutonToutesLesPages->Caption(), u"Toutes");
    EXPECT_EQ(fiche.RadioBoutonPagesChoisies->Caption(), u"Pages de");
    EXPECT_EQ(fiche.EditNombreCopies->Text(), u"1");
    fiche.Hide();
  }
}

TEST_F(SelectionPages, SaisiesDesPagesEtDesCopies) {
  TFicheApercuImpConfiguration fiche(nullptr);
  fiche.Document().NombrePage = 5;
  fiche.Document().PageCourante = 3;
  fiche.Show();
  fiche.RadioBoutonPageEnCours->SetChecked(true);
  EXPECT_EQ(fiche.Document().PremierePage, 3);
  EXPECT_EQ(fiche.Document().DernierePage, 3);
  fiche.RadioBoutonToutesLesPages->SetChecked(true);
  // A first page outside 1 to the last restores the edit; then one taken.
  for (const Chaine texte : {u"0", u"6", u"x"}) {
    fiche.EditPremierePageImp->SetText(texte);
    fiche.EditPremierePageImpExit();
    EXPECT_EQ(fiche.EditPremierePageImp->Text(), u"1") << VersUtf8(texte);
    EXPECT_EQ(fiche.Document().PremierePage, 1);
  }
  fiche.EditPremierePageImp->SetText(u"2");
  fiche.EditPremierePageImpExit();
  EXPECT_EQ(fiche.Document().PremierePage, 2);
  fiche.EditDernierePageImp->SetText(u"1");
  fiche.EditDernierePageImpExit();
  EXPECT_EQ(fiche.EditDernierePageImp->Text(), u"5");
  fiche.EditDernierePageImp->SetText(u"4");
  fiche.EditDernierePageImpExit();
  EXPECT_EQ(fiche.Document().DernierePage, 4);
  for (const Chaine texte : {u"", u"0"}) {
    fiche.EditNombreCopies->SetText(texte);
    EXPECT_EQ(fiche.EditNombreCopies->Text(), u"1");
    EXPECT_EQ(fiche.Document().NombreCopie, 1);
  }
  fiche.EditNombreCopies->SetText(u"3");
  EXPECT_EQ(fiche.Document().NombreCopie, 3);
}

// Pages 2 to 4 chosen in the selection, then the action: the report gets
// them, and the printer its copies.
TEST_F(SelectionPages, LesPagesChoisiesVontAuRapport) {
  FCible.GenreCible = impCibleImprimante;
  TRapportEssai rapport(5, FCible);
  auto fiche = Apercu(rapport);
  fiche->BoutonPageSuivClick();
  TFicheApercuImp::AvantSelectionPages = [](TFicheApercuImpConfiguration& ASelection) {
    ASelection.OnShow = [&ASelection] {
      EXPECT_EQ(ASelection.RadioBoutonPageEnCours->Caption(), u"Page en cours (n°2)");
      ASelection.EditPremierePageImp->SetText(u"2");
      ASelection.EditPremierePageImpExit();
      ASelection.EditDernierePageImp->SetText(u"4");
      ASelection.EditDernierePageImpExit();
      ASelection.RadioBoutonPagesChoisies->SetChecked(true);
      ASelection.EditNombreCopies->SetText(u"2");
      S::Cliquer(*ASelection.BoutonFermer, 10, 10);
    };
  };
  const int32_t configurations = FCible.Configurations;
  fiche->BoutonOutilImpressionClick();
  EXPECT_EQ(fiche->PremierePageImp(), 2);
  EXPECT_EQ(fiche->DernierePageImp(), 4);
  EXPECT_EQ(FCible.Imprimante.FNbCopies, 2);
  EXPECT_EQ(FCible.Configurations, configurations + 1);
  fiche->BoutonImprimerClick();
  EXPECT_EQ(rapport.Appels[1], "SetRangePage 2 4");
}

}  // namespace FicheImpApercuTest
