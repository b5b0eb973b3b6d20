#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "ui/kit/Cadres.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"

namespace ChampsKitTest {

using KitEssai::TEssaiFenetres;
namespace S = SimulationSaisie;

// A skinnable form, the host of the controls under test.
class TFicheSkinnable : public TCustomForm, public TSkinnableDelegue {
 public:
  TFicheSkinnable() : TCustomForm(nullptr), TSkinnableDelegue(this) { SetBounds(0, 0, 300, 200); }
};

TEST_F(TEssaiFenetres, ChampTexteEtMotDePasse) {
  TFicheSkinnable fiche;
  auto* champ = new TMKbsSkinEdit(&fiche);
  champ->SetParent(&fiche);
  int changements = 0;
  champ->OnChange = [&] { ++changements; };
  champ->SetText(u"Dupré");
  EXPECT_EQ(champ->Text(), u"Dupré");
  EXPECT_EQ(changements, 1);
  champ->SetMaxLength(3);
  champ->SetText(u"abcdef");
  EXPECT_EQ(champ->Text(), u"abc");
  EXPECT_EQ(champ->MaxLength(), 3);
  EXPECT_EQ(champ->SkinDataName, u"edit");
  auto* secret = new TMKbsSkinPasswordEdit(&fiche);
  secret->SetParent(&fiche);
  secret->SetText(u"s3cr3t");
  EXPECT_EQ(secret->Text(), u"s3cr3t");
}

TEST_F(TEssaiFenetres, ChampNumerique) {
  TFicheSkinnable fiche;
  auto* champ = new TMKbsSkinNumericEdit(&fiche);
  champ->SetParent(&fiche);
  EXPECT_EQ(champ->ValueType(), TValueType::vtInteger);
  EXPECT_EQ(champ->Decimal(), 14);
  EXPECT_FALSE(champ->UpDownKeys);
  struct TCas {
    TValueType Type;
    double Min, Max;
    const char16_t* Texte;
    double Attendu;
  };
  const std::vector<TCas> lectures = {
      {TValueType::vtInteger, 0, 0, u"12", 12},      {TValueType::vtInteger, 0, 0, u"", 0},
      {TValueType::vtInteger, 0, 0, u"douze", 0},    {TValueType::vtInteger, 0, 0, u"7,9", 7},
      {TValueType::vtFloat, 0, 0, u"3,25", 3.25},    {TValueType::vtFloat, 0, 0, u"-0.5", -0.5},
      {TValueType::vtFloat, 0, 10, u"15", 10},       {TValueType::vtFloat, 2, 10, u"", 2},
      {TValueType::vtInteger, -5, 5, u"-9", -5},
  };
  for (size_t i = 0; i < lectures.size(); ++i) {
    const TCas& c = lectures[i];
    champ->SetValueType(c.Type);
    champ->SetBornes(c.Min, c.Max);
    champ->SetText(c.Texte);
    EXPECT_DOUBLE_EQ(champ->Value(), c.Attendu) << "cas " << i;
  }
  champ->SetBornes(0, 0);
  champ->SetValueType(TValueType::vtFloat);
  champ->SetValue(2.5);
  EXPECT_EQ(champ->Text(), u"2,5");
  champ->SetDecimal(2);
  champ->SetValue(1.0 / 3);
  EXPECT_EQ(champ->Text(), u"0,33");
  champ->SetValueType(TValueType::vtInteger);
  champ->SetValue(2.6);
  EXPECT_EQ(champ->Text(), u"3");
  // The arrows change the value only when asked.
  S::Touche(*champ, kToucheHaut);
  EXPECT_EQ(champ->IntValue(), 3);
  champ->UpDownKeys = true;
  S::Touche(*champ, kToucheHaut);
  S::Touche(*champ, kToucheHaut);
  S::Touche(*champ, kToucheBas);
  EXPECT_EQ(champ->IntValue(), 4);
}

// Whether the text is a number, for the readers that must not take an
// unreadable text for 0.
TEST_F(TEssaiFenetres, ChampNumeriqueLisible) {
  TFicheSkinnable fiche;
  auto* champ = new TMKbsSkinNumericEdit(&fiche);
  champ->SetParent(&fiche);
  const std::vector<std::pair<const char16_t*, bool>> cas = {
      {u"12", true}, {u" -7 ", true}, {u"3,25", true}, {u"0.5", true},
      {u"", false},  {u"douze", false}, {u"12a", false}, {u"-", false},
  };
  for (const auto& [texte, lisible] : cas) {
    champ->SetText(texte);
    EXPECT_EQ(champ->ValeurLisible(), lisible) << VersUtf8(texte);
  }
}

// The field reports each key released, with the keys held, and not the
// presses.
TEST_F(TEssaiFenetres, ChampToucheRelachee) {
  TFicheSkinnable fiche;
  auto* champ = new TMKbsSkinEdit(&fiche);
  champ->SetParent(&fiche);
  std::vector<std::pair<int32_t, bool>> relachees;
  champ->OnKeyUp = [&](int32_t& AKey, TShiftState AShift) { relachees.emplace_back(AKey, AShift.Contient(ssShift)); };
  S::Touche(*champ, kToucheEntree);
  S::Touche(*champ, 'A', TShiftState{ssShift}, u"A");
  EXPECT_EQ(relachees, (std::vector<std::pair<int32_t, bool>>{{kToucheEntree, false}, {'A', true}}));
  EXPECT_EQ(champ->Text(), u"A");
}

TEST_F(TEssaiFenetres, ChampDate) {
  TFicheSkinnable fiche;
  auto* champ = new TMKbsSkinDateEdit(&fiche);
  champ->SetParent(&fiche);
  EXPECT_EQ(champ->SkinDataName, u"buttonedit");
  EXPECT_EQ(champ->MaxLength(), 10);
  EXPECT_EQ(champ->Date(), 0);
  const TDateTime reveillon = EncodeDate(2026, 12, 31);
  champ->SetDate(reveillon);
  EXPECT_EQ(champ->Text(), u"31/12/2026");
  EXPECT_EQ(champ->Date(), reveillon);
  // Not a whole valid date: none.
  for (const char16_t* texte : {u"31/02/2026", u"12/13/2026", u"01/01/20"}) {
    champ->SetText(texte);
    EXPECT_EQ(champ->Date(), 0);
  }
  champ->SetDate(0);
  EXPECT_EQ(champ->Date(), 0);
  // The calendar types the date chosen and closes.
  fiche.Show();
  champ->OuvrirCalendrier();
  EXPECT_TRUE(champ->CalendrierOuvert());
  champ->ChoisirDansCalendrier(EncodeDate(2027, 1, 4));
  EXPECT_FALSE(champ->CalendrierOuvert());
  EXPECT_EQ(champ->Date(), EncodeDate(2027, 1, 4));
  EXPECT_EQ(champ->Text(), u"04/01/2027");
}

TEST_F(TEssaiFenetres, ListeDeroulante) {
  TFicheSkinnable fiche;
  auto* liste = new TMKbsSkinComboBox(&fiche);
  liste->SetParent(&fiche);
  EXPECT_EQ(liste->DropDownCount(), 8);
  int changements = 0;
  liste->OnChange = [&] { ++changements; };
  liste->SetSorted(true);
  for (const char16_t* t : {u"Zèbre", u"école", u"abricot", u"Été"}) liste->AddItem(t);
  EXPECT_EQ(liste->Items(), (std::vector<Chaine>{u"abricot", u"école", u"Été", u"Zèbre"}));
  EXPECT_EQ(liste->ItemIndex(), -1);
  // Fixed style: only a text of the list can be chosen; code changes are
  // not changes of the user's.
  liste->SetStyle(TComboBoxStyle::csDropDownList);
  liste->SetText(u"été");
  EXPECT_EQ(liste->ItemIndex(), 2);
  liste->SetText(u"pomme");
  EXPECT_EQ(liste->ItemIndex(), -1);
  liste->SetItemIndex(1);
  EXPECT_EQ(liste->Text(), u"école");
  EXPECT_EQ(changements, 0);
  fiche.Show();
  S::Touche(*liste, kToucheBas);
  EXPECT_EQ(liste->ItemIndex(), 2);
  EXPECT_EQ(changements, 1);
  // Typed style keeps a text of its own.
  liste->SetStyle(TComboBoxStyle::csDropDown);
  liste->SetText(u"pomme");
  EXPECT_EQ(liste->Text(), u"pomme");
}

// A disabled field is greyed, as the platform's are: its set's lightest
// shade behind grey text; enabled again, white with black text.
TEST_F(TEssaiFenetres, ChampsGrisesQuandInactifs) {
  TFicheSkinnable fiche;
  auto* champ = new TMKbsSkinEdit(&fiche);
  champ->SetParent(&fiche);
  champ->SetBounds(10, 10, 150, 21);
  champ->SetText(u"MMM");
  auto* liste = new TMKbsSkinComboBox(&fiche);
  liste->SetParent(&fiche);
  liste->SetStyle(TComboBoxStyle::csDropDownList);
  liste->SetBounds(10, 50, 150, 21);
  liste->SetItems({u"MMM"});
  liste->SetItemIndex(0);
  fiche.Show();
  const TColor fond = JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurLight;
  // The colours of the text's pixels, and the field's background beside it.
  const auto couleurs = [](TControl& AChamp) {
    TBitmap image;
    S::Capturer(AChamp, image);
    std::vector<TColor> texte;
    for (int32_t y = 3; y < AChamp.Height() - 3; ++y)
      for (int32_t x = 3; x < 40; ++x) texte.push_back(image.GetPixel(x, y) & 0xFFFFFF);
    return texte;
  };
  const auto contient = [](const std::vector<TColor>& APixels, TColor ACouleur) {
    return std::find(APixels.begin(), APixels.end(), KitEssai::Pixel(ACouleur) & 0xFFFFFF) != APixels.end();
  };
  for (TWinControl* c : std::initializer_list<TWinControl*>{champ, liste}) {
    EXPECT_TRUE(contient(couleurs(*c), 0x000000)) << VersUtf8(c->ClassName());
    EXPECT_EQ(S::Pixel(*c, 100, 10), 0xFFFFFF) << VersUtf8(c->ClassName());
    c->SetEnabled(false);
    EXPECT_FALSE(contient(couleurs(*c), 0x000000)) << VersUtf8(c->ClassName());
    EXPECT_TRUE(contient(couleurs(*c), 0x808080)) << VersUtf8(c->ClassName());
    EXPECT_EQ(S::Pixel(*c, 100, 10), fond) << VersUtf8(c->ClassName());
    c->SetEnabled(true);
    EXPECT_TRUE(contient(couleurs(*c), 0x000000)) << VersUtf8(c->ClassName());
  }
  // With a skin: its lightest shade.
  TMKbsSkinData skin;
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  skin.SetSkinJeuxCouleurs(fraise);
  fiche.SetMKSkinData(&skin);
  champ->SetEnabled(false);
  EXPECT_EQ(S::Pixel(*champ, 100, 10), fraise.CouleurLight);
}

TEST_F(TEssaiFenetres, PanneauDansLesCouleursDuSkin) {
  TFicheSkinnable fiche;
  auto* panneau = new TMKSkinPanel(&fiche);
  panneau->SetAlign(TAlign::alClient);
  panneau->SetParent(&fiche);
  auto* bandeau = new TMKSkinPanel(&fiche);
  bandeau->SetCouleurSkin(TCouleurSkin::tcsFoncee);
  bandeau->SetBounds(0, 0, 300, 46);
  bandeau->SetParent(panneau);
  TMKbsSkinData skin;
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  skin.SetSkinJeuxCouleurs(fraise);
  fiche.SetMKSkinData(&skin);
  fiche.Show();
  EXPECT_EQ(panneau->Color(), fraise.CouleurLight);
  EXPECT_EQ(bandeau->Color(), fraise.CouleurFoncee);
  EXPECT_EQ(S::Pixel(fiche, 150, 20), fraise.CouleurFoncee);
  EXPECT_EQ(S::Pixel(fiche, 150, 120), fraise.CouleurLight);
  // One placed after the skin was given takes it when it paints.
  auto* tard = new TMKSkinPanel(&fiche);
  tard->SetCouleurSkin(TCouleurSkin::tcsMoyen1);
  tard->SetBounds(0, 60, 50, 50);
  tard->SetParent(panneau);
  TBitmap image;
  S::Capturer(fiche, image);
  EXPECT_EQ(tard->GetMKSkinData(), &skin);
  EXPECT_EQ(tard->Color(), fraise.CouleurMoyen1);
}

// A skinned frame that records its steps.
class TCadreTrace : public TMKSkinFrame {
 public:
  explicit TCadreTrace(TComponent* AOwner) : TMKSkinFrame(AOwner) { Etapes().push_back("construit"); }
  static TMKSkinFrame* Creer(TComponent* AOwner) { return new TCadreTrace(AOwner); }
  static std::vector<std::string>& Etapes() {
    static std::vector<std::string> etapes;
    return etapes;
  }

 protected:
  void MKSkinFrameCreate() override { Etapes().push_back("cree"); }
  void AppliquerSkin(TMKbsSkinData*) override { Etapes().push_back("skin"); }
  void MKSkinFrameShowingChanged() override { Etapes().push_back(Showing() ? "montre" : "cache"); }
};

TEST_F(TEssaiFenetres, CadreSkinneCreeDansLOrdre) {
  TCadreTrace::Etapes().clear();
  TFicheSkinnable fiche;
  TMKbsSkinData skin;
  TMKSkinFrame* cadre = TMKSkinFrame::Creer(&TCadreTrace::Creer, &fiche, &skin);
  EXPECT_EQ(TCadreTrace::Etapes(), (std::vector<std::string>{"construit", "skin", "cree"}));
  EXPECT_TRUE(cadre->Name.empty());
  EXPECT_EQ(cadre->Width(), 320);
  EXPECT_EQ(cadre->Height(), 240);
  EXPECT_TRUE(cadre->TabStop());
  cadre->SetParent(&fiche);
  TCadreTrace::Etapes().clear();
  fiche.Show();
  cadre->Hide();
  EXPECT_EQ(TCadreTrace::Etapes(), (std::vector<std::string>{"montre", "cache"}));
  // Without skin data: no skin step.
  TCadreTrace::Etapes().clear();
  TMKSkinFrame::Creer(&TCadreTrace::Creer, &fiche);
  EXPECT_EQ(TCadreTrace::Etapes(), (std::vector<std::string>{"construit", "cree"}));
}

}  // namespace ChampsKitTest
