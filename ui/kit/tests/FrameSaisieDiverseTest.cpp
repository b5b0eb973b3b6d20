#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/DateHeure.h"
#include "shell/Proprietes.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/FrameSaisieDiverse.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/SkinScrollBox.h"
#include "ui/kit/tests/KitEssai.h"

namespace FrameSaisieDiverseTest {

namespace S = SimulationSaisie;
namespace F = FrameSaisieDiverse;

TypeListeString Noms(const std::vector<Chaine>& ANoms) {
  TypeListeString liste;
  for (const Chaine& n : ANoms) liste.Ajouter(n);
  return liste;
}

const TypeListeString kTroisNoms = Noms({u"Inaccessible", u"Accessible limité", u"Accessible"});

// ---- the frame alone

class CadreSaisie : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FCadre.reset(dynamic_cast<TFrameDeSaisieDiverse*>(TFrameDeSaisieDiverse::Classe(nullptr, nullptr)));
    ASSERT_NE(FCadre, nullptr);
  }
  void TearDown() override {
    FCadre.reset();
    KitEssai::TEssaiFenetres::TearDown();
  }
  TFrameDeSaisieDiverse& Cadre() { return *FCadre; }
  // The controls of the scroll box shown.
  std::vector<TControl*> Montres() {
    std::vector<TControl*> montres;
    for (int32_t i = 0; i < Cadre().ScrollBoxSaisie()->ControlCount(); ++i)
      if (Cadre().ScrollBoxSaisie()->Controls(i)->Visible()) montres.push_back(Cadre().ScrollBoxSaisie()->Controls(i));
    return montres;
  }

 private:
  std::unique_ptr<TFrameDeSaisieDiverse> FCadre;
};

TEST_F(CadreSaisie, SesComposants) {
  EXPECT_EQ(Cadre().Width(), 396);
  EXPECT_EQ(Cadre().Height(), 96);
  EXPECT_TRUE(Cadre().TabStop());
  EXPECT_EQ(Cadre().PanelScrollBox()->BevelOuter(), TPanelBevel::bvNone);
  EXPECT_EQ(Cadre().PanelScrollBox()->Align(), TAlign::alClient);
  EXPECT_EQ(Cadre().ScrollBoxSaisie()->Parent(), Cadre().PanelScrollBox());
  EXPECT_EQ(Cadre().ScrollBoxSaisie()->SkinDataName, u"scrollbox");
  EXPECT_EQ(Cadre().ScrollBoxSaisie()->HScrollBar(), Cadre().ScrollBarH());
  EXPECT_EQ(Cadre().ScrollBoxSaisie()->VScrollBar(), Cadre().ScrollBarV());
  EXPECT_EQ(Cadre().ScrollBarH()->Height(), 19);
  EXPECT_EQ(Cadre().ScrollBarH()->Align(), TAlign::alBottom);
  EXPECT_EQ(Cadre().ScrollBarH()->SkinDataName, u"hscrollbar");
  EXPECT_FALSE(Cadre().ScrollBarH()->Visible());
  EXPECT_EQ(Cadre().ScrollBarV()->Width(), 19);
  EXPECT_EQ(Cadre().ScrollBarV()->Align(), TAlign::alRight);
  EXPECT_EQ(Cadre().ScrollBarV()->SkinDataName, u"vscrollbar");
  EXPECT_FALSE(Cadre().ScrollBarV()->Visible());
  EXPECT_EQ(Cadre().ComboSaisie()->Style(), TComboBoxStyle::csDropDownList);
  EXPECT_FALSE(Cadre().ComboSaisie()->Sorted());
  EXPECT_TRUE(Cadre().ComboSaisie()->AutoComplete());
  EXPECT_EQ(Cadre().ComboSaisie()->DropDownCount(), 8);
  EXPECT_EQ(Cadre().EditNumerique()->ValueType(), TValueType::vtInteger);
  EXPECT_EQ(Cadre().EditNumerique()->Decimal(), 14);
  EXPECT_FALSE(Cadre().EditNumerique()->UpDownKeys);
  EXPECT_EQ(Cadre().EditDate()->SkinDataName, u"buttonedit");
  EXPECT_EQ(Cadre().EditDate()->MaxLength(), 10);
  for (TControl* c : std::vector<TControl*>{Cadre().ComboSaisie(), Cadre().EditChaine(), Cadre().EditNumerique(),
                                            Cadre().EditDate()})
    EXPECT_EQ(c->Parent(), Cadre().ScrollBoxSaisie());
}

TEST_F(CadreSaisie, PlaceDeLEditeur) {
  // The editor's width is 80 % of the scroll box's less 10: with the
  // vertical bar shown, the box is 377 wide and the editor 293.
  struct TCas {
    const char* Nom;
    int32_t LargeurCadre;
    bool BarreV;
    int32_t LargeurBoite;
    int32_t LargeurEditeur;
  };
  const TCas cas[] = {
      {"barre verticale", 396, true, 377, 293},
      {"sans barre", 396, false, 396, 308},
  };
  for (const TCas& c : cas) {
    Cadre().SetWidth(c.LargeurCadre);
    Cadre().ScrollBarV()->SetVisible(c.BarreV);
    ASSERT_EQ(Cadre().ScrollBoxSaisie()->Width(), c.LargeurBoite) << c.Nom;
    const int32_t valeur = 3;
    Cadre().InitialiserSaisie(0, &valeur, -1, {});
    EXPECT_EQ(Cadre().EditNumerique()->BoundsRect(), (TRect{10, 10, 10 + c.LargeurEditeur, 27})) << c.Nom;
    Cadre().InitialiserSaisie(0, &valeur, -1, kTroisNoms);
    EXPECT_EQ(Cadre().ComboSaisie()->BoundsRect(), (TRect{10, 10, 10 + c.LargeurEditeur, 27})) << c.Nom;
  }
}

TEST_F(CadreSaisie, UnSeulEditeurSelonLeGenre) {
  const int32_t entier = 4;
  const int64_t grand = 9007199254740993;
  const Extended reel = 2.5L;
  const Chaine chaine = u"serveur de test";
  const uint8_t set[1] = {0x8E};
  const TDateTime date = EncodeDate(2001, 11, 5);
  struct TCas {
    uint8_t Genre;
    const void* Valeur;
    int32_t TailleSet;
    TypeListeString Noms;
    std::function<TControl*(TFrameDeSaisieDiverse&)> Editeur;
    Chaine Texte;
    bool Focus;
  };
  const std::vector<TCas> cas = {
      {0, &entier, -1, {}, [](auto& c) { return c.EditNumerique(); }, u"4", true},
      {1, &entier, -1, {}, [](auto& c) { return c.EditNumerique(); }, u"4", true},
      {0, &entier, -1, Noms({u"a", u"b", u"c", u"d", u"e"}), [](auto& c) { return c.ComboSaisie(); }, u"e", true},
      {2, &grand, -1, {}, [](auto& c) { return c.EditChaine(); }, u"9007199254740993", true},
      {3, &reel, -1, {}, [](auto& c) { return c.EditNumerique(); }, u"2,5", true},
      {4, &chaine, -1, {}, [](auto& c) { return c.EditChaine(); }, u"serveur de test", true},
      {5, set, 1, {}, [](auto& c) { return c.EditChaine(); }, u"[1..3,7]", true},
      {6, &date, -1, {}, [](auto& c) { return c.EditDate(); }, u"05/11/2001", false},
  };
  for (const TCas& c : cas) {
    Cadre().InitialiserSaisie(c.Genre, c.Valeur, c.TailleSet, c.Noms);
    TControl* editeur = c.Editeur(Cadre());
    EXPECT_EQ(Montres(), std::vector<TControl*>{editeur}) << int(c.Genre);
    Chaine texte;
    if (auto* e = dynamic_cast<TMKbsSkinEdit*>(editeur)) texte = e->Text();
    if (auto* l = dynamic_cast<TMKbsSkinComboBox*>(editeur)) texte = l->Text();
    EXPECT_EQ(texte, c.Texte) << int(c.Genre);
    EXPECT_EQ(Cadre().EditeurFocus(), c.Focus ? editeur : nullptr) << int(c.Genre);
  }
  // Another kind shows nothing and reads without writing.
  Cadre().InitialiserSaisie(7, &entier, -1, {});
  EXPECT_TRUE(Montres().empty());
  EXPECT_EQ(Cadre().EditeurFocus(), nullptr);
  int32_t lu = 12;
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, 12);
}

TEST_F(CadreSaisie, ListeDeNoms) {
  // Kind 0 with three names and the value 1: the second entry.
  const int32_t valeur = 1;
  Cadre().InitialiserSaisie(0, &valeur, -1, kTroisNoms);
  EXPECT_EQ(Cadre().ComboSaisie()->Items(), (std::vector<Chaine>{u"Inaccessible", u"Accessible limité", u"Accessible"}));
  EXPECT_EQ(Cadre().ComboSaisie()->ItemIndex(), 1);
  int32_t lu = -5;
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, 1);
  Cadre().ComboSaisie()->SetItemIndex(2);
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, 2);
  // A value beyond the names chooses nothing, which cannot be read; the
  // list is made again at each preparation.
  for (const int32_t horsListe : {3, -1}) {
    Cadre().InitialiserSaisie(0, &horsListe, -1, kTroisNoms);
    EXPECT_EQ(Cadre().ComboSaisie()->Items().size(), 3u);
    EXPECT_EQ(Cadre().ComboSaisie()->ItemIndex(), -1);
    lu = 7;
    EXPECT_FALSE(Cadre().LireValeur(&lu));
    EXPECT_EQ(lu, 7);
  }
  // Unsigned the same.
  const uint32_t cardinal = 2;
  Cadre().InitialiserSaisie(1, &cardinal, -1, kTroisNoms);
  EXPECT_EQ(Cadre().ComboSaisie()->ItemIndex(), 2);
  uint32_t luCardinal = 0;
  EXPECT_TRUE(Cadre().LireValeur(&luCardinal));
  EXPECT_EQ(luCardinal, 2u);
}

TEST_F(CadreSaisie, ChampsNumeriques) {
  // What the field holds and what is read back; an unreadable text refuses
  // and leaves the value.
  const int32_t entier = -17;
  Cadre().InitialiserSaisie(0, &entier, -1, {});
  EXPECT_EQ(Cadre().EditNumerique()->Text(), u"-17");
  int32_t lu = 0;
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, -17);
  for (const Chaine& mauvais : {Chaine(u"abc"), Chaine(u""), Chaine(u"12a")}) {
    Cadre().EditNumerique()->SetText(mauvais);
    lu = 99;
    EXPECT_FALSE(Cadre().LireValeur(&lu)) << VersUtf8(mauvais);
    EXPECT_EQ(lu, 99);
  }
  // Letters typed in the field are refused by it.
  Cadre().EditNumerique()->SetText(u"5");
  S::Touche(*Cadre().EditNumerique(), 'A', {}, u"a");
  EXPECT_EQ(Cadre().EditNumerique()->Text(), u"5");
  // Unsigned beyond the signed range.
  const uint32_t cardinal = 4000000000u;
  Cadre().InitialiserSaisie(1, &cardinal, -1, {});
  EXPECT_EQ(Cadre().EditNumerique()->Text(), u"4000000000");
  uint32_t luCardinal = 0;
  EXPECT_TRUE(Cadre().LireValeur(&luCardinal));
  EXPECT_EQ(luCardinal, 4000000000u);
  Cadre().EditNumerique()->SetText(u"-3");
  EXPECT_TRUE(Cadre().LireValeur(&luCardinal));
  EXPECT_EQ(luCardinal, 0u);
  // Typed key by key: every Cardinal up to 4294967295, a signed integer
  // within its own range.
  struct TFrappe {
    uint8_t Genre;
    const char16_t* Tape;
    const char16_t* Affiche;
    int64_t Lu;
  };
  const TFrappe frappes[] = {{1, u"4294967295", u"4294967295", 4294967295LL},
                             {1, u"3000000000", u"3000000000", 3000000000LL},
                             {1, u"2147483648", u"2147483648", 2147483648LL},
                             {0, u"2147483647", u"2147483647", 2147483647LL},
                             {0, u"-2147483648", u"-2147483648", -2147483648LL}};
  for (const TFrappe& f : frappes) {
    const uint32_t zeroC = 0;
    const int32_t zeroI = 0;
    Cadre().InitialiserSaisie(f.Genre, f.Genre == 1 ? static_cast<const void*>(&zeroC) : &zeroI, -1, {});
    Cadre().EditNumerique()->SelectAll();
    S::Touche(*Cadre().EditNumerique(), kToucheRetourArriere);
    for (const char16_t* c = f.Tape; *c != 0; ++c) S::Touche(*Cadre().EditNumerique(), *c, {}, Chaine(1, *c));
    EXPECT_EQ(Cadre().EditNumerique()->Text(), f.Affiche) << VersUtf8(f.Tape);
    if (f.Genre == 1) {
      uint32_t lu = 0;
      EXPECT_TRUE(Cadre().LireValeur(&lu)) << VersUtf8(f.Tape);
      EXPECT_EQ(static_cast<int64_t>(lu), f.Lu);
    } else {
      int32_t lu = 0;
      EXPECT_TRUE(Cadre().LireValeur(&lu)) << VersUtf8(f.Tape);
      EXPECT_EQ(static_cast<int64_t>(lu), f.Lu);
    }
  }
  // A real: the field turns real, and back to integer for an integer.
  const Extended reel = -1234.0625L;
  Cadre().InitialiserSaisie(3, &reel, -1, {});
  EXPECT_EQ(Cadre().EditNumerique()->ValueType(), TValueType::vtFloat);
  EXPECT_EQ(Cadre().EditNumerique()->Text(), u"-1234,0625");
  Extended luReel = 0;
  EXPECT_TRUE(Cadre().LireValeur(&luReel));
  EXPECT_EQ(luReel, -1234.0625L);
  Cadre().EditNumerique()->SetText(u"abc");
  EXPECT_FALSE(Cadre().LireValeur(&luReel));
  EXPECT_EQ(luReel, -1234.0625L);
  Cadre().InitialiserSaisie(0, &entier, -1, {});
  EXPECT_EQ(Cadre().EditNumerique()->ValueType(), TValueType::vtInteger);
}

TEST_F(CadreSaisie, Entier64EtChaine) {
  const int64_t valeur = 5;
  Cadre().InitialiserSaisie(2, &valeur, -1, {});
  struct TCas {
    Chaine Texte;
    bool Lu;
    int64_t Valeur;
  };
  const TCas cas[] = {
      {u"12a", false, 5},
      {u"-42", true, -42},
      {u"9223372036854775807", true, 9223372036854775807},
      {u"9223372036854775808", false, 5},
      {u"", false, 5},
  };
  for (const TCas& c : cas) {
    Cadre().EditChaine()->SetText(c.Texte);
    int64_t lu = 5;
    EXPECT_EQ(Cadre().LireValeur(&lu), c.Lu) << VersUtf8(c.Texte);
    EXPECT_EQ(lu, c.Valeur) << VersUtf8(c.Texte);
  }
  const Chaine texte = u"http://essai.exemple/maj";
  Cadre().InitialiserSaisie(4, &texte, -1, {});
  Cadre().EditChaine()->SetText(u"autre adresse é");
  Chaine lu = texte;
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, u"autre adresse é");
}

TEST_F(CadreSaisie, EnsembleAvecNoms) {
  // The set holds member 2: only the third box is checked.
  const uint8_t set[1] = {0x04};
  Cadre().InitialiserSaisie(5, set, 1, kTroisNoms);
  ASSERT_EQ(Cadre().NombreCheckBox(), 3);
  EXPECT_EQ(Montres().size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    TMKSkinCheckBox* c = Cadre().CheckBox(i);
    EXPECT_EQ(c->Caption(), kTroisNoms.Element(i));
    EXPECT_EQ(c->Checked(), i == 2) << i;
    EXPECT_EQ(c->Parent(), Cadre().ScrollBoxSaisie());
    EXPECT_EQ(c->BoundsRect(), (TRect{10, 10 + 20 * i, 10 + 308, 10 + 20 * i + 15})) << i;
  }
  Cadre().CheckBox(0)->SetChecked(true);
  uint8_t lu[1] = {0xF0};
  EXPECT_TRUE(Cadre().LireValeur(lu));
  EXPECT_EQ(lu[0], 0x05);
  // Prepared again, the boxes are those of the new names only.
  const uint8_t vide[2] = {0, 0};
  Cadre().InitialiserSaisie(5, vide, 2, Noms({u"Lundi", u"Mardi"}));
  EXPECT_EQ(Cadre().NombreCheckBox(), 2);
  EXPECT_EQ(Montres().size(), 2u);
  EXPECT_FALSE(Cadre().CheckBox(0)->Checked());
  // A name given twice stands for the member of its first place.
  const uint8_t premier[1] = {0x01};
  Cadre().InitialiserSaisie(5, premier, 1, Noms({u"x", u"y", u"x"}));
  EXPECT_TRUE(Cadre().CheckBox(0)->Checked());
  EXPECT_FALSE(Cadre().CheckBox(1)->Checked());
  EXPECT_TRUE(Cadre().CheckBox(2)->Checked());
}

TEST_F(CadreSaisie, EnsembleParSonTexte) {
  // The text form round-trips whatever the size, up to 32 bytes.
  uint8_t grand[32] = {};
  grand[0] = 0x8E;   // 1, 2, 3, 7
  grand[31] = 0xC0;  // 254, 255
  Cadre().InitialiserSaisie(5, grand, 32, {});
  EXPECT_EQ(Cadre().EditChaine()->Text(), u"[1..3,7,254..255]");
  uint8_t lu[32] = {};
  EXPECT_TRUE(Cadre().LireValeur(lu));
  EXPECT_EQ(std::vector<uint8_t>(lu, lu + 32), std::vector<uint8_t>(grand, grand + 32));
  // Only the set's bytes are read and written.
  uint8_t petit[2] = {0x03, 0xAA};
  Cadre().InitialiserSaisie(5, petit, 1, {});
  EXPECT_EQ(Cadre().EditChaine()->Text(), u"[0..1]");
  Cadre().EditChaine()->SetText(u"[4, 9]");
  EXPECT_TRUE(Cadre().LireValeur(petit));
  EXPECT_EQ(petit[0], 0x10);
  EXPECT_EQ(petit[1], 0xAA);
  // Texts that do not decode, and a set of no byte, leave the value.
  for (const Chaine& mauvais : {Chaine(u"1,2"), Chaine(u"[1,x]"), Chaine(u"")}) {
    Cadre().EditChaine()->SetText(mauvais);
    EXPECT_FALSE(Cadre().LireValeur(petit)) << VersUtf8(mauvais);
    EXPECT_EQ(petit[0], 0x10);
  }
  Cadre().InitialiserSaisie(5, petit, 0, {});
  EXPECT_EQ(Cadre().EditChaine()->Text(), u"[]");
  Cadre().EditChaine()->SetText(u"[1]");
  EXPECT_FALSE(Cadre().LireValeur(petit));
  EXPECT_EQ(petit[0], 0x10);
}

TEST_F(CadreSaisie, Date) {
  const TDateTime date = EncodeDate(2001, 11, 5);
  Cadre().InitialiserSaisie(6, &date, -1, {});
  EXPECT_EQ(Cadre().EditDate()->Text(), u"05/11/2001");
  TDateTime lu = 0;
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, date);
  Cadre().EditDate()->SetText(u"24/12/2026");
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, EncodeDate(2026, 12, 24));
  // A date typed in part is refused; an empty field is the empty date.
  Cadre().EditDate()->SetText(u"24/1");
  EXPECT_FALSE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, EncodeDate(2026, 12, 24));
  Cadre().EditDate()->SetDate(0);
  EXPECT_TRUE(Cadre().LireValeur(&lu));
  EXPECT_EQ(lu, 0);
}

// ---- the dialog

class DialogueSaisie : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Action = nullptr;
    Boites = 0;
    F::ApresCreationBoite = &Creee;
  }
  void TearDown() override {
    F::ApresCreationBoite = nullptr;
    Action = nullptr;
    KitEssai::TEssaiFenetres::TearDown();
  }
  // What each dialog does once shown, and how many were made.
  static inline std::function<void(TMKCustomBoiteDeDialogue&, TFrameDeSaisieDiverse&)> Action;
  static inline int32_t Boites = 0;
  static void Creee(TMKCustomBoiteDeDialogue* ABoite) {
    ++Boites;
    ABoite->OnShow = [ABoite] {
      auto* cadre = dynamic_cast<TFrameDeSaisieDiverse*>(ABoite->Cadre());
      ASSERT_NE(cadre, nullptr);
      if (Action) Action(*ABoite, *cadre);
      // Never left open.
      if (ABoite->Visible()) ABoite->Close();
    };
  }
  static void Presser(TMKCustomBoiteDeDialogue& ABoite, TMKBDBouton ABouton) {
    TMKbsSkinButton* bouton = ABoite.Bouton(ABouton);
    ASSERT_NE(bouton, nullptr);
    S::Cliquer(*bouton, 3, 3);
  }
};

TEST_F(DialogueSaisie, LaBoiteEtSonCadre) {
  int32_t valeur = 1;
  bool vu = false;
  const int32_t fiches = Fenetrage::FichesApplication().ComponentCount();
  Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
    vu = true;
    EXPECT_EQ(ABoite.Caption(), u"Modification de FenetreDebug (TypeOptionHttpFenetreDebug)");
    EXPECT_EQ(ABoite.Boutons(), (TMKBDBoutons{MKBCancel, MKBOK}));
    EXPECT_EQ(ABoite.Bouton(MKBCancel)->Caption(), u"&Annuler");
    EXPECT_EQ(ABoite.Bouton(MKBOK)->Caption(), u"&Valider");
    EXPECT_EQ(ABoite.ClientWidth(), 396);
    EXPECT_EQ(ABoite.ClientHeight(), 96);
    EXPECT_EQ(ABoite.Owner(), &Fenetrage::FichesApplication());
    // Kind 0, three names, value 1: the second entry; confirmed as it is.
    EXPECT_EQ(ACadre.ComboSaisie()->ItemIndex(), 1);
    Presser(ABoite, MKBOK);
  };
  EXPECT_TRUE(F::SaisirValeur(nullptr, &valeur, u"Modification de FenetreDebug (TypeOptionHttpFenetreDebug)", -1,
                              kTroisNoms, 0, nullptr));
  EXPECT_TRUE(vu);
  EXPECT_EQ(valeur, 1);
  // The dialog is gone with the call.
  EXPECT_EQ(Fenetrage::FichesApplication().ComponentCount(), fiches);
}

TEST_F(DialogueSaisie, AnnulerNeChangeRien) {
  const std::vector<std::pair<const char*, std::function<void(TMKCustomBoiteDeDialogue&)>>> fermetures = {
      {"Annuler", [](TMKCustomBoiteDeDialogue& ABoite) { Presser(ABoite, MKBCancel); }},
      {"Echap", [](TMKCustomBoiteDeDialogue& ABoite) { S::Touche(ABoite, kToucheEchap); }},
  };
  for (const auto& fermeture : fermetures) {
    const char* nom = fermeture.first;
    const auto& fermer = fermeture.second;
    int32_t valeur = 1;
    Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
      ACadre.ComboSaisie()->SetItemIndex(2);
      fermer(ABoite);
    };
    EXPECT_FALSE(F::SaisirValeur(nullptr, &valeur, u"Essai", -1, kTroisNoms, 0, nullptr)) << nom;
    EXPECT_EQ(valeur, 1) << nom;
    Chaine texte = u"avant";
    Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
      ACadre.EditChaine()->SetText(u"après");
      fermer(ABoite);
    };
    EXPECT_FALSE(F::SaisirValeur(nullptr, &texte, u"Essai", -1, {}, 4, nullptr)) << nom;
    EXPECT_EQ(texte, u"avant") << nom;
  }
}

TEST_F(DialogueSaisie, EntreeDonneLeFocusAValider) {
  for (const uint8_t genre : {uint8_t(0), uint8_t(2), uint8_t(3), uint8_t(4)}) {
    // The value of each kind.
    int32_t entier = 0;
    int64_t grand = 0;
    Extended reel = 0;
    Chaine chaine;
    void* const valeurs[] = {&entier, nullptr, &grand, &reel, &chaine};
    void* v = valeurs[genre];
    Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
      S::Activer(&ABoite);
      // The field shown has the focus once the frame shows.
      TWinControl* champ = ACadre.EditeurFocus();
      ASSERT_NE(champ, nullptr);
      EXPECT_TRUE(champ->Focused()) << int(genre);
      S::Touche(*champ, kToucheEntree);
      EXPECT_TRUE(ABoite.Bouton(MKBOK)->Focused()) << int(genre);
      EXPECT_EQ(ABoite.Bouton(MKBOK)->Caption(), u"&Valider");
      // Another key leaves the focus where it is.
      champ->SetFocus();
      S::Touche(*champ, 'B', {}, u"b");
      EXPECT_FALSE(ABoite.Bouton(MKBOK)->Focused()) << int(genre);
      Presser(ABoite, MKBCancel);
    };
    EXPECT_FALSE(F::SaisirValeur(nullptr, v, u"Essai", -1, {}, genre, nullptr)) << int(genre);
  }
}

TEST_F(DialogueSaisie, CentreeSurLeControle) {
  TCustomForm fiche(nullptr);
  fiche.SetBounds(0, 0, 800, 600);
  TWinControl controle(&fiche);
  controle.SetParent(&fiche);
  struct TCas {
    TRect Controle;
  };
  const TCas cas[] = {{{300, 250, 500, 290}}, {{5, 7, 26, 30}}};
  for (const TCas& c : cas) {
    controle.SetBounds(c.Controle.Left, c.Controle.Top, c.Controle.Width(), c.Controle.Height());
    int32_t valeur = 0;
    TRect place;
    Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse&) {
      place = ABoite.BoundsRect();
      Presser(ABoite, MKBCancel);
    };
    F::SaisirValeur(nullptr, &valeur, u"Essai", -1, {}, 0, &controle);
    // Halves rounded toward zero.
    const int32_t w = place.Width(), h = place.Height();
    EXPECT_EQ(place.Left, c.Controle.Left + (c.Controle.Width() - w) / 2);
    EXPECT_EQ(place.Top, c.Controle.Top + (c.Controle.Height() - h) / 2);
  }
}

TEST_F(DialogueSaisie, LesBarresSuiventLeContenu) {
  // Eight names: the boxes go beyond the frame's height, the vertical bar
  // shows once the frame is shown; nothing scrolls across.
  uint8_t set[1] = {0};
  TypeListeString noms = Noms({u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"});
  Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
    S::TraiterEvenements();
    EXPECT_TRUE(ACadre.ScrollBarV()->Visible());
    EXPECT_FALSE(ACadre.ScrollBarH()->Visible());
    EXPECT_EQ(ACadre.ScrollBoxSaisie()->Width(), 377);
    S::Cliquer(*ACadre.CheckBox(7), 3, 3);
    Presser(ABoite, MKBOK);
  };
  EXPECT_TRUE(F::SaisirValeur(nullptr, set, u"Essai", 1, noms, 5, nullptr));
  EXPECT_EQ(set[0], 0x80);
  // Three names fit: no bar.
  Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
    S::TraiterEvenements();
    EXPECT_FALSE(ACadre.ScrollBarV()->Visible());
    EXPECT_FALSE(ACadre.ScrollBarH()->Visible());
    Presser(ABoite, MKBCancel);
  };
  EXPECT_FALSE(F::SaisirValeur(nullptr, set, u"Essai", 1, kTroisNoms, 5, nullptr));
}

TEST_F(DialogueSaisie, ValeursTypees) {
  // Each type through its kind; the dialog's editor changed, then
  // "&Valider".
  struct TCas {
    const char* Nom;
    TypeValeurProp Valeur;
    TypeListeString Noms;
    std::function<void(TFrameDeSaisieDiverse&)> Saisir;
    TypeValeurProp Attendue;
  };
  TypeByteSet membres;
  membres.Inclure(1);
  membres.Inclure(200);
  TypeByteSet apres = membres;
  apres.Inclure(0);
  const std::vector<TCas> cas = {
      {"integer", TypeValeurProp(int32_t(80)), {}, [](auto& c) { c.EditNumerique()->SetText(u"8080"); },
       TypeValeurProp(int32_t(8080))},
      {"integer nomme", TypeValeurProp(int32_t(0)), kTroisNoms, [](auto& c) { c.ComboSaisie()->SetItemIndex(2); },
       TypeValeurProp(int32_t(2))},
      {"cardinal", TypeValeurProp(uint32_t(0)), {}, [](auto& c) { c.EditNumerique()->SetText(u"1500"); },
       TypeValeurProp(uint32_t(1500))},
      {"cardinal tape", TypeValeurProp(uint32_t(1500)), {},
       [](auto& c) {
         c.EditNumerique()->SelectAll();
         S::Touche(*c.EditNumerique(), kToucheRetourArriere);
         for (const char16_t chiffre : Chaine(u"4294967295"))
           S::Touche(*c.EditNumerique(), chiffre, {}, Chaine(1, chiffre));
         S::Touche(*c.EditNumerique(), kToucheEntree);
       },
       TypeValeurProp(uint32_t(4294967295u))},
      {"int64", TypeValeurProp(int64_t(1)), {}, [](auto& c) { c.EditChaine()->SetText(u"-42"); },
       TypeValeurProp(int64_t(-42))},
      {"extended", TypeValeurProp(Extended(1)), {}, [](auto& c) { c.EditNumerique()->SetText(u"3,25"); },
       TypeValeurProp(Extended(3.25L))},
      {"string", TypeValeurProp(Chaine(u"a")), {}, [](auto& c) { c.EditChaine()->SetText(u"Élève"); },
       TypeValeurProp(Chaine(u"Élève"))},
      {"set", TypeValeurProp(membres), {}, [](auto& c) { c.EditChaine()->SetText(u"[0..1,200]"); },
       TypeValeurProp(apres)},
      {"set nomme", TypeValeurProp(TypeByteSet{}), kTroisNoms, [](auto& c) { c.CheckBox(1)->SetChecked(true); },
       TypeValeurProp(TypeByteSet{1})},
      {"date", TypeValeurProp::DateHeure(EncodeDate(2001, 11, 5)), {},
       [](auto& c) { c.EditDate()->SetText(u"01/09/2026"); }, TypeValeurProp::DateHeure(EncodeDate(2026, 9, 1))},
  };
  for (const TCas& c : cas) {
    TypeValeurProp valeur = c.Valeur;
    Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
      c.Saisir(ACadre);
      Presser(ABoite, MKBOK);
    };
    EXPECT_TRUE(F::SaisirValeurProp(nullptr, valeur, u"Essai", c.Noms, nullptr)) << c.Nom;
    EXPECT_TRUE(ValeursEgales(valeur, c.Attendue)) << c.Nom;
  }
  // A set's size is 32 bytes: member 255 is read and written.
  TypeValeurProp set{TypeByteSet{255}};
  Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
    EXPECT_EQ(ACadre.EditChaine()->Text(), u"[255]");
    ACadre.EditChaine()->SetText(u"[254..255]");
    Presser(ABoite, MKBOK);
  };
  EXPECT_TRUE(F::SaisirValeurProp(nullptr, set, u"Essai", {}, nullptr));
  EXPECT_TRUE(ValeursEgales(set, TypeValeurProp(TypeByteSet{254, 255})));
}

TEST_F(DialogueSaisie, RefusEtTypesSansSaisie) {
  // "abc" for an Integer is refused, the value kept; so is a letter in a
  // 64-bit integer.
  struct TCas {
    const char* Nom;
    TypeValeurProp Valeur;
    std::function<void(TFrameDeSaisieDiverse&)> Saisir;
  };
  const std::vector<TCas> refus = {
      {"integer", TypeValeurProp(int32_t(1800)), [](auto& c) { c.EditNumerique()->SetText(u"abc"); }},
      {"cardinal", TypeValeurProp(uint32_t(30)), [](auto& c) { c.EditNumerique()->SetText(u""); }},
      {"int64", TypeValeurProp(int64_t(7)), [](auto& c) { c.EditChaine()->SetText(u"12a"); }},
      {"extended", TypeValeurProp(Extended(0.5L)), [](auto& c) { c.EditNumerique()->SetText(u"x"); }},
      {"set", TypeValeurProp(TypeByteSet{3}), [](auto& c) { c.EditChaine()->SetText(u"[1,x]"); }},
      {"date", TypeValeurProp::DateHeure(EncodeDate(2001, 11, 5)), [](auto& c) { c.EditDate()->SetText(u"3"); }},
  };
  for (const TCas& c : refus) {
    TypeValeurProp valeur = c.Valeur;
    Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
      c.Saisir(ACadre);
      Presser(ABoite, MKBOK);
    };
    EXPECT_FALSE(F::SaisirValeurProp(nullptr, valeur, u"Essai", {}, nullptr)) << c.Nom;
    EXPECT_TRUE(ValeursEgales(valeur, c.Valeur)) << c.Nom;
  }
  // "abc" typed in place of the value: the field takes no letter, and an
  // empty field is no number.
  TypeValeurProp entier(int32_t(1800));
  Action = [&](TMKCustomBoiteDeDialogue& ABoite, TFrameDeSaisieDiverse& ACadre) {
    ACadre.EditNumerique()->SelectAll();
    S::Touche(*ACadre.EditNumerique(), kToucheRetourArriere);
    for (const char16_t* lettre : {u"a", u"b", u"c"}) S::Touche(*ACadre.EditNumerique(), lettre[0] - 32, {}, lettre);
    EXPECT_EQ(ACadre.EditNumerique()->Text(), u"");
    Presser(ABoite, MKBOK);
  };
  EXPECT_FALSE(F::SaisirValeurProp(nullptr, entier, u"Essai", {}, nullptr));
  EXPECT_EQ(entier.VInteger, 1800);
  // A Boolean, a sub-tree and a blob: no dialog, false, unchanged.
  Boites = 0;
  const uint8_t octets[2] = {1, 2};
  for (TypeValeurProp sansSaisie : {TypeValeurProp(true), TypeValeurProp(static_cast<TProprietes*>(nullptr)),
                                    TypeValeurProp::Blob(octets, 2)}) {
    const TypeValeurProp avant = sansSaisie;
    EXPECT_FALSE(F::SaisirValeurProp(nullptr, sansSaisie, u"Essai", {}, nullptr));
    EXPECT_TRUE(ValeursEgales(sansSaisie, avant));
  }
  EXPECT_EQ(Boites, 0);
}

}  // namespace FrameSaisieDiverseTest
