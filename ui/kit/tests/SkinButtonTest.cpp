#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/I_Saisies.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/tests/KitEssai.h"

namespace SkinButtonTest {

using KitEssai::TEssaiFenetres;
namespace S = SimulationSaisie;

// An input control that records what it is told, with the trace of the
// button's events.
class TSaisieTrace : public ISaisieActive {
 public:
  explicit TSaisieTrace(std::vector<std::string>& ATrace) : FTrace(ATrace) {}
  void ClicBouton(int32_t AGenre) override { FTrace.push_back("saisie " + std::to_string(AGenre)); }

 private:
  std::vector<std::string>& FTrace;
};

class SkinButton : public TEssaiFenetres {
 protected:
  void SetUp() override {
    TEssaiFenetres::SetUp();
    Fiche = new TCustomForm(&Fenetrage::FichesApplication());
    Fiche->SetBounds(0, 0, 300, 200);
  }
  void TearDown() override {
    I_Saisies::ActiverSaisie(nullptr);
    TEssaiFenetres::TearDown();
  }
  TMKbsSkinButton* Creer(int32_t ALeft, std::vector<std::string>& ATrace, const std::string& ANom) {
    auto* bouton = new TMKbsSkinButton(Fiche);
    bouton->SetBounds(ALeft, 10, 60, 25);
    bouton->SetCaption(u"&Valider");
    bouton->SetParent(Fiche);
    bouton->OnClick = [&ATrace, ANom] { ATrace.push_back("clic " + ANom); };
    bouton->OnMouseDown = [&ATrace, ANom](TMouseButton, TShiftState, int32_t, int32_t) {
      ATrace.push_back("pression " + ANom);
    };
    return bouton;
  }
  TCustomForm* Fiche = nullptr;
};

TEST_F(SkinButton, UnePressionValideDAbordLaSaisieEnCours) {
  std::vector<std::string> trace;
  auto* bouton = Creer(10, trace, "b");
  Fiche->Show();
  // No input control active: the button alone.
  S::Cliquer(*bouton, 5, 5);
  EXPECT_EQ(trace, (std::vector<std::string>{"pression b", "clic b"}));
  trace.clear();
  TSaisieTrace saisie(trace);
  TSaisieTrace autre(trace);
  I_Saisies::ActiverSaisie(&saisie);
  S::Cliquer(*bouton, 5, 5);
  S::Cliquer(*bouton, 5, 5, mbRight);
  EXPECT_EQ(trace, (std::vector<std::string>{"saisie 0", "pression b", "clic b", "saisie 0", "pression b"}));
  // Another input control's end leaves the active one.
  I_Saisies::DesactiverSaisie(&autre);
  EXPECT_EQ(I_Saisies::SaisieActive(), &saisie);
  I_Saisies::DesactiverSaisie(&saisie);
  EXPECT_EQ(I_Saisies::SaisieActive(), nullptr);
  trace.clear();
  S::Cliquer(*bouton, 5, 5);
  EXPECT_EQ(trace, (std::vector<std::string>{"pression b", "clic b"}));
}

TEST_F(SkinButton, UnClicLaisseEnfonceUnBoutonDeGroupe) {
  std::vector<std::string> trace;
  auto* a = Creer(10, trace, "a");
  auto* b = Creer(80, trace, "b");
  auto* seul = Creer(150, trace, "seul");
  a->GroupIndex = 1;
  b->GroupIndex = 1;
  Fiche->Show();
  S::Cliquer(*a, 5, 5);
  EXPECT_TRUE(a->Down());
  S::Cliquer(*b, 5, 5);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  // Still down when clicked again; a button out of any group stays up.
  S::Cliquer(*b, 5, 5);
  EXPECT_TRUE(b->Down());
  S::Cliquer(*seul, 5, 5);
  EXPECT_FALSE(seul->Down());
  a->SetDown(true);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(trace.size(), 8u);
}

// Disabled, or in a disabled parent, a button takes neither press nor
// click; enabled again, it does.
TEST_F(SkinButton, UnBoutonDesactiveNeSeCliquePas) {
  std::vector<std::string> trace;
  auto* bouton = Creer(10, trace, "a");
  Fiche->Show();
  bouton->SetEnabled(false);
  S::Cliquer(*bouton, 5, 5);
  S::DoubleCliquer(*bouton, 5, 5);
  EXPECT_TRUE(trace.empty());
  bouton->SetEnabled(true);
  Fiche->SetEnabled(false);
  S::Cliquer(*bouton, 5, 5);
  EXPECT_TRUE(trace.empty());
  Fiche->SetEnabled(true);
  // Pressed while enabled, released once disabled: no click.
  S::Presser(*bouton, mbLeft, 5, 5);
  bouton->SetEnabled(false);
  S::Relacher(*bouton, mbLeft, 5, 5);
  bouton->SetEnabled(true);
  S::Cliquer(*bouton, 5, 5);
  EXPECT_EQ(trace, (std::vector<std::string>{"pression a", "pression a", "clic a"}));
}

TEST_F(SkinButton, ClavierBoutonParDefautEtFocus) {
  std::vector<std::string> trace;
  auto* ok = Creer(10, trace, "ok");
  auto* annuler = Creer(80, trace, "annuler");
  auto* boite = new TMKCustomCheckBox(Fiche);
  boite->SetBounds(10, 60, 100, 20);
  boite->SetParent(Fiche);
  ok->SetDefault(true);
  Fiche->Show();
  // Enter in another control of the form clicks the default button, and
  // only it; on a push button, that button.
  boite->SetFocus();
  S::Touche(*boite, kToucheEntree, {}, u"\r");
  EXPECT_FALSE(boite->Checked());
  annuler->SetFocus();
  S::Touche(*annuler, kToucheEntree, {}, u"\r");
  S::Touche(*annuler, kToucheEspace, {}, u" ");
  EXPECT_EQ(trace, (std::vector<std::string>{"clic ok", "clic annuler", "clic annuler"}));
  // No longer default: Enter is the check box's again.
  ok->SetDefault(false);
  S::Touche(*boite, kToucheEntree, {}, u"\r");
  EXPECT_TRUE(boite->Checked());
  EXPECT_EQ(trace.size(), 3u);
  // A button that cannot take the focus is out of the tab order.
  EXPECT_TRUE(ok->TabStop());
  annuler->SetCanFocused(false);
  EXPECT_FALSE(annuler->TabStop());
  EXPECT_FALSE(annuler->CanFocused());
}

TEST_F(SkinButton, CouleursDuJeuEtImageSelonLEtat) {
  std::vector<std::string> trace;
  auto* bouton = Creer(10, trace, "b");
  bouton->SetCaption(u"");
  TBitmap glyph;
  glyph.SetSize(8, 4);
  // Two pictures: red up, blue disabled.
  for (int32_t x = 0; x < 8; ++x)
    for (int32_t y = 0; y < 4; ++y) glyph.SetPixel(x, y, x < 4 ? 0xFFFF0000u : 0xFF0000FFu);
  bouton->SetGlyph(glyph);
  bouton->SetNumGlyphs(2);
  Fiche->Show();
  const TJeuxCouleurs& souris = JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut);
  EXPECT_EQ(S::Pixel(*bouton, 30, 12), 0x0000FF);
  EXPECT_EQ(S::Pixel(*bouton, 0, 12), souris.CouleurFoncee);
  EXPECT_EQ(S::Pixel(*bouton, 5, 5), souris.CouleurLegere);
  bouton->SetEnabled(false);
  EXPECT_EQ(S::Pixel(*bouton, 30, 12), 0xFF0000);
  // The skin data's set once given.
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  bouton->SetEnabled(true);
  bouton->SetDown(true);
  bouton->SetMKSkinData(&skin);
  EXPECT_EQ(S::Pixel(*bouton, 5, 5), skin.SkinJeuxCouleurs().CouleurMoyen1);
  EXPECT_EQ(S::Pixel(*bouton, 0, 12), skin.SkinJeuxCouleurs().CouleurFoncee);
}

}  // namespace SkinButtonTest
