#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/Controles.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/Skinnable.h"
#include "ui/kit/tests/KitEssai.h"

namespace ControlesTest {

using KitEssai::TEssaiFenetres;
namespace S = SimulationSaisie;

// A control that records what it is told, in order.
class TControleTrace : public TWinControl {
 public:
  TControleTrace(TComponent* AOwner, std::vector<std::string>& ATrace, std::string ANom)
      : TWinControl(AOwner), FTrace(ATrace), FNom(std::move(ANom)) {}
  ~TControleTrace() override { FTrace.push_back("fin " + FNom); }

 protected:
  void Click() override {
    FTrace.push_back("clic " + FNom);
    TWinControl::Click();
  }
  void KeyDown(int32_t& AKey, TShiftState AShift) override {
    FTrace.push_back("touche " + FNom + " " + std::to_string(AKey));
    TWinControl::KeyDown(AKey, AShift);
  }
  void KeyPress(char16_t& ACaractere) override {
    FTrace.push_back("car " + FNom + " " + std::string(1, static_cast<char>(ACaractere)));
  }

 private:
  std::vector<std::string>& FTrace;
  std::string FNom;
};

TEST_F(TEssaiFenetres, LesEnfantsAlignesSePartagentLaZoneCliente) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 200);
  struct TCas {
    TAlign Align;
    int32_t Largeur, Hauteur;
    TRect Attendu;
  };
  // The order of the children does not change the order of the kinds.
  const std::vector<TCas> cas = {
      {TAlign::alClient, 10, 10, {50, 30, 280, 170}}, {TAlign::alTop, 10, 30, {0, 0, 300, 30}},
      {TAlign::alBottom, 10, 30, {0, 170, 300, 200}}, {TAlign::alLeft, 50, 10, {0, 30, 50, 170}},
      {TAlign::alRight, 20, 10, {280, 30, 300, 170}}, {TAlign::alNone, 40, 40, {5, 6, 45, 46}},
  };
  std::vector<TControl*> controles;
  for (const TCas& c : cas) {
    auto* controle = new TWinControl(&fiche);
    controle->SetBounds(5, 6, c.Largeur, c.Hauteur);
    controle->SetAlign(c.Align);
    controle->SetParent(&fiche);
    controles.push_back(controle);
  }
  for (size_t i = 0; i < cas.size(); ++i) EXPECT_EQ(controles[i]->BoundsRect(), cas[i].Attendu) << i;
  // A size change of the parent lays out again; a hidden child gives its room.
  fiche.SetBounds(0, 0, 400, 300);
  controles[1]->Hide();
  EXPECT_EQ(controles[0]->BoundsRect(), (TRect{50, 0, 380, 270}));
  EXPECT_EQ(controles[2]->BoundsRect(), (TRect{0, 270, 400, 300}));
  // Freezing the layout while building.
  fiche.DisableAlign();
  controles[1]->Show();
  EXPECT_EQ(controles[0]->BoundsRect(), (TRect{50, 0, 380, 270}));
  fiche.EnableAlign();
  EXPECT_EQ(controles[0]->BoundsRect(), (TRect{50, 30, 380, 270}));
}

TEST_F(TEssaiFenetres, UnParentFinitSesEnfantsQuelQueSoitLeurProprietaire) {
  std::vector<std::string> trace;
  TComponent proprietaire(nullptr);
  {
    TCustomForm fiche(nullptr);
    auto* panneau = new TControleTrace(&proprietaire, trace, "panneau");
    panneau->SetParent(&fiche);
    auto* bouton = new TControleTrace(&proprietaire, trace, "bouton");
    bouton->SetParent(panneau);
    EXPECT_EQ(proprietaire.ComponentCount(), 2);
    EXPECT_EQ(fiche.ControlCount(), 1);
    EXPECT_EQ(bouton->FicheParente(), &fiche);
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"fin panneau", "fin bouton"}));
  EXPECT_EQ(proprietaire.ComponentCount(), 0);
  // A child freed first leaves its parent's list.
  TCustomForm fiche(nullptr);
  auto* seul = new TWinControl(nullptr);
  seul->SetParent(&fiche);
  delete seul;
  EXPECT_EQ(fiche.ControlCount(), 0);
}

TEST_F(TEssaiFenetres, CouleurEtPoliceDuParent) {
  TCustomForm fiche(nullptr);
  fiche.SetColor(0x112233);
  auto* suit = new TWinControl(&fiche);
  suit->SetParentColor(true);
  suit->SetParent(&fiche);
  auto* propre = new TWinControl(&fiche);
  propre->SetColor(0x445566);
  propre->SetParent(&fiche);
  EXPECT_EQ(suit->Color(), 0x112233);
  fiche.SetColor(0x778899);
  EXPECT_EQ(suit->Color(), 0x778899);
  EXPECT_EQ(propre->Color(), 0x445566);
  // Writing a colour ends the following.
  suit->SetColor(0x010203);
  fiche.SetColor(0x0A0B0C);
  EXPECT_EQ(suit->Color(), 0x010203);
  // Fonts follow by default.
  TFont police;
  police.Name = u"Liberation Serif";
  police.Size = 12;
  police.Style.Inclure(fsBold);
  fiche.SetFont(police);
  EXPECT_EQ(propre->Font(), police);
  TFont autre;
  autre.Size = 9;
  propre->SetFont(autre);
  fiche.SetFont(TFont{});
  EXPECT_EQ(propre->Font(), autre);
  EXPECT_FALSE(propre->ParentFont());
}

TEST_F(TEssaiFenetres, ClicsEtTouches) {
  std::vector<std::string> trace;
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 200, 100);
  auto* bouton = new TControleTrace(&fiche, trace, "b");
  bouton->SetBounds(10, 10, 50, 20);
  bouton->SetParent(&fiche);
  fiche.Show();
  S::Cliquer(*bouton, 5, 5);
  // A release outside the control is no click; a right button neither.
  S::Presser(*bouton, mbLeft, 5, 5);
  S::Relacher(*bouton, mbLeft, 80, 5);
  S::Cliquer(*bouton, 5, 5, mbRight);
  EXPECT_EQ(trace, (std::vector<std::string>{"clic b"}));
  trace.clear();
  // The form previews the keys when asked, and can stop them.
  fiche.KeyPreview = true;
  fiche.OnKeyDown = [&](int32_t& AKey, TShiftState) {
    trace.push_back("fiche " + std::to_string(AKey));
    if (AKey == kToucheEchap) AKey = 0;
  };
  S::Touche(*bouton, 'A', {}, u"a");
  S::Touche(*bouton, kToucheEchap);
  EXPECT_EQ(trace, (std::vector<std::string>{"fiche 65", "touche b 65", "car b a", "fiche 16777216"}));
}

TEST_F(TEssaiFenetres, FondPeintDeLaCouleurEtFicheModale) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 60, 40);
  fiche.SetColor(0x3366CC);
  auto* panneau = new TWinControl(&fiche);
  panneau->SetBounds(10, 10, 20, 10);
  panneau->SetColor(0x00FF00);
  panneau->SetParent(&fiche);
  fiche.Show();
  EXPECT_EQ(S::Pixel(fiche, 2, 2), 0x3366CC);
  EXPECT_EQ(S::Pixel(fiche, 15, 15), 0x00FF00);
  fiche.Close();
  EXPECT_FALSE(fiche.Visible());
  // A modal result ends the modal loop.
  fiche.OnShow = [&] { fiche.SetModalResult(mrOk); };
  EXPECT_EQ(fiche.ShowModal(), mrOk);
  EXPECT_FALSE(fiche.Visible());
  EXPECT_FALSE(fiche.EstModale());
}

TEST_F(TEssaiFenetres, MesuresDeTexte) {
  TFont arial;
  const int32_t hauteur = HauteurTexte(arial, u"W");
  EXPECT_GE(hauteur, 11);
  EXPECT_LE(hauteur, 15);
  EXPECT_GT(LargeurTexte(arial, u"WWWW"), LargeurTexte(arial, u"W"));
  TFont grande = arial;
  grande.Size = 16;
  EXPECT_GT(HauteurTexte(grande, u"W"), hauteur);
}

TEST_F(TEssaiFenetres, UnPanneauCliqueNePrendPasLeFocus) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 200, 100);
  auto* panneau = new TWinControl(&fiche);
  panneau->SetBounds(0, 0, 100, 100);
  panneau->SetParent(&fiche);
  auto* champ = new TWinControl(&fiche);
  champ->SetTabStop(true);
  champ->SetBounds(100, 0, 100, 20);
  champ->SetParent(&fiche);
  // Out of the tab order, a control that takes the focus keeps taking it.
  auto* hors_tab = new TWinControl(&fiche);
  hors_tab->SetTabStop(true);
  hors_tab->SetTabStop(false);
  hors_tab->SetBounds(100, 50, 100, 20);
  hors_tab->SetParent(&fiche);
  fiche.Show();
  S::Activer(&fiche);
  champ->SetFocus();
  S::TraiterEvenements();
  ASSERT_TRUE(champ->Focused());
  S::Cliquer(*panneau, 10, 10);
  EXPECT_TRUE(champ->Focused());
  EXPECT_FALSE(panneau->Focused());
  EXPECT_TRUE(hors_tab->CanFocus());
}

// A skinnable control that records the skin data it is initialised with.
class TControleSkinnable : public TWinControl, public TSkinnableDelegue {
 public:
  TControleSkinnable(TComponent* AOwner, std::vector<TMKbsSkinData*>& AInitialisations)
      : TWinControl(AOwner), TSkinnableDelegue(this) {
    MKSkinInformations().OnInitialiseSkinData = [&AInitialisations](TMKbsSkinData* A) {
      AInitialisations.push_back(A);
    };
  }
};

TEST_F(TEssaiFenetres, LaSkinDataPasseAuxEnfantsSkinnables) {
  std::vector<TMKbsSkinData*> fiche_i, enfant_i, petit_i, garde_i;
  TMKbsSkinData a, b;
  TControleSkinnable fiche(nullptr, fiche_i);
  // A plain panel between: the data go through it.
  auto* panneau = new TWinControl(&fiche);
  panneau->SetParent(&fiche);
  auto* enfant = new TControleSkinnable(&fiche, enfant_i);
  enfant->SetParent(panneau);
  auto* petit = new TControleSkinnable(&fiche, petit_i);
  petit->SetParent(enfant);
  auto* garde = new TControleSkinnable(&fiche, garde_i);
  garde->SetParent(&fiche);
  garde->SetMKSkinData(&b);
  fiche.SetMKSkinData(&a);
  EXPECT_EQ(enfant->GetMKSkinData(), &a);
  EXPECT_EQ(petit->GetMKSkinData(), &a);
  // One that has its own keeps it, unless nil is handed on.
  EXPECT_EQ(garde->GetMKSkinData(), &b);
  fiche.ResetSkinData(true);
  EXPECT_FALSE(garde->IsInitialized());
  EXPECT_FALSE(petit->IsInitialized());
  // A child initialises itself from the nearest parent that has one.
  enfant->SetMKSkinData(&b);
  petit->ResetSkinData(false);
  EXPECT_TRUE(petit->MKSkinInformations().Init());
  EXPECT_EQ(petit->GetMKSkinData(), &b);
  garde->ResetSkinData(false);
  EXPECT_FALSE(garde->MKSkinInformations().Init());
  EXPECT_EQ(fiche_i, (std::vector<TMKbsSkinData*>{&a}));
  EXPECT_EQ(petit_i, (std::vector<TMKbsSkinData*>{&a, &b, &b}));
  EXPECT_EQ(garde_i, (std::vector<TMKbsSkinData*>{&b}));
}

}  // namespace ControlesTest
