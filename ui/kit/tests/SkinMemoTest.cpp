#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/MenuUtilitaires.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinMemo.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/tests/KitEssai.h"

namespace SkinMemoTest {

namespace S = SimulationSaisie;

class SkinMemo : public KitEssai::TEssaiFenetres {};

struct TPlage {
  int32_t Min, Max, Page, Position;
  bool operator==(const TPlage&) const = default;
};

TPlage Plage(const TMKbsSkinScrollBar& ABarre) {
  return {ABarre.Min(), ABarre.Max(), ABarre.PageSize(), ABarre.Position()};
}

TEST_F(SkinMemo, LaBarreGardeSaPositionDansSaPlage) {
  TMKbsSkinScrollBar barre(nullptr);
  int32_t changements = 0;
  barre.OnChange = [&] { ++changements; };
  EXPECT_EQ(Plage(barre), (TPlage{0, 100, 0, 0}));
  struct TCas {
    const char* Nom;
    TPlage Demande;
    TPlage Attendu;
  };
  const std::vector<TCas> cas = {
      {"dans la plage", {0, 20, 5, 7}, {0, 20, 5, 7}},
      // With a page, the last position leaves the page to fill the rest.
      {"au-dela de la page", {0, 20, 5, 30}, {0, 20, 5, 16}},
      {"sans page", {0, 20, 0, 30}, {0, 20, 0, 20}},
      {"sous le minimum", {10, 20, 0, 3}, {10, 20, 0, 10}},
      {"maximum sous le minimum", {10, 5, 0, 3}, {10, 10, 0, 10}},
      {"page plus grande que la plage", {0, 9, 50, 4}, {0, 9, 10, 0}},
      {"tout a zero", {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const TCas& c : cas) {
    barre.SetRange(c.Demande.Min, c.Demande.Max, c.Demande.Page, c.Demande.Position);
    EXPECT_EQ(Plage(barre), c.Attendu) << c.Nom;
  }
  // Every change of the position, by code, is told once.
  changements = 0;
  barre.SetRange(0, 50, 10, 0);
  barre.SetPosition(12);
  barre.SetPosition(12);
  barre.SetMax(5);
  EXPECT_EQ(changements, 2);
  EXPECT_EQ(barre.Position(), 0);
}

// A memo three lines high with its bar, on a shown form.
class MemoEtBarre : public SkinMemo {
 protected:
  void SetUp() override {
    SkinMemo::SetUp();
    Fiche = new TCustomForm(nullptr);
    Fiche->SetBounds(0, 0, 400, 300);
    Memo = new TMKSkinMemo(Fiche);
    Memo->SetParent(Fiche);
    Memo->SetBounds(10, 10, 300, HauteurTexte(TFont{}, u"Wq") * 3 + 2);
    Barre = new TMKbsSkinScrollBar(Fiche);
    Barre->SetKind(TScrollBarKind::sbVertical);
    Barre->SetParent(Fiche);
    Barre->SetBounds(310, 10, 17, Memo->Height());
    Memo->SetVScrollBar(Barre);
    Fiche->Show();
    S::TraiterEvenements();
  }
  void TearDown() override {
    delete Fiche;
    SkinMemo::TearDown();
  }
  TCustomForm* Fiche = nullptr;
  TMKSkinMemo* Memo = nullptr;
  TMKbsSkinScrollBar* Barre = nullptr;
};

TEST_F(MemoEtBarre, BarreCacheeQuandToutTientMontreeAuDela) {
  EXPECT_EQ(Memo->LignesVisibles(), 3);
  Memo->SetText(u"un\ndeux\ntrois");
  EXPECT_EQ(Memo->LineCount(), 3);
  EXPECT_FALSE(Barre->Visible());
  EXPECT_EQ(Plage(*Barre), (TPlage{0, 0, 0, 0}));
  Memo->AjouterLigne(u"quatre");
  EXPECT_EQ(Memo->LineCount(), 4);
  EXPECT_TRUE(Barre->Visible());
  EXPECT_EQ(Plage(*Barre), (TPlage{0, 4, 4, 0}));
  for (int32_t i = 5; i <= 10; ++i) Memo->AjouterLigne(u"ligne " + DepuisUtf8(std::to_string(i)));
  EXPECT_EQ(Barre->Max(), 10);
  EXPECT_EQ(Barre->PageSize(), 4);
  // The bar scrolls the memo; the wheel one line per notch.
  Barre->SetPosition(0);
  S::TraiterEvenements();
  Barre->SetPosition(5);
  EXPECT_EQ(Memo->FirstVisibleLine(), 5);
  S::Molette(*Memo, 120);
  EXPECT_EQ(Memo->FirstVisibleLine(), 4);
  EXPECT_EQ(Barre->Position(), 4);
  S::Molette(*Memo, -120);
  S::Molette(*Memo, 0);
  EXPECT_EQ(Memo->FirstVisibleLine(), 6);
  // Clearing hides it again.
  Memo->Clear();
  EXPECT_FALSE(Barre->Visible());
  EXPECT_EQ(Plage(*Barre), (TPlage{0, 0, 0, 0}));
  // A hidden memo hides its bar at the next follow-up, whatever its lines.
  Memo->SetText(u"1\n2\n3\n4\n5");
  EXPECT_TRUE(Barre->Visible());
  Memo->Hide();
  EXPECT_TRUE(Barre->Visible());
  Memo->AjouterLigne(u"6");
  EXPECT_FALSE(Barre->Visible());
}

TEST_F(MemoEtBarre, ContourArrondiFinEtPropre) {
  const TMKCustomArrondi& arrondi = Memo->Arrondi();
  EXPECT_EQ(arrondi.RayonCourbure(), 2);
  EXPECT_EQ(arrondi.CoinsArrondis(), (TCoinsArrondis{akHautGauche, akBasGauche, akHautDroit, akBasDroit}));
  EXPECT_FALSE(arrondi.ParentRayonCourbure());
  EXPECT_FALSE(arrondi.ParentCoinsArrondis());
  EXPECT_TRUE(arrondi.Bordure());
  EXPECT_EQ(arrondi.LargeurBordure(), 1);
  EXPECT_EQ(arrondi.CouleurBordure().CouleurActive(), 0xB3B3B3);
  EXPECT_EQ(arrondi.CouleurBordure().CouleurInactive(), 0xB3B3B3);
  // Painted over the text: the edges grey, the inside the memo's white.
  const int32_t milieu = Memo->Height() / 2;
  EXPECT_EQ(S::Pixel(*Memo, 0, milieu), 0xB3B3B3);
  EXPECT_EQ(S::Pixel(*Memo, Memo->Width() - 1, milieu), 0xB3B3B3);
  EXPECT_EQ(S::Pixel(*Memo, 150, Memo->Height() - 1), 0xB3B3B3);
  EXPECT_EQ(S::Pixel(*Memo, 150, milieu), 0xFFFFFF);
  // The window cut to the rounded region, recomputed on a size change.
  EXPECT_FALSE(arrondi.RegionContour().Contient(0, 0));
  EXPECT_TRUE(arrondi.RegionContour().Contient(2, 0));
  Memo->SetWidth(200);
  S::Pixel(*Memo, 0, 0);
  EXPECT_EQ(arrondi.RegionContour().Limites(), (TRect{0, 0, 200, Memo->Height()}));
}

TEST_F(MemoEtBarre, UneBarreLibereeAvantLeMemoEstOubliee) {
  Memo->SetText(u"1\n2\n3\n4\n5");
  delete Barre;
  EXPECT_EQ(Memo->VScrollBar(), nullptr);
  Memo->AjouterLigne(u"6");
  EXPECT_EQ(Memo->LineCount(), 6);
}

// The context menu's items: caption and state, in order.
std::vector<std::string> Items(TMKSkinPopupMenu* AMenu) {
  std::vector<std::string> items;
  if (AMenu == nullptr) return items;
  for (int32_t i = 0; i < AMenu->Items().Count(); ++i) {
    const TMenuItem& item = *AMenu->Items().Items(i);
    items.push_back(VersUtf8(item.Caption) + (item.Enabled ? "" : " (inactif)"));
  }
  return items;
}

TEST_F(MemoEtBarre, MenuContextuelSelonLaSelectionEtLaLectureSeule) {
  std::vector<TObject*> popups;
  Memo->OnPopup = [&](TObject* ASender) { popups.push_back(ASender); };
  // Empty, text in the clipboard: only pasting is possible.
  Memo->SetText(u"presse-papiers");
  Memo->SelectAll();
  Memo->CopyToClipboard();
  Memo->Clear();
  S::MenuContextuel(*Memo, 5, 5);
  EXPECT_EQ(Items(Memo->MenuContextuel()),
            (std::vector<std::string>{"Annuler (inactif)", "-", "Couper (inactif)", "Copier (inactif)", "Coller",
                                      "Supprimer (inactif)", "-", "Sélectionner tout (inactif)"}));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0], Memo->MenuContextuel());
  // At the request's point.
  EXPECT_EQ(Memo->MenuContextuel()->PopupPoint(), Memo->ClientToScreen({5, 5}));
  EXPECT_NE(Memo->MenuContextuel()->Fenetre(), nullptr);
  // Text, a selection, the clipboard full.
  Memo->SetText(u"bonjour le monde");
  Memo->SetSelStart(0);
  Memo->SetSelLength(7);
  EXPECT_EQ(Memo->SelText(), u"bonjour");
  Memo->CopyToClipboard();
  S::MenuContextuel(*Memo, 5, 5);
  // Text set by code leaves nothing to undo.
  EXPECT_EQ(Items(Memo->MenuContextuel()), (std::vector<std::string>{"Annuler (inactif)", "-", "Couper", "Copier",
                                                                     "Coller", "Supprimer", "-", "Sélectionner tout"}));
  // Read-only with a selection: only copying (and selecting all).
  Memo->SetReadOnly(true);
  S::MenuContextuel(*Memo, 5, 5);
  EXPECT_EQ(Items(Memo->MenuContextuel()),
            (std::vector<std::string>{"Annuler (inactif)", "-", "Couper (inactif)", "Copier", "Coller (inactif)",
                                      "Supprimer (inactif)", "-", "Sélectionner tout"}));
  // All selected: nothing more to select.
  Memo->SelectAll();
  S::MenuContextuel(*Memo, 5, 5);
  EXPECT_EQ(Items(Memo->MenuContextuel()).back(), "Sélectionner tout (inactif)");
  EXPECT_EQ(popups.size(), 4u);
}

TEST_F(MemoEtBarre, LesActionsDuMenu) {
  Memo->SetText(u"bonjour le monde");
  Memo->SetSelStart(8);
  Memo->SetSelLength(3);
  S::MenuContextuel(*Memo, 5, 5);
  TMKSkinPopupMenu* menu = Memo->MenuContextuel();
  ASSERT_NE(menu, nullptr);
  auto item = [&](int32_t AIndex) -> TMenuItem& { return *menu->Items().Items(AIndex); };
  // "Supprimer", then "Annuler" gives the text back.
  item(5).Click();
  EXPECT_EQ(Memo->Text(), u"bonjour monde");
  S::MenuContextuel(*Memo, 5, 5);
  menu = Memo->MenuContextuel();
  item(0).Click();
  EXPECT_EQ(Memo->Text(), u"bonjour le monde");
  // "Sélectionner tout", "Couper", "Coller".
  item(7).Click();
  EXPECT_EQ(Memo->SelText(), u"bonjour le monde");
  S::MenuContextuel(*Memo, 5, 5);
  menu = Memo->MenuContextuel();
  item(2).Click();
  EXPECT_EQ(Memo->Text(), u"");
  S::MenuContextuel(*Memo, 5, 5);
  menu = Memo->MenuContextuel();
  item(4).Click();
  EXPECT_EQ(Memo->Text(), u"bonjour le monde");
  // A disabled item does nothing.
  Memo->SetReadOnly(true);
  S::MenuContextuel(*Memo, 5, 5);
  menu = Memo->MenuContextuel();
  Memo->SelectAll();
  item(2).Click();
  EXPECT_EQ(Memo->Text(), u"bonjour le monde");
}

TEST_F(MemoEtBarre, MajF10EtToucheMenuAuCentre) {
  const TPoint centre = Memo->ClientToScreen({Memo->Width() / 2, Memo->Height() / 2});
  struct TCas {
    const char* Nom;
    int32_t Touche;
    TShiftState Etat;
  };
  const std::vector<TCas> cas = {{"Maj+F10", kToucheF10, TShiftState{ssShift}}, {"menu", kToucheMenu, {}}};
  for (const TCas& c : cas) {
    TMKSkinPopupMenu* avant = Memo->MenuContextuel();
    S::Touche(*Memo, c.Touche, c.Etat);
    ASSERT_NE(Memo->MenuContextuel(), nullptr) << c.Nom;
    EXPECT_NE(Memo->MenuContextuel(), avant) << c.Nom;
    EXPECT_EQ(Memo->MenuContextuel()->PopupPoint(), centre) << c.Nom;
    Memo->MenuContextuel()->Fermer();
  }
  // F10 alone asks for nothing.
  TMKSkinPopupMenu* avant = Memo->MenuContextuel();
  S::Touche(*Memo, kToucheF10);
  EXPECT_EQ(Memo->MenuContextuel(), avant);
}

TEST_F(MemoEtBarre, UnMenuPropreSAfficheALaPlace) {
  TMKPopupMenu propre(nullptr);
  auto* item = new TMenuItem(&propre);
  item->Caption = u"Propre";
  propre.Items().Add(item);
  Memo->PopupMenu = &propre;
  S::Touche(*Memo, kToucheMenu);
  EXPECT_EQ(Memo->MenuContextuel(), nullptr);
  EXPECT_EQ(propre.PopupPoint(), Memo->ClientToScreen({0, 0}));
  propre.Fermer();
  S::MenuContextuel(*Memo, 7, 8);
  EXPECT_EQ(propre.PopupPoint(), Memo->ClientToScreen({7, 8}));
  propre.Fermer();
  Memo->PopupMenu = nullptr;
}

TEST_F(SkinMemo, LeMenuChoisitALaSourisEtAuClavier) {
  TMKSkinPopupMenu menu(nullptr);
  std::vector<std::string> clics;
  for (const char16_t* texte : {u"&Premier", u"-", u"Inactif", u"Dernier"}) {
    auto* item = new TMenuItem(&menu);
    item->Caption = texte;
    item->Enabled = Chaine(texte) != u"Inactif";
    item->OnClick = [&clics, item] { clics.push_back(VersUtf8(item->CaptionAffichee())); };
    menu.Items().Add(item);
  }
  menu.Popup(100, 80);
  TCustomForm* fenetre = menu.Fenetre();
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->Left(), 100);
  EXPECT_EQ(fenetre->Top(), 80);
  auto milieu = [&](int32_t AIndex) {
    const TRect r = menu.ItemRect(*menu.Items().Items(AIndex));
    return TPoint{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
  };
  // A disabled item or a separator keeps the menu open.
  for (int32_t i : {1, 2}) {
    S::Deplacer(*fenetre, milieu(i).X, milieu(i).Y);
    S::Cliquer(*fenetre, milieu(i).X, milieu(i).Y);
    EXPECT_NE(menu.Fenetre(), nullptr) << i;
  }
  S::Deplacer(*fenetre, milieu(3).X, milieu(3).Y);
  // Selected: the item is drawn in the selected colour.
  EXPECT_EQ(S::Pixel(*fenetre, milieu(3).X, menu.ItemRect(*menu.Items().Items(3)).Top + 1), menu.SelectedColor);
  S::Cliquer(*fenetre, milieu(3).X, milieu(3).Y);
  EXPECT_EQ(menu.Fenetre(), nullptr);
  EXPECT_EQ(clics, (std::vector<std::string>{"Dernier"}));
  // Keys: down skips the separator, Enter chooses, Escape closes.
  menu.Popup(100, 80);
  fenetre = menu.Fenetre();
  ASSERT_NE(fenetre, nullptr);
  S::Touche(*fenetre, kToucheBas);
  S::Touche(*fenetre, kToucheBas);
  S::Touche(*fenetre, kToucheEntree);
  EXPECT_NE(menu.Fenetre(), nullptr);
  S::Touche(*fenetre, kToucheHaut);
  S::Touche(*fenetre, kToucheEntree);
  EXPECT_EQ(menu.Fenetre(), nullptr);
  EXPECT_EQ(clics, (std::vector<std::string>{"Dernier", "Premier"}));
  menu.Popup(100, 80);
  S::Touche(*menu.Fenetre(), kToucheEchap);
  EXPECT_EQ(menu.Fenetre(), nullptr);
  EXPECT_EQ(clics.size(), 2u);
}

TEST_F(SkinMemo, LeMenuPrendLesCouleursDuSkin) {
  TMKbsSkinData skin;
  const TJeuxCouleurs& fraise = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  skin.SetSkinJeuxCouleurs(fraise);
  TMKSkinPopupMenu menu(nullptr);
  menu.Degrade = true;
  menu.SetMKSkinData(&skin);
  EXPECT_FALSE(menu.Degrade);
  EXPECT_EQ(menu.Color, fraise.CouleurMoyen1);
  EXPECT_EQ(menu.BarColor, fraise.CouleurMoyen1);
  EXPECT_EQ(menu.SelectedColor, fraise.CouleurFoncee);
  EXPECT_EQ(menu.SelectedBorderColor, fraise.CouleurMoyen1);
  EXPECT_EQ(menu.SeparatorColor, fraise.CouleurFoncee);
  // The separator: a line at the middle, from the bar + 4 to 2 before the
  // right edge.
  menu.BarWidth = 10;
  for (const char16_t* texte : {u"Un", u"-"}) {
    auto* item = new TMenuItem(&menu);
    item->Caption = texte;
    menu.Items().Add(item);
  }
  menu.Popup(0, 0);
  ASSERT_NE(menu.Fenetre(), nullptr);
  const TRect r = menu.ItemRect(*menu.Items().Items(1));
  const int32_t milieu = r.Top + r.Height() / 2;
  EXPECT_EQ(S::Pixel(*menu.Fenetre(), r.Left + 14, milieu), fraise.CouleurFoncee);
  EXPECT_EQ(S::Pixel(*menu.Fenetre(), r.Left + 13, milieu), fraise.CouleurMoyen1);
  EXPECT_EQ(S::Pixel(*menu.Fenetre(), r.Right - 3, milieu), fraise.CouleurFoncee);
  EXPECT_EQ(S::Pixel(*menu.Fenetre(), r.Right - 2, milieu), fraise.CouleurMoyen1);
  EXPECT_EQ(S::Pixel(*menu.Fenetre(), r.Left + 5, milieu), fraise.CouleurMoyen1);
}

TEST(MenuUtilitaires, ItemsVisiblesEtGestionnaires) {
  TMenuItem racine(nullptr);
  struct TItem {
    bool Visible;
    TMenuBreak Break;
  };
  const std::vector<TItem> items = {{false, TMenuBreak::mbNone}, {true, TMenuBreak::mbNone},
                                    {true, TMenuBreak::mbNone},  {false, TMenuBreak::mbNone},
                                    {true, TMenuBreak::mbBreak}, {false, TMenuBreak::mbNone}};
  for (const TItem& i : items) {
    auto* item = new TMenuItem(nullptr);
    item->Visible = i.Visible;
    item->Break = i.Break;
    racine.Add(item);
  }
  EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(racine), 1);
  const std::vector<bool> derniers = {false, false, true, false, true, false};
  for (size_t i = 0; i < derniers.size(); ++i)
    EXPECT_EQ(TMenuUtilitaires::IsLastMenuVisible(*racine.Items(static_cast<int32_t>(i))), derniers[i]) << i;
  TMenuItem vide(nullptr);
  EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(vide), 0);
  // Both handlers, all the way down.
  auto* sous = new TMenuItem(nullptr);
  racine.Items(1)->Add(sous);
  int32_t mesures = 0;
  TMenuUtilitaires::Menu_SetItemEvent(
      racine, [&](TMenuItem&, QPainter&, int32_t&, int32_t&) { ++mesures; },
      [](TMenuItem&, QPainter&, const TRect&, bool) {});
  EXPECT_TRUE(sous->OnMeasureItem && sous->OnDrawItem);
  EXPECT_TRUE(racine.Items(5)->OnMeasureItem);
  // An item freed leaves its parent; a parent frees its items.
  delete racine.Items(0);
  EXPECT_EQ(racine.Count(), 5);
  EXPECT_EQ(sous->MenuIndex(), 0);
  EXPECT_EQ(racine.Items(0)->MenuIndex(), 0);
}

TEST(MenuUtilitaires, LibelleSansEsperluettes) {
  const std::vector<std::pair<Chaine, Chaine>> cas = {
      {u"&Fichier", u"Fichier"}, {u"A && B", u"A & B"}, {u"Fin&", u"Fin"}, {u"-", u"-"}};
  for (const auto& [libelle, affiche] : cas) {
    TMenuItem item(nullptr);
    item.Caption = libelle;
    EXPECT_EQ(item.CaptionAffichee(), affiche);
  }
}

}  // namespace SkinMemoTest
