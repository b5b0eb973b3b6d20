#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/GroupBoxCheckBox.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/tests/KitEssai.h"

namespace GroupBoxTest {

using KitEssai::TEssaiFenetres;
namespace S = SimulationSaisie;

class GroupBox : public TEssaiFenetres {
 protected:
  void SetUp() override {
    TEssaiFenetres::SetUp();
    Fiche = new TCustomForm(&Fenetrage::FichesApplication());
    Fiche->SetBounds(0, 0, 400, 300);
    Fiche->SetColor(0xFFFFFF);
  }
  template <class T>
  T* Creer() {
    auto* boite = new T(Fiche);
    boite->SetBounds(10, 10, 200, 120);
    boite->SetParent(Fiche);
    return boite;
  }
  // The window's pixel at the middle of the title check box's box.
  static TPoint CentreCase(TMKCustomCheckBoxGroupBox& ABoite) {
    const TPoint origine = ABoite.OrigineClient();
    const TRect r = ABoite.RectCheckBox();
    const int32_t y0 = (HauteurTexte(ABoite.CheckBox().Font(), u"W") + 6 - 11) / 2;
    return {origine.X + r.Left + 6, origine.Y + r.Top + y0 + 5};
  }
  // A point on the title check box's caption, in the window's pixels.
  static TPoint SurTexte(TMKCustomCheckBoxGroupBox& ABoite) {
    const TPoint origine = ABoite.OrigineClient();
    const TRect r = ABoite.RectCheckBox();
    return {origine.X + r.Left + 20, origine.Y + r.Top + r.Height() / 2};
  }
  TCustomForm* Fiche = nullptr;
};

TEST_F(GroupBox, LaZoneClienteEstDansLeCadreSousLeTitre) {
  auto* boite = Creer<TMKCustomGroupBox>();
  const int32_t t = HauteurTexte(boite->Font(), u"W");
  struct TCas {
    int32_t Bordure;
    bool Contour;
  };
  for (const TCas c : {TCas{0, true}, TCas{3, true}, TCas{2, false}}) {
    boite->SetBorderWidth(c.Bordure);
    boite->Arrondi().SetBordure(c.Contour);
    const int32_t cadre = (c.Contour ? 1 : 0) + c.Bordure;
    EXPECT_EQ(boite->OrigineClient(), (TPoint{cadre, cadre + t})) << c.Bordure;
    EXPECT_EQ(boite->ClientRect(), (TRect{0, 0, 200 - 2 * cadre, 120 - 2 * cadre - t})) << c.Bordure;
  }
  // The controls go in the client area, their positions from its corner.
  auto* enfant = new TWinControl(Fiche);
  enfant->SetAlign(TAlign::alClient);
  enfant->SetParent(boite);
  Fiche->Show();
  EXPECT_EQ(enfant->BoundsRect(), boite->ClientRect());
  const TPoint origine = boite->OrigineClient();
  EXPECT_EQ(enfant->ClientToScreen({0, 0}), boite->ClientToScreen(origine));
  boite->SetBounds(10, 10, 250, 150);
  EXPECT_EQ(enfant->BoundsRect(), boite->ClientRect());
  EXPECT_EQ(enfant->Width(), 250 - 2 * 2);
}

TEST_F(GroupBox, ContourArrondiEtActivationParLeFocus) {
  auto* boite = Creer<TMKSkinGroupBox>();
  auto* dedans = new TWinControl(Fiche);
  dedans->SetBounds(5, 5, 50, 20);
  dedans->SetTabStop(true);
  dedans->SetParent(boite);
  auto* dehors = new TWinControl(Fiche);
  dehors->SetBounds(250, 10, 50, 20);
  dehors->SetTabStop(true);
  dehors->SetParent(Fiche);
  std::vector<bool> activations;
  boite->SurActivation = [&](bool AActive) { activations.push_back(AActive); };
  Fiche->Show();
  // The outline, square at the top left, rounded elsewhere.
  EXPECT_EQ(S::Pixel(*boite, 0, 0), 0xB3B3B3);
  EXPECT_EQ(S::Pixel(*boite, 199, 60), 0xB3B3B3);
  EXPECT_EQ(S::Pixel(*Fiche, 10 + 199, 10 + 119), 0xFFFFFF);
  // Not followed until asked.
  dedans->SetFocus();
  S::TraiterEvenements();
  EXPECT_TRUE(activations.empty());
  boite->SetGestionActivation(true);
  dehors->SetFocus();
  S::TraiterEvenements();
  dedans->SetFocus();
  S::TraiterEvenements();
  EXPECT_TRUE(boite->Active());
  EXPECT_EQ(activations, (std::vector<bool>{true, false, true}));
  // The skin's colours.
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  boite->SetMKSkinData(&skin);
  EXPECT_EQ(boite->Color(), skin.SkinJeuxCouleurs().CouleurLight);
  EXPECT_EQ(S::Pixel(*boite, 199, 60), skin.SkinJeuxCouleurs().CouleurMoyen1);
  EXPECT_EQ(S::Pixel(*boite, 100, 60), skin.SkinJeuxCouleurs().CouleurLight);
}

TEST_F(GroupBox, LaCaseDuTitreEstPlaceeAuDessusDeLaZoneCliente) {
  auto* boite = Creer<TMKCustomCheckBoxGroupBox>();
  Fiche->Show();
  const int32_t t = HauteurTexte(boite->Font(), u"W");
  TMKCustomCheckBox& caseTitre = boite->CheckBox();
  for (const int32_t bordure : {0, 4}) {
    boite->SetBorderWidth(bordure);
    // A check box higher than the "W": the client area starts lower by the
    // difference.
    caseTitre.SetAutoSize(true);
    S::TraiterEvenements();
    const int32_t c = caseTitre.Height();
    ASSERT_GT(c, t);
    EXPECT_EQ(boite->RectCheckBox().Top, -bordure - c) << bordure;
    EXPECT_EQ(boite->RectCheckBox().Left, -1 - bordure) << bordure;
    EXPECT_EQ(boite->OrigineClient().Y, 1 + bordure + t + (c - t)) << bordure;
    // Lower than the "W": placed by the "W", the client area where the
    // base has it.
    caseTitre.SetAutoSize(false);
    caseTitre.SetHeight(t - 3);
    S::TraiterEvenements();
    EXPECT_EQ(boite->RectCheckBox().Top, -bordure - t) << bordure;
    EXPECT_EQ(boite->OrigineClient().Y, 1 + bordure + t) << bordure;
  }
}

TEST_F(GroupBox, LeTitreEstUneCaseACocher) {
  auto* boite = Creer<TMKSkinCheckBoxGroupBox>();
  boite->SetCaption(u"Interdire la connexion via des proxys publics");
  int32_t clicsCase = 0;
  int32_t clicsBoite = 0;
  boite->SetOnCBClick([&] { ++clicsCase; });
  boite->OnClick = [&] { ++clicsBoite; };
  boite->OnDblClick = [&] { ++clicsBoite; };
  Fiche->Show();
  // The group box keeps no text of its own.
  EXPECT_EQ(boite->TControl::Caption(), u"");
  EXPECT_EQ(boite->CheckBox().Caption(), u"Interdire la connexion via des proxys publics");
  EXPECT_FALSE(boite->CheckBox().TabStop());
  // Given to the group box as a control, the text goes to the check box.
  static_cast<TControl*>(boite)->SetCaption(u"Autre");
  EXPECT_EQ(boite->TControl::Caption(), u"");
  EXPECT_EQ(boite->Caption(), u"Autre");
  boite->SetCaption(u"Interdire la connexion via des proxys publics");
  EXPECT_EQ(boite->CheckBox().Width(),
            LargeurTexte(boite->Font(), u"Interdire la connexion via des proxys publics") + 23);
  const TPoint texte = SurTexte(*boite);
  ASSERT_TRUE(boite->SurCheckBox(texte.X, texte.Y));
  EXPECT_FALSE(boite->SurCheckBox(100, 80));
  S::Cliquer(*boite, texte.X, texte.Y);
  EXPECT_TRUE(boite->CBChecked());
  EXPECT_EQ(clicsCase, 1);
  S::DoubleCliquer(*boite, texte.X, texte.Y);
  EXPECT_TRUE(boite->CBChecked());
  EXPECT_EQ(clicsCase, 3);
  // A click in the client area is the group box's, not the check box's.
  S::Cliquer(*boite, 100, 80);
  EXPECT_EQ(clicsCase, 3);
  EXPECT_EQ(clicsBoite, 1);
  // A press on the check box released away from it is no click, and
  // leaves it raised.
  S::Presser(*boite, mbLeft, texte.X, texte.Y);
  EXPECT_TRUE(boite->CheckBox().Enfonce());
  S::Relacher(*boite, mbLeft, 100, 80);
  EXPECT_FALSE(boite->CheckBox().Enfonce());
  EXPECT_EQ(clicsCase, 3);
  EXPECT_EQ(clicsBoite, 1);
}

TEST_F(GroupBox, LeCodeCocheLeTitreQuiSeRedessine) {
  auto* boite = Creer<TMKCustomCheckBoxGroupBox>();
  boite->SetCaption(u"Suspendre la connexion des adresses IP suspectes ");
  boite->CheckBox().SetCouleurCoche(0x0000FF);
  int32_t clicsCase = 0;
  int32_t clicsBoite = 0;
  boite->SetOnCBClick([&] { ++clicsCase; });
  boite->OnClick = [&] { ++clicsBoite; };
  Fiche->Show();
  const TPoint centre = CentreCase(*boite);
  EXPECT_EQ(S::Pixel(*boite, centre.X, centre.Y), 0xFFFFFF);
  boite->SetCBChecked(true);
  // Reported as a click of the check box (as the kit's check boxes do), never
  // of the group box.
  EXPECT_EQ(clicsCase, 1);
  EXPECT_EQ(clicsBoite, 0);
  EXPECT_EQ(S::Pixel(*boite, centre.X, centre.Y), 0x0000FF);
  boite->SetCBAllowGrayed(true);
  boite->SetCBState(cbGrayed);
  EXPECT_EQ(boite->CBState(), cbGrayed);
  EXPECT_EQ(S::Pixel(*boite, centre.X, centre.Y), boite->CheckBox().CouleurDesactive());
  // The check box's colours are the title's.
  boite->SetCBState(cbChecked);
  boite->CheckBox().SetCouleurCoche(0x00FF00);
  EXPECT_EQ(S::Pixel(*boite, centre.X, centre.Y), 0x00FF00);
  EXPECT_EQ(clicsCase, 3);
  EXPECT_EQ(clicsBoite, 0);
  // The tag goes to the check box too.
  boite->SetTag(42);
  EXPECT_EQ(boite->Tag, 42);
  EXPECT_EQ(boite->CheckBox().Tag, 42);
}

TEST_F(GroupBox, LeSkinHabilleLaBoiteEtSaCase) {
  auto* boite = Creer<TMKSkinCheckBoxGroupBox>();
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  TFont autre;
  autre.Size = 11;
  boite->SetFont(autre);
  const TFont& police = skin.Police(1);
  boite->SetMKSkinData(&skin);
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  EXPECT_EQ(boite->Color(), jeu.CouleurLight);
  EXPECT_EQ(boite->CheckBox().CouleurCoche(), jeu.CouleurFoncee);
  EXPECT_EQ(boite->CheckBox().CouleurEnfonce(), jeu.CouleurMoyen1);
  EXPECT_EQ(boite->Arrondi().CouleurBordure().CouleurActive(), jeu.CouleurMoyen1);
  EXPECT_EQ(boite->Font(), police);
  // The check box takes the group box's font and colour, and the title
  // follows the font.
  EXPECT_EQ(boite->CheckBox().Font(), police);
  EXPECT_EQ(boite->CheckBox().Color(), jeu.CouleurLight);
  EXPECT_EQ(boite->OrigineClient().Y, 1 + boite->CheckBox().Height());
}

}  // namespace GroupBoxTest
