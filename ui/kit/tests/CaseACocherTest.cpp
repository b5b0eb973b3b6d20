#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/tests/KitEssai.h"

namespace CaseACocherTest {

using KitEssai::TEssaiFenetres;
namespace S = SimulationSaisie;

// A form with room for its checks, shown.
class CaseACocher : public TEssaiFenetres {
 protected:
  void SetUp() override {
    TEssaiFenetres::SetUp();
    Fiche = new TCustomForm(&Fenetrage::FichesApplication());
    Fiche->SetBounds(0, 0, 300, 200);
    Fiche->SetColor(0x445566);
  }
  template <class T>
  T* Creer(int32_t ATop, const Chaine& ACaption = u"Choix", int32_t* AClics = nullptr) {
    auto* c = new T(Fiche);
    c->SetBounds(10, ATop, 120, 20);
    c->SetCaption(ACaption);
    c->SetParent(Fiche);
    if (AClics != nullptr) c->OnClick = [AClics] { ++*AClics; };
    return c;
  }
  // The box's top, from the height of "W" in the control's font.
  static int32_t HautCase(const TControl& AControle) { return (HauteurTexte(AControle.Font(), u"W") + 6 - 11) / 2; }
  TCustomForm* Fiche = nullptr;
};

TEST_F(CaseACocher, LesClicsFontLeTourDesEtats) {
  struct TCas {
    bool AllowGrayed;
    std::vector<TCheckBoxState> Etats;
  };
  const TCas cas[] = {
      {false, {cbChecked, cbUnchecked, cbChecked}},
      {true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
  };
  Fiche->Show();
  for (const TCas& c : cas) {
    int32_t clics = 0;
    auto* boite = Creer<TMKCustomCheckBox>(10, u"Choix", &clics);
    boite->AllowGrayed = c.AllowGrayed;
    for (size_t i = 0; i < c.Etats.size(); ++i) {
      S::Cliquer(*boite, 30, 8);
      EXPECT_EQ(boite->State(), c.Etats[i]) << c.AllowGrayed << " " << i;
    }
    // One report per change.
    EXPECT_EQ(clics, static_cast<int32_t>(c.Etats.size())) << c.AllowGrayed;
    // A release outside is no click; neither is the right button.
    S::Presser(*boite, mbLeft, 30, 8);
    S::Relacher(*boite, mbLeft, 200, 8);
    S::Cliquer(*boite, 30, 8, mbRight);
    EXPECT_EQ(clics, static_cast<int32_t>(c.Etats.size())) << c.AllowGrayed;
    delete boite;
  }
}

TEST_F(CaseACocher, UnChangementParLeCodeEstSignaleCommeUnClicSaufAuChargement) {
  int32_t clics = 0;
  auto* boite = Creer<TMKSkinCheckBox>(10, u"Choix", &clics);
  boite->SetChecked(true);
  EXPECT_TRUE(boite->Checked());
  EXPECT_EQ(clics, 1);
  boite->SetChecked(true);
  EXPECT_EQ(clics, 1);
  boite->SetState(cbGrayed);
  EXPECT_FALSE(boite->Checked());
  EXPECT_EQ(clics, 2);
  boite->SetChecked(false);
  EXPECT_EQ(boite->State(), cbUnchecked);
  EXPECT_EQ(clics, 3);
  boite->SetLoading(true);
  boite->SetChecked(true);
  boite->SetLoading(false);
  EXPECT_TRUE(boite->Checked());
  EXPECT_EQ(clics, 3);
}

TEST_F(CaseACocher, EspaceEtEntreeBasculentLaCaseMaisPasLeBoutonRadio) {
  int32_t clicsCase = 0;
  int32_t clicsRadio = 0;
  auto* boite = Creer<TMKCustomCheckBox>(10, u"Case", &clicsCase);
  auto* radio = Creer<TMKCustomRadioButton>(40, u"Radio", &clicsRadio);
  Fiche->Show();
  S::Touche(*boite, kToucheEspace, {}, u" ");
  EXPECT_TRUE(boite->Checked());
  S::Touche(*boite, kToucheEntree, {}, u"\r");
  EXPECT_FALSE(boite->Checked());
  EXPECT_EQ(clicsCase, 2);
  S::Touche(*radio, kToucheEspace, {}, u" ");
  S::Touche(*radio, kToucheEntree, {}, u"\r");
  EXPECT_FALSE(radio->Checked());
  EXPECT_EQ(clicsRadio, 0);
}

TEST_F(CaseACocher, UnDoubleClicBasculeDeuxFoisLaCase) {
  int32_t clics = 0;
  auto* boite = Creer<TMKCustomCheckBox>(10, u"Case", &clics);
  Fiche->Show();
  S::DoubleCliquer(*boite, 30, 8);
  EXPECT_FALSE(boite->Checked());
  EXPECT_EQ(clics, 2);
  // A radio button takes the double click as one: it stays checked.
  auto* radio = Creer<TMKCustomRadioButton>(40, u"Radio", &clics);
  S::DoubleCliquer(*radio, 30, 8);
  EXPECT_TRUE(radio->Checked());
  EXPECT_EQ(clics, 3);
}

TEST_F(CaseACocher, TailleAutomatique) {
  const int32_t h = HauteurTexte(TFont{}, u"W");
  const int32_t hauteur = std::max(11, h + 2) + 4;
  struct TCas {
    bool Radio;
    Chaine Caption;
    int32_t Largeur;
  };
  const TCas cas[] = {
      {true, u"", 23},
      {false, u"", 23},
      {true, u"Interdire", LargeurTexte(TFont{}, u"Interdire") + 23},
      {false, u"Suspendre", LargeurTexte(TFont{}, u"Suspendre") + 23},
  };
  for (const TCas& c : cas) {
    TMKCustomCBRB* controle = c.Radio ? static_cast<TMKCustomCBRB*>(Creer<TMKCustomRadioButton>(10, u"x"))
                                      : static_cast<TMKCustomCBRB*>(Creer<TMKCustomCheckBox>(10, u"x"));
    controle->SetAutoSize(true);
    controle->SetCaption(c.Caption);
    EXPECT_EQ(controle->Width(), c.Largeur) << c.Radio;
    EXPECT_EQ(controle->Height(), hauteur) << c.Radio;
    delete controle;
  }
  // Wrapped, the width stays and the height follows the lines.
  auto* radio = Creer<TMKCustomRadioButton>(10, u"");
  radio->SetWordWrap(true);
  radio->SetBounds(10, 10, 80, 20);
  radio->SetAutoSize(true);
  radio->SetCaption(u"Un texte assez long pour tenir sur plusieurs lignes");
  EXPECT_EQ(radio->Width(), 80);
  EXPECT_GE(radio->Height(), 2 * h + 6);
  // The default font at 96 dots per inch, as the forms have it.
  EXPECT_EQ(hauteur, std::max(11, HauteurTexte(radio->Font(), u"W") + 2) + 4);
}

TEST_F(CaseACocher, LesGroupesDeBoutonsRadioSuiventGroupeIndex) {
  int32_t clics = 0;
  auto* a = Creer<TMKSkinRadioButton>(10, u"A", &clics);
  auto* b = Creer<TMKSkinRadioButton>(40, u"B", &clics);
  auto* c = Creer<TMKSkinRadioButton>(70, u"C", &clics);
  c->GroupeIndex = 1;
  a->SetChecked(true);
  c->SetChecked(true);
  EXPECT_TRUE(a->Checked());
  EXPECT_TRUE(c->Checked());
  EXPECT_TRUE(a->TabStop());
  EXPECT_FALSE(b->TabStop());
  Fiche->Show();
  S::Cliquer(*b, 30, 8);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(c->Checked());
  EXPECT_TRUE(b->TabStop());
  EXPECT_FALSE(a->TabStop());
  // Each change to checked reported once; unchecking reports nothing; a
  // click on the checked one neither.
  EXPECT_EQ(clics, 3);
  S::Cliquer(*b, 30, 8);
  EXPECT_EQ(clics, 3);
  // Another parent is another group.
  auto* panneau = new TWinControl(Fiche);
  panneau->SetBounds(150, 10, 140, 100);
  panneau->SetParent(Fiche);
  auto* d = new TMKCustomRadioButton(Fiche);
  d->SetParent(panneau);
  d->SetChecked(true);
  EXPECT_TRUE(b->Checked());
}

TEST_F(CaseACocher, UnBoutonRadioChargeCocheNeSignaleRien) {
  int32_t clics = 0;
  auto* a = Creer<TMKCustomRadioButton>(10, u"A", &clics);
  auto* b = Creer<TMKCustomRadioButton>(40, u"B", &clics);
  b->SetLoading(true);
  b->SetChecked(true);
  b->SetLoading(false);
  EXPECT_TRUE(b->Checked());
  EXPECT_EQ(clics, 0);
  // The group is kept all the same.
  a->SetChecked(true);
  EXPECT_FALSE(b->Checked());
  EXPECT_EQ(clics, 1);
}

TEST_F(CaseACocher, LeFocusVenuDAilleursSelectionneLeBoutonRadio) {
  int32_t clics = 0;
  auto* boite = Creer<TMKCustomCheckBox>(10, u"Case");
  auto* a = Creer<TMKCustomRadioButton>(40, u"A", &clics);
  auto* b = Creer<TMKCustomRadioButton>(70, u"B", &clics);
  Fiche->Show();
  S::TraiterEvenements();
  boite->SetFocus();
  S::TraiterEvenements();
  ASSERT_TRUE(boite->Focused());
  a->SetFocus();
  S::TraiterEvenements();
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(clics, 1);
  // From a radio button of the base class, the focus selects nothing.
  b->SetFocus();
  S::TraiterEvenements();
  EXPECT_TRUE(b->Focused());
  EXPECT_FALSE(b->Checked());
  EXPECT_EQ(clics, 1);
}

TEST_F(CaseACocher, DessinDesCasesEtDesBoutonsRadio) {
  struct TCas {
    bool Radio;
    TCheckBoxState Etat;
    bool Actif;
    // The centre of the box and the left of its frame, middle row.
    TColor Centre, Cadre;
  };
  const TColor coche = 0x0000FF, cadre = 0x00FF00, fond = 0xFFFF00, desactive = 0x808080;
  const TCas cas[] = {
      {true, cbChecked, true, coche, cadre},        {true, cbUnchecked, true, fond, cadre},
      {true, cbGrayed, true, fond, cadre},          {true, cbChecked, false, desactive, desactive},
      {true, cbUnchecked, false, 0x445566, desactive}, {false, cbChecked, true, coche, cadre},
      {false, cbGrayed, true, desactive, cadre},    {false, cbUnchecked, true, fond, cadre},
  };
  Fiche->Show();
  for (const TCas& c : cas) {
    TMKCustomCBRB* controle = c.Radio ? static_cast<TMKCustomCBRB*>(Creer<TMKCustomRadioButton>(10))
                                      : static_cast<TMKCustomCBRB*>(Creer<TMKCustomCheckBox>(10));
    controle->SetCouleurCoche(coche);
    controle->SetCouleurCadre(cadre);
    controle->SetCouleurFond(fond);
    controle->SetCouleurDesactive(desactive);
    controle->SetLoading(true);
    controle->SetState(c.Etat);
    controle->SetLoading(false);
    controle->SetEnabled(c.Actif);
    const int32_t y = HautCase(*controle) + 5;
    EXPECT_EQ(S::Pixel(*controle, 6, y), c.Centre) << c.Radio << " " << c.Etat << " " << c.Actif;
    EXPECT_EQ(S::Pixel(*controle, 1, y), c.Cadre) << c.Radio << " " << c.Etat << " " << c.Actif;
    // Outside the box, the parent's colour.
    EXPECT_EQ(S::Pixel(*controle, 14, 1), 0x445566);
    delete controle;
  }
  // While the left button is held, the box takes the pressed colour.
  auto* radio = Creer<TMKCustomRadioButton>(10);
  radio->SetCouleurEnfonce(0x123456);
  S::Presser(*radio, mbLeft, 30, 8);
  EXPECT_EQ(S::Pixel(*radio, 6, HautCase(*radio) + 5), 0x123456);
  S::Relacher(*radio, mbLeft, 30, 8);
  EXPECT_NE(S::Pixel(*radio, 3, HautCase(*radio) + 5), 0x123456);
}

TEST_F(CaseACocher, LeSkinDonneSesCouleursEtSaPolice) {
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  auto* radio = Creer<TMKSkinRadioButton>(10);
  auto* boite = Creer<TMKSkinCheckBox>(40);
  auto* suit = Creer<TMKSkinCheckBox>(70);
  radio->SetColor(0x010101);
  boite->SetColor(0x010101);
  // Fonts of their own, which the skin's font 0 replaces.
  TFont autre;
  autre.Name = u"Liberation Serif";
  autre.Size = 10;
  radio->SetFont(autre);
  boite->SetFont(autre);
  suit->SetFont(autre);
  const TFont& police = skin.Police(0);
  suit->MKSkinInformations().UseSkinFont = false;
  radio->SetMKSkinData(&skin);
  boite->SetMKSkinData(&skin);
  EXPECT_EQ(radio->Color(), jeu.CouleurLight);
  EXPECT_EQ(radio->CouleurCoche(), jeu.CouleurFoncee);
  EXPECT_EQ(radio->Font(), police);
  EXPECT_EQ(boite->Color(), jeu.CouleurLight);
  EXPECT_EQ(boite->CouleurCoche(), jeu.CouleurFoncee);
  // Shown under a skinned parent, a check takes the parent's skin; the
  // parent's colour and its own font stay.
  class TPanneauSkin : public TWinControl, public TSkinnableDelegue {
   public:
    explicit TPanneauSkin(TComponent* AOwner) : TWinControl(AOwner), TSkinnableDelegue(this) {}
  };
  auto* panneau = new TPanneauSkin(Fiche);
  panneau->SetBounds(150, 10, 140, 100);
  panneau->SetParent(Fiche);
  panneau->SetMKSkinData(&skin);
  suit->SetParent(panneau);
  Fiche->Show();
  EXPECT_EQ(suit->GetMKSkinData(), &skin);
  EXPECT_EQ(suit->CouleurCoche(), jeu.CouleurFoncee);
  EXPECT_TRUE(suit->ParentColor());
  EXPECT_EQ(suit->Font(), autre);
  EXPECT_EQ(boite->Font(), police);
}

}  // namespace CaseACocherTest
