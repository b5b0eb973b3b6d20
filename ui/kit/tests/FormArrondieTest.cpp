#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/BoucleMessages.h"
#include "ui/kit/EditionEnPlace.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/QeLStringList.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/tests/KitEssai.h"

namespace FormArrondieTest {

namespace S = SimulationSaisie;

class FormeArrondie : public KitEssai::TEssaiFenetres {
 protected:
  // A window point of the form from a client one.
  static TPoint Fenetre(const TMKCustomFormArrondie& AFiche, int32_t AX, int32_t AY) {
    const int32_t bande = AFiche.AvecTitre() ? AFiche.BarreDeTitre()->Height() + 4 : 0;
    return {AX + AFiche.BorderWidth(), AY + AFiche.BorderWidth() + bande};
  }
};

TEST_F(FormeArrondie, UneFicheNeuve) {
  TMKSkinFormArrondie fiche(nullptr);
  EXPECT_EQ(fiche.Width(), 424);
  EXPECT_EQ(fiche.Height(), 211);
  EXPECT_EQ(fiche.BorderWidth(), 4);
  EXPECT_TRUE(fiche.AvecTitre());
  EXPECT_FALSE(fiche.Resizeable);
  EXPECT_TRUE(fiche.KeyPreview);
  EXPECT_EQ(fiche.Color(), 0xF2F2F2);
  EXPECT_EQ(fiche.GetRayonCourbure(), 8);
  EXPECT_EQ(fiche.GetCoinsArrondis(), cCoinsArrondisDefaut);
  EXPECT_FALSE(fiche.GetParentRayonCourbure());
  EXPECT_FALSE(fiche.GetParentCoinsArrondis());
  EXPECT_TRUE(fiche.GetBordure());
  EXPECT_EQ(fiche.GetLargeurBordure(), 2);
  EXPECT_EQ(fiche.GetCouleurBordure().CouleurActive(), 0x737373);
  EXPECT_EQ(fiche.GetCouleurBordure().CouleurInactive(), 0xB3B3B3);
  TMKCustomPanelTitre* bande = fiche.BarreDeTitre();
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(bande->Name, u"_BarreDeTitre");
  EXPECT_EQ(bande->Parent(), &fiche);
  EXPECT_TRUE(bande->BoutonFermer());
  EXPECT_FALSE(bande->BoutonAide());
  EXPECT_FALSE(bande->BoutonMaximiser());
  EXPECT_FALSE(bande->BoutonConfiguration());
  EXPECT_TRUE(bande->VertAutoSize());
  EXPECT_EQ(bande->Color(), 0x737373);
  EXPECT_EQ(bande->Font().Size, 9);
  EXPECT_TRUE(bande->Font().Style.Contient(fsBold));
  EXPECT_EQ(bande->Font().Color, 0xFFFFFF);
  // The band lies between the frame and the client area.
  EXPECT_EQ(fiche.ClientWidth(), 424 - 8);
  EXPECT_EQ(fiche.ClientHeight(), 211 - 8 - bande->Height() - 4);
  EXPECT_EQ(fiche.RectTitre(), (TRect{0, -bande->Height() - 4, 416, -4}));
  // Its clipping: the form's corners, the top-left one square.
  const TRegion& region = fiche.RegionTitre();
  EXPECT_TRUE(region.Contient(4, 4));
  EXPECT_FALSE(region.Contient(4 + bande->Width() - 1, 4));
  EXPECT_FALSE(region.Contient(4, 4 + bande->Height() - 1));
}

TEST_F(FormeArrondie, LargeurDuBordEtClientAvecOuSansTitre) {
  TMKCustomFormArrondie fiche(nullptr);
  for (const auto& [ecrite, lue] : std::vector<std::pair<int32_t, int32_t>>{{1, 4}, {10, 10}, {0, 4}, {4, 4}}) {
    fiche.SetBorderWidth(ecrite);
    EXPECT_EQ(fiche.BorderWidth(), lue) << ecrite;
  }
  fiche.SetBorderWidth(4);
  const int32_t client = fiche.ClientHeight();
  const int32_t hauteur = fiche.Height();
  const int32_t bande = fiche.BarreDeTitre()->Height() + 4;
  fiche.SetAvecTitre(false);
  EXPECT_EQ(fiche.ClientHeight(), client);
  EXPECT_EQ(fiche.Height(), hauteur - bande);
  EXPECT_FALSE(fiche.BarreDeTitre()->Visible());
  fiche.SetAvecTitre(true);
  EXPECT_EQ(fiche.ClientHeight(), client);
  EXPECT_EQ(fiche.Height(), hauteur);
  // The client size written gives the window's.
  fiche.SetClientHeight(100);
  fiche.SetClientWidth(300);
  EXPECT_EQ(fiche.Height(), 100 + 8 + bande);
  EXPECT_EQ(fiche.Width(), 308);
}

TEST_F(FormeArrondie, CodesDuCadre) {
  TMKSkinFormArrondie fiche(nullptr);
  fiche.SetMaximiser(true);
  const TRect titre = fiche.RectTitre();
  TMKFlatBoutonImage* fermer = fiche.BarreDeTitre()->BoutonFermerControle();
  ASSERT_TRUE(fermer->Visible());
  const int32_t milieu = fiche.ClientHeight() / 2;
  struct TCas {
    int32_t X, Y, Code;
  };
  const std::vector<TCas> sansRedimension = {
      {titre.Left + 20, titre.Top + 5, cCodeTitre},
      {titre.Left + fermer->Left() + 2, titre.Top + fermer->Top() + 2, cCodeBoutonTitre},
      {100, milieu, cCodeClient},
      {fiche.Width() - 7, milieu, cCodeClient},
      {fiche.Width() - 3, milieu, cCodeHorsFenetre},
      {fiche.ClientWidth() - 1, milieu, cCodeClient},
  };
  for (const TCas& c : sansRedimension) EXPECT_EQ(fiche.CodeZone(c.X, c.Y), c.Code) << c.X << "," << c.Y;
  fiche.Resizeable = true;
  const std::vector<TCas> avecRedimension = {
      // The right edge: 7 pixels from the form's width, not 8.
      {fiche.Width() - 7, milieu, cCodeBordDroit},
      {fiche.Width() - 8, milieu, cCodeClient},
      {fiche.Width() + 7, milieu, cCodeBordDroit},
      {3, milieu, cCodeBordGauche},
      {8, milieu, cCodeClient},
      {100, fiche.ClientHeight() - 1, cCodeClient},
      {100, fiche.Height() - fiche.BarreDeTitre()->Height() - 4 - 7, cCodeBordBas},
      {100, -fiche.BarreDeTitre()->Height() - 8 + 7, cCodeBordHaut},
      {fiche.RectPoignee().Left, fiche.RectPoignee().Top, cCodeCoinBasDroit},
      // The band's codes give way to the edges'.
      {2, titre.Top + 5, cCodeBordGauche},
      {titre.Left + 20, titre.Top + 5, cCodeTitre},
  };
  for (const TCas& c : avecRedimension) EXPECT_EQ(fiche.CodeZone(c.X, c.Y), c.Code) << c.X << "," << c.Y;
}

TEST_F(FormeArrondie, ContourEtDesactivation) {
  TMKSkinFormArrondie fiche(nullptr);
  fiche.Show();
  S::TraiterEvenements();
  const int32_t y = fiche.Height() / 2;
  EXPECT_EQ(S::Pixel(fiche, 0, y), 0x737373);
  EXPECT_EQ(S::Pixel(fiche, 1, y), 0x737373);
  EXPECT_EQ(S::Pixel(fiche, 2, y), 0xF2F2F2);
  EXPECT_EQ(S::Pixel(fiche, fiche.Width() - 1, y), 0x737373);
  EXPECT_EQ(S::Pixel(fiche, fiche.Width() / 2, fiche.Height() - 1), 0x737373);
  // The square top-left corner is outlined; the region leaves the others out.
  EXPECT_EQ(S::Pixel(fiche, 0, 0), 0x737373);
  const TRegion& region = fiche.Arrondi().RegionContour();
  EXPECT_TRUE(region.Contient(0, 0));
  EXPECT_FALSE(region.Contient(fiche.Width() - 1, 0));
  EXPECT_FALSE(region.Contient(0, fiche.Height() - 1));
  EXPECT_FALSE(region.Contient(fiche.Width() - 1, fiche.Height() - 1));
  // The band shows inside the frame.
  EXPECT_EQ(S::Pixel(fiche, 10, 8), 0x737373);
  fiche.SetEnabled(false);
  EXPECT_EQ(S::Pixel(fiche, 0, y), 0xB3B3B3);
  fiche.SetEnabled(true);
  EXPECT_EQ(S::Pixel(fiche, 0, y), 0x737373);
}

TEST_F(FormeArrondie, SousUneFenetreModaleLeContourEstInactif) {
  TMKSkinFormArrondie fiche(nullptr);
  fiche.Show();
  const int32_t y = fiche.Height() / 2;
  TMKSkinFormArrondie modale(nullptr);
  TColor pendant = 0;
  TColor propre = 0;
  PosterSurThreadPrincipal([&] {
    pendant = S::Pixel(fiche, 0, y);
    propre = S::Pixel(modale, 0, y);
    modale.Close();
  });
  modale.ShowModal();
  EXPECT_EQ(pendant, 0xB3B3B3);
  EXPECT_EQ(propre, 0x737373);
  EXPECT_EQ(S::Pixel(fiche, 0, y), 0x737373);
}

// A panel whose caption is edited in place over its whole client area.
class TPanelEditable : public TMKSkinPanel, public IControleFacadeEdition {
 public:
  using TMKSkinPanel::TMKSkinPanel;
  TRect GetRectEdition() override { return ClientRect(); }
};

// Escape typed in an edit that runs inside a rounded form cancels the edit
// and leaves the form open; the next Escape, which nothing else takes,
// closes it.
TEST_F(FormeArrondie, EchapAnnuleLaSaisieEnCoursSansFermerLaFiche) {
  struct TCas {
    const char* Nom;
    // Starts the input on the form, types Escape into it, and answers true
    // when the input was cancelled.
    std::function<bool(TMKSkinFormArrondie&)> Annuler;
  };
  const std::vector<TCas> cas = {
      {"édition en place",
       [](TMKSkinFormArrondie& AFiche) {
         auto* hote = new TPanelEditable(&AFiche);
         hote->SetParent(&AFiche);
         hote->SetBounds(10, 10, 120, 24);
         hote->SetCaption(u"80");
         EditionEnPlace::Editer(*hote, *hote, 5);
         TMKbsSkinEdit* edition = EditionEnPlace::EditionEnCours(*hote);
         if (edition == nullptr) return false;
         edition->SetText(u"9090");
         S::ToucheClavier(AFiche, kToucheEchap);
         S::TraiterEvenements();
         return EditionEnPlace::EditionEnCours(*hote) == nullptr && hote->Caption() == u"80";
       }},
      {"saisie dans une cellule de la grille",
       [](TMKSkinFormArrondie& AFiche) {
         auto* grille = new TQeLStringList(&AFiche);
         grille->SetParent(&AFiche);
         grille->SetBounds(0, 0, 300, 150);
         grille->DeclarerColonne(u"col", 120, u"Titre", {}, [](int32_t, int32_t) { return Chaine(u"a"); });
         grille->SetFixedRows(1);
         grille->SetRowCount(3);
         S::TraiterEvenements();
         PosterSurThreadPrincipal([&AFiche] {
           S::ToucheClavier(AFiche, 'X', {}, u"x");
           S::ToucheClavier(AFiche, kToucheEchap);
         });
         Chaine texte;
         return grille->SaisieEnPlace(0, 1, 0, u"a", texte) == TQeLFinSaisie::qfsAnnulee &&
                grille->EditeurEnPlace() == nullptr;
       }},
      {"liste déroulée d'une combo",
       [](TMKSkinFormArrondie& AFiche) {
         auto* combo = new TMKbsSkinComboBox(&AFiche);
         combo->SetParent(&AFiche);
         combo->SetBounds(10, 10, 150, 22);
         combo->SetItems({u"Par défaut", u"Forcer actif", u"Forcer inactif"});
         combo->SetItemIndex(1);
         combo->SetFocus();
         S::ToucheClavier(AFiche, kToucheBas, TShiftState{ssAlt});
         if (!S::FenetreSurgissante()) return false;
         S::ToucheClavier(AFiche, kToucheEchap);
         return !S::FenetreSurgissante() && combo->ItemIndex() == 1;
       }},
  };
  for (const TCas& c : cas) {
    TMKSkinFormArrondie fiche(nullptr);
    fiche.SetBounds(0, 0, 400, 250);
    int32_t fermetures = 0;
    fiche.OnClose = [&fermetures] { ++fermetures; };
    fiche.Show();
    S::TraiterEvenements();
    EXPECT_TRUE(c.Annuler(fiche)) << c.Nom;
    EXPECT_TRUE(fiche.Visible()) << c.Nom;
    EXPECT_EQ(fermetures, 0) << c.Nom;
    // Nothing takes the next one: the form's rule closes the form.
    S::ToucheClavier(fiche, kToucheEchap);
    EXPECT_FALSE(fiche.Visible()) << c.Nom;
    EXPECT_EQ(fermetures, 1) << c.Nom;
  }
}

TEST_F(FormeArrondie, EchapFermeEtLeBoutonFermerAussi) {
  TMKSkinFormArrondie fiche(nullptr);
  std::vector<std::string> trace;
  fiche.OnClose = [&] { trace.push_back("fermée"); };
  fiche.OnBoutonFermerTitreClick = [&] { trace.push_back("bouton"); };
  fiche.Show();
  S::Touche(fiche, kToucheEchap);
  EXPECT_FALSE(fiche.Visible());
  EXPECT_EQ(trace, (std::vector<std::string>{"fermée"}));
  // A click on the band's close button, through the window's frame.
  fiche.Show();
  TMKFlatBoutonImage* fermer = fiche.BarreDeTitre()->BoutonFermerControle();
  const TRect titre = fiche.RectTitre();
  const TPoint p = Fenetre(fiche, titre.Left + fermer->Left() + 3, titre.Top + fermer->Top() + 3);
  S::Deplacer(fiche, p.X, p.Y);
  EXPECT_TRUE(fermer->Survole());
  S::Cliquer(fiche, p.X, p.Y);
  EXPECT_FALSE(fiche.Visible());
  EXPECT_EQ(trace, (std::vector<std::string>{"fermée", "bouton", "fermée"}));
}

TEST_F(FormeArrondie, LaBandeDeplaceLaFenetreEtLeDoubleClicMaximise) {
  TMKSkinFormArrondie fiche(nullptr);
  fiche.Position = TPosition::poDesigned;
  fiche.SetBounds(100, 100, 424, 211);
  int32_t maximisations = 0;
  fiche.OnBoutonMaximiserTitreClick = [&] { ++maximisations; };
  fiche.Show();
  S::TraiterEvenements();
  const TPoint p = Fenetre(fiche, fiche.RectTitre().Left + 30, fiche.RectTitre().Top + 5);
  // Without a window manager to move it, the form follows the mouse itself.
  S::Presser(fiche, mbLeft, p.X, p.Y);
  S::Deplacer(fiche, p.X + 30, p.Y + 20, {ssLeft});
  S::Relacher(fiche, mbLeft, p.X + 30, p.Y + 20);
  EXPECT_EQ(fiche.Left(), 130);
  EXPECT_EQ(fiche.Top(), 120);
  EXPECT_FALSE(fiche.DblClickTitreMaximiser());
  S::DoubleCliquer(fiche, p.X, p.Y);
  EXPECT_EQ(maximisations, 0);
  fiche.SetDblClickTitreMaximiser(true);
  EXPECT_TRUE(fiche.DblClickTitreMaximiser());
  fiche.SetMaximiser(true);
  S::DoubleCliquer(fiche, p.X, p.Y);
  EXPECT_EQ(maximisations, 1);
  EXPECT_TRUE(fiche.BarreDeTitre()->EstAffichageMaximise());
  EXPECT_TRUE(fiche.BarreDeTitre()->BoutonRestaurerControle()->Visible());
  EXPECT_FALSE(fiche.BarreDeTitre()->BoutonMaximiserControle()->Visible());
}

TEST_F(FormeArrondie, RedimensionnementParLesBords) {
  TMKSkinFormArrondie fiche(nullptr);
  fiche.Position = TPosition::poDesigned;
  fiche.SetBounds(50, 50, 424, 211);
  fiche.Show();
  S::TraiterEvenements();
  const int32_t y = fiche.Height() / 2;
  // Not resizeable: the edge is the client's.
  S::Presser(fiche, mbLeft, fiche.Width() - 2, y);
  S::Deplacer(fiche, fiche.Width() + 40, y, {ssLeft});
  S::Relacher(fiche, mbLeft, fiche.Width() + 40, y);
  EXPECT_EQ(fiche.Width(), 424);
  fiche.Resizeable = true;
  S::Presser(fiche, mbLeft, fiche.Width() - 2, y);
  S::Deplacer(fiche, fiche.Width() + 38, y, {ssLeft});
  S::Relacher(fiche, mbLeft, 462, y);
  EXPECT_EQ(fiche.Width(), 464);
  EXPECT_EQ(fiche.Height(), 211);
  // The grip, at the bottom-right corner, resizes both ways.
  const TPoint coin{fiche.Width() - 2, fiche.Height() - 2};
  ASSERT_EQ(fiche.CodeZone(coin.X - 4, coin.Y - 4 - fiche.BarreDeTitre()->Height() - 4), cCodeCoinBasDroit);
  S::Presser(fiche, mbLeft, coin.X, coin.Y);
  S::Deplacer(fiche, coin.X + 20, coin.Y + 10, {ssLeft});
  S::Relacher(fiche, mbLeft, coin.X + 20, coin.Y + 10);
  EXPECT_EQ(fiche.Width(), 484);
  EXPECT_EQ(fiche.Height(), 221);
  // Never below the minimum size.
  S::Presser(fiche, mbLeft, fiche.Width() - 2, y);
  S::Deplacer(fiche, -500, y, {ssLeft});
  S::Relacher(fiche, mbLeft, -500, y);
  EXPECT_EQ(fiche.Width(), 100);
}

TEST_F(FormeArrondie, UneFicheTropGrandePourLaZoneDeTravailEstReduite) {
  TMKCustomFormArrondie fiche(nullptr);
  fiche.SetBounds(0, 0, 1200, 500);
  auto* panneau = new TWinControl(&fiche);
  panneau->SetParent(&fiche);
  panneau->SetBounds(100, 50, 200, 100);
  const int32_t client = fiche.ClientWidth();
  fiche.AjusterALaZoneDeTravail({0, 0, 1000, 1000});
  EXPECT_TRUE(fiche.Scaled());
  EXPECT_EQ(fiche.Echelle(), 83);
  EXPECT_EQ(fiche.ClientWidth(), client * 83 / 100);
  EXPECT_EQ(panneau->BoundsRect(), (TRect{83, 41, 83 + 166, 41 + 83}));
  // A form that fits is left alone.
  fiche.AjusterALaZoneDeTravail({0, 0, 1000, 1000});
  EXPECT_EQ(fiche.Echelle(), 83);
}

TEST_F(FormeArrondie, LaLegendeVaDansLaBande) {
  TMKSkinFormArrondie fiche(nullptr);
  fiche.SetCaption(u"Essai");
  EXPECT_EQ(fiche.BarreDeTitre()->Caption(), u"Essai");
  EXPECT_EQ(fiche.Caption(), u"Essai");
  // Band buttons by name.
  fiche.AjouterBoutonTitre(-1, u"b1");
  fiche.AjouterBoutonTitre(0, u"b0");
  TMKCustomPanelTitre& bande = *fiche.BarreDeTitre();
  EXPECT_EQ(bande.NombreBoutonsAjoutes(), 2);
  ASSERT_NE(bande.Bouton(u"b0"), nullptr);
  // Position 0 sits next to the band's own buttons, further ones leftwards.
  EXPECT_GT(bande.Bouton(u"b0")->Left(), bande.Bouton(u"b1")->Left());
  fiche.SupprimerBoutonTitre(u"b0");
  fiche.SupprimerBoutonTitre(u"inconnu");
  EXPECT_EQ(bande.Bouton(u"b0"), nullptr);
  EXPECT_EQ(bande.NombreBoutonsAjoutes(), 1);
}

TEST_F(FormeArrondie, LeGestionnaireDeSkinsLaCreeEtLHabille) {
  IPtr<TGestionSkinServeurHttp> skins(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", nullptr));
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  skins->SetJeuCouleurs(0, fraise);
  TComponent proprietaire(nullptr);
  TCustomForm* creee = skins->CreerFiche(&TMKSkinFormArrondie::Creer, &proprietaire, 0);
  auto* fiche = dynamic_cast<TMKSkinFormArrondie*>(creee);
  ASSERT_NE(fiche, nullptr);
  std::vector<TMKbsSkinData*> apres;
  fiche->OnPostInitSkinData = [&](TMKbsSkinData* ASkinData) { apres.push_back(ASkinData); };
  // The same skin data again changes nothing; another one dresses it.
  skins->AppliquerSkin(fiche, 0);
  skins->AppliquerSkin(fiche, 1);
  skins->AppliquerSkin(fiche, 0);
  EXPECT_EQ(fiche->GetMKSkinData(), skins->GetSkinData(0));
  EXPECT_EQ(fiche->Color(), fraise.CouleurLight);
  EXPECT_EQ(fiche->GetCouleurBordure().CouleurActive(), fraise.CouleurFoncee);
  EXPECT_EQ(fiche->GetCouleurBordure().CouleurInactive(), 0xB3B3B3);
  EXPECT_EQ(apres, (std::vector<TMKbsSkinData*>{skins->GetSkinData(1), skins->GetSkinData(0)}));
}

// A program folder of its own: no picture of the kit in its resources.
// What an earlier test of the run reported is forgotten, so that this
// one sees the report whatever the order of the tests.
class FormeSansImages : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    TTraitementImage::OublierImagesSignalees();
  }
  int Journalise(const Chaine& ACle) const {
    int fois = 0;
    for (const TEvenementEssai& e : Programme.Journaux.Evenements())
      if (e.Description.find(ACle) != Chaine::npos) ++fois;
    return fois;
  }
  KitEssai::ProgrammeKit Programme;
};

TEST_F(FormeSansImages, UneImageAbsenteDonneLImageVideSansEmpecherLaFiche) {
  {
    TMKSkinFormArrondie fiche(nullptr);
    const TGraphic* croix = fiche.BarreDeTitre()->BoutonFermerControle()->Picture();
    ASSERT_NE(croix, nullptr);
    EXPECT_EQ(croix->Width(), 2);
    EXPECT_EQ(croix->Height(), 2);
    EXPECT_EQ(Journalise(u"CroixPourFermetureFenetre"), 1);
    fiche.Show();
    EXPECT_TRUE(fiche.Visible());
    // Reported once in a run: a second form missing it says nothing more.
    TMKSkinFormArrondie autre(nullptr);
    EXPECT_EQ(autre.BarreDeTitre()->BoutonFermerControle()->Picture()->Width(), 2);
    EXPECT_EQ(Journalise(u"CroixPourFermetureFenetre"), 1);
  }
  // The resource's picture when there is one.
  Programme.Bitmap("CroixPourFermetureFenetre", KitEssai::Rangee({0xFFFFFF, 0xFF00FF, 0xFFFFFF}));
  TMKSkinFormArrondie fiche(nullptr);
  EXPECT_EQ(fiche.BarreDeTitre()->BoutonFermerControle()->Picture()->Width(), 3);
}

}  // namespace FormArrondieTest
