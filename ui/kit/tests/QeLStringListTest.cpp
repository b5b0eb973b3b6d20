#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "platform/BoucleMessages.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QeLStringList.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/tests/KitEssai.h"

namespace QeLStringListTest {

namespace S = SimulationSaisie;

// A form holding a grid of three columns ("colA" 80, "colB" 100, "colC"
// 60), the title row and the creation line fixed, and five elements whose
// cells read "A1", "B1" ... (column letter, element number).
class Liste : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Fiche = std::make_unique<TCustomForm>(nullptr);
    Fiche->SetBounds(0, 0, 400, 300);
    Grille = new TQeLStringList(Fiche.get());
    Grille->SetParent(Fiche.get());
    Grille->SetBounds(0, 0, 400, 300);
    auto texte = [this](int32_t ACol, int32_t ARow) {
      Lus.push_back(ARow);
      return Chaine(1, static_cast<char16_t>(u'A' + ACol)) + VersChaine(std::to_string(Grille->ElementDeLigne(ARow)));
    };
    Grille->DeclarerColonne(u"colA", 80, u"Titre A", {}, texte);
    Grille->DeclarerColonne(
        u"colB", 100, u"Titre B", [this](int32_t ARow) { Trace.push_back("clic B " + std::to_string(ARow)); }, texte,
        [](int32_t ACol) { return Chaine(u"Rappel ") + VersChaine(std::to_string(ACol)); });
    Grille->DeclarerColonne(u"colC", 60, u"Titre C", {}, texte);
    Grille->SetFixedRows(2);
    Grille->SetQeLOptions({qeloCreation, qeloSuppression, qeloModification});
    Grille->SetLibelleCreationLong(u"Cliquez ici pour ajouter");
    Grille->SetRowCount(2 + 5);
    Grille->SurSelection = [this] { Trace.push_back("sélection " + std::to_string(Grille->Row())); };
    Grille->SurSuppression = [this](int32_t ARow) { Trace.push_back("suppression " + std::to_string(ARow)); };
    Grille->SurCreation = [this](int32_t ACol) { Trace.push_back("création " + std::to_string(ACol)); };
    Grille->SurEdition = [this](int32_t ACol, int32_t ARow) {
      Trace.push_back("édition " + std::to_string(ACol) + " " + std::to_string(ARow));
    };
    Grille->SurValidation = [this](int32_t ARow) { Trace.push_back("validation " + std::to_string(ARow)); };
    Fiche->Show();
    S::TraiterEvenements();
  }
  void TearDown() override {
    Fiche.reset();
    KitEssai::TEssaiFenetres::TearDown();
  }

  static Chaine VersChaine(const std::string& ATexte) { return Chaine(ATexte.begin(), ATexte.end()); }

  // The middle of a cell.
  TPoint Centre(int32_t ACol, int32_t ARow) const {
    const TRect r = Grille->RectangleCellule(ACol, ARow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void Cliquer(int32_t ACol, int32_t ARow, TShiftState AShift = {}) {
    const TPoint p = Centre(ACol, ARow);
    S::Presser(*Grille, mbLeft, p.X, p.Y, AShift);
    S::Relacher(*Grille, mbLeft, p.X, p.Y, AShift);
  }
  std::vector<std::string> Prendre() {
    std::vector<std::string> t;
    t.swap(Trace);
    return t;
  }

  std::unique_ptr<TCustomForm> Fiche;
  TQeLStringList* Grille = nullptr;
  std::vector<std::string> Trace;
  std::vector<int32_t> Lus;
};

TEST_F(Liste, LesColonnesSeRetrouventParLeurNom) {
  struct TCas {
    const char16_t* Nom;
    int32_t Largeur;
    bool Affichee;
  };
  // An unknown name answers column 0's width.
  const std::vector<TCas> cas = {
      {u"colA", 80, true}, {u"colB", 100, true}, {u"colC", 60, true}, {u"inconnue", 80, false}, {u"cola", 80, false}};
  for (const TCas& c : cas) {
    EXPECT_EQ(Grille->LargeurColonne(c.Nom), c.Largeur) << std::string(c.Nom, c.Nom + 4);
    EXPECT_EQ(Grille->ColonneAffichee(c.Nom), c.Affichee);
  }
  Grille->SetLargeurColonne(u"colB", 130);
  Grille->SetLargeurColonne(u"inconnue", 500);
  EXPECT_EQ(Grille->LargeurColonne(u"colB"), 130);
  EXPECT_EQ(Grille->LargeurColonnes(), 80 + 130 + 60);
  EXPECT_EQ(Grille->RectangleCellule(2, 3), (TRect{210, 34 + 17, 270, 34 + 34}));
  // A hidden column takes no room and is no more shown.
  Grille->SetColonneAffichee(u"colB", false);
  EXPECT_FALSE(Grille->ColonneAffichee(u"colB"));
  EXPECT_EQ(Grille->LargeurColonne(u"colB"), 130);
  EXPECT_EQ(Grille->LargeurColonnes(), 140);
  EXPECT_EQ(Grille->RectangleCellule(1, 3), TRect{});
  EXPECT_EQ(Grille->RectangleCellule(2, 3), (TRect{80, 51, 140, 68}));
  EXPECT_EQ(Grille->CelluleEnPoint(100, 55), (TQeLCellule{2, 3}));
  // Without columns: the default width.
  Grille->SupprimerColonnes();
  Grille->SetDefaultColWidth(64);
  EXPECT_EQ(Grille->LargeurColonne(u"colA"), 64);
  EXPECT_FALSE(Grille->ColonneAffichee(u"colA"));
}

TEST_F(Liste, LesLignesSeComptentDepuisLeTitreEtLaLigneDeCreation) {
  EXPECT_EQ(Grille->FixedRows(), 2);
  EXPECT_EQ(Grille->RowCount(), 7);
  EXPECT_EQ(Grille->NombreElements(), 5);
  EXPECT_EQ(Grille->LigneCreation(), 1);
  struct TCas {
    int32_t Col, Row;
    const char16_t* Texte;
  };
  const std::vector<TCas> cas = {
      {0, 0, u"Titre A"},
      {1, 0, u"Rappel 1"},  // the title callback wins
      {0, 1, u"Cliquez ici pour ajouter"},
      {1, 1, u""},
      {0, 2, u"A1"},
      {2, 2, u"C1"},
      {1, 6, u"B5"},
      {0, 7, u""},
  };
  for (const TCas& c : cas) EXPECT_EQ(Grille->TexteCellule(c.Col, c.Row), Chaine(c.Texte)) << c.Col << " " << c.Row;
  EXPECT_EQ(Grille->StyleCellule(0, 1).Fusion, 3);
  // Data row r is element r - 1 after the title alone; no creation line
  // without creation or with one fixed row.
  Grille->SetFixedRows(1);
  Grille->SetRowCount(1 + 5);
  EXPECT_EQ(Grille->LigneCreation(), -1);
  EXPECT_EQ(Grille->TexteCellule(0, 1), Chaine(u"A1"));
  EXPECT_EQ(Grille->ElementDeLigne(1), 1);
  EXPECT_EQ(Grille->LigneDElement(5), 5);
  Grille->SetFixedRows(2);
  Grille->SetRowCount(2 + 5);
  Grille->SetQeLOptions({qeloSuppression});
  EXPECT_EQ(Grille->LigneCreation(), -1);
  EXPECT_EQ(Grille->TexteCellule(0, 1), Chaine());
  // The row count never goes below the fixed rows.
  Grille->SetRowCount(0);
  EXPECT_EQ(Grille->RowCount(), 2);
  EXPECT_EQ(Grille->NombreElements(), 0);
}

TEST_F(Liste, LaLigneDeCreationPrendLeLibelleCourtQuandLeLongNeTientPas) {
  Grille->SetLibelleCreation(u"Nouvelle");
  EXPECT_EQ(Grille->TexteCellule(0, 1), Chaine(u"Cliquez ici pour ajouter"));
  Grille->SetWidth(60);
  EXPECT_EQ(Grille->TexteCellule(0, 1), Chaine(u"Nouvelle"));
}

TEST_F(Liste, UnClicSelectionneEtLanceLActionDeLaColonne) {
  struct TCas {
    int32_t Col, Row;
    std::vector<std::string> Trace;
    int32_t Element;
  };
  const std::vector<TCas> cas = {
      {0, 3, {"sélection 3"}, 2},
      {1, 4, {"sélection 4", "clic B 4"}, 3},
      // The creation line: the column's action, or the creation event.
      {1, 1, {"clic B 1"}, 3},
      {2, 1, {"création 2"}, 3},
      {0, 0, {}, 3},
      {2, 6, {"sélection 6"}, 5},
  };
  for (const TCas& c : cas) {
    Cliquer(c.Col, c.Row);
    EXPECT_EQ(Prendre(), c.Trace) << c.Col << " " << c.Row;
    EXPECT_EQ(Grille->ElementSelectionne(), c.Element);
  }
  // A press in one cell and a release in another is no click.
  const TPoint a = Centre(1, 2), b = Centre(1, 3);
  S::Presser(*Grille, mbLeft, a.X, a.Y);
  S::Relacher(*Grille, mbLeft, b.X, b.Y);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"sélection 2"}));
}

TEST_F(Liste, LaSourisDesVuesArriveALaGrille) {
  // Pressed in the cells' own windows, as a user does.
  Grille->SetRowCount(2 + 50);
  const TPoint p = Centre(1, 4);
  S::CliquerAuPoint(*Grille, p.X, p.Y);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"sélection 4", "clic B 4"}));
  const TPoint t = Centre(2, 1);
  S::CliquerAuPoint(*Grille, t.X, t.Y);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"création 2"}));
  S::MoletteAuPoint(*Grille, p.X, p.Y, -120);
  EXPECT_EQ(Grille->TopRow(), 5);
}

TEST_F(Liste, LaSelectionDUnElementEtLElementSelectionne) {
  struct TCas {
    int32_t Indice;
    int32_t Row;
    int32_t Element;
  };
  const std::vector<TCas> cas = {{1, 2, 1}, {5, 6, 5}, {0, 6, 5}, {6, 6, 5}, {3, 4, 3}};
  for (const TCas& c : cas) {
    Grille->SelectionnerElement(c.Indice);
    EXPECT_EQ(Grille->Row(), c.Row) << c.Indice;
    EXPECT_EQ(Grille->ElementSelectionne(), c.Element) << c.Indice;
  }
  Grille->ViderSelection();
  EXPECT_EQ(Grille->ElementSelectionne(), 0);
  EXPECT_EQ(Grille->NombreLignesSelectionnees(), 0);
  // A fixed row is never selected.
  Grille->SetRow(1);
  EXPECT_EQ(Grille->Row(), -1);
}

TEST_F(Liste, UneListeSansSelectionNeSelectionneRien) {
  Grille->SetRow(3);
  Grille->SetAvecSelection(false);
  EXPECT_EQ(Grille->Row(), -1);
  Cliquer(0, 4);
  S::Touche(*Grille, kToucheBas);
  Grille->SelectionnerElement(2);
  EXPECT_EQ(Grille->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"sélection 3", "sélection -1"}));
  Grille->SetAvecSelection(true);
  Cliquer(0, 4);
  EXPECT_EQ(Grille->ElementSelectionne(), 3);
}

TEST_F(Liste, LesCellulesCliquables) {
  struct TCas {
    int32_t Col, Row;
    bool Cliquable;
  };
  // Column B has a click action; the title row never runs one.
  for (const TCas& c :
       {TCas{1, 3, true}, TCas{1, 1, true}, TCas{1, 0, false}, TCas{0, 3, false}, TCas{1, 7, false}, TCas{5, 3, false}})
    EXPECT_EQ(Grille->CelluleCliquable(c.Col, c.Row), c.Cliquable) << c.Col << " " << c.Row;
  Grille->SetQeLOptions({});
  EXPECT_FALSE(Grille->CelluleCliquable(1, 1));
}

TEST_F(Liste, LaSelectionParPlage) {
  struct TCas {
    bool Plage;
    std::vector<int32_t> Attendu;
  };
  for (const TCas& c : {TCas{false, {5}}, TCas{true, {3, 4, 5}}}) {
    Grille->SelectionPlage = c.Plage;
    Cliquer(0, 3);
    Cliquer(0, 5, TShiftState{ssShift});
    EXPECT_EQ(Grille->LignesSelectionnees(), c.Attendu) << c.Plage;
  }
  // Shift with the arrows extends from the anchor; without, one row again.
  S::Touche(*Grille, kToucheHaut, TShiftState{ssShift});
  S::Touche(*Grille, kToucheHaut, TShiftState{ssShift});
  S::Touche(*Grille, kToucheHaut, TShiftState{ssShift});
  EXPECT_EQ(Grille->LignesSelectionnees(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Grille->ElementSelectionne(), 1);
  S::Touche(*Grille, kToucheBas);
  EXPECT_EQ(Grille->LignesSelectionnees(), (std::vector<int32_t>{3}));
  Grille->SelectionnerLignes(6, 4);
  EXPECT_EQ(Grille->LignesSelectionnees(), (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(Grille->Row(), 4);
}

TEST_F(Liste, LeClavierDeplaceValideEtSupprime) {
  struct TCas {
    const char* Nom;
    int32_t Touche;
    int32_t Row;
    std::vector<std::string> Trace;
  };
  const std::vector<TCas> cas = {
      {"bas sans sélection", kToucheBas, 2, {"sélection 2"}},
      {"bas", kToucheBas, 3, {"sélection 3"}},
      {"haut", kToucheHaut, 2, {"sélection 2"}},
      {"haut en haut", kToucheHaut, 2, {}},
      {"fin", 0x01000011, 6, {"sélection 6"}},
      {"bas en bas", kToucheBas, 6, {}},
      {"début", 0x01000010, 2, {"sélection 2"}},
      {"entrée", kToucheEntree, 2, {"édition 0 2"}},
      {"suppr", kToucheSuppr, 2, {"suppression 2"}},
  };
  for (const TCas& c : cas) {
    S::Touche(*Grille, c.Touche);
    EXPECT_EQ(Grille->Row(), c.Row) << c.Nom;
    EXPECT_EQ(Prendre(), c.Trace) << c.Nom;
  }
  // Without modification Enter validates the row; without deletion Delete
  // asks nothing.
  Grille->SetQeLOptions({});
  S::Touche(*Grille, kToucheEntree);
  S::Touche(*Grille, kToucheSuppr);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"validation 2"}));
  EXPECT_FALSE(Grille->Supprimer());
}

TEST_F(Liste, LeDoubleClicEditeOuValide) {
  const TPoint p = Centre(2, 4);
  S::DoubleCliquer(*Grille, p.X, p.Y);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"sélection 4", "édition 2 4"}));
  Grille->SetQeLOptions({qeloCreation});
  S::DoubleCliquer(*Grille, p.X, p.Y);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"validation 4"}));
}

TEST_F(Liste, LaSuppressionPorteSurLaLigneSelectionnee) {
  // The delete command and the popup's caption.
  EXPECT_EQ(TQeLStringList::LibelleSuppression(), Chaine(u"Supprimer"));
  EXPECT_FALSE(Grille->Supprimer());
  Grille->SelectionPlage = true;
  Grille->SelectionnerLignes(5, 3);
  EXPECT_TRUE(Grille->Supprimer());
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"sélection 3", "suppression 3"}));
  // The trash button shows with deletion only, and tells its click.
  Grille->SurBoutonPoubelleClick = [this] { Trace.push_back("poubelle"); };
  TControl& poubelle = Grille->BoutonPoubelle();
  EXPECT_TRUE(poubelle.Visible());
  EXPECT_EQ(poubelle.Top() + poubelle.Height() <= 17, true);
  S::Cliquer(poubelle, 8, 8);
  poubelle.SetEnabled(false);
  S::Cliquer(poubelle, 8, 8);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"poubelle"}));
  Grille->SetQeLOptions({qeloCreation});
  EXPECT_FALSE(poubelle.Visible());
}

TEST_F(Liste, UneLigneLacheeSurLaPoubelleEstSupprimeeEtSonFantomeSuitLePointeur) {
  Grille->SurAccederInfoFantome = [](int32_t ARow) { return Chaine(u"fantôme ") + VersChaine(std::to_string(ARow)); };
  const TPoint depart = Centre(0, 4);
  S::Presser(*Grille, mbLeft, depart.X, depart.Y);
  EXPECT_EQ(Grille->FantomeCourant(), Chaine());
  const TShiftState gauche{ssLeft};
  S::Deplacer(*Grille, depart.X + 30, depart.Y + 20, gauche);
  EXPECT_EQ(Grille->FantomeCourant(), Chaine(u"fantôme 4"));
  // The ghost's frame, in the ghost's colour, just off the pointer.
  EXPECT_EQ(S::Pixel(*Grille, depart.X + 30 + 12, depart.Y + 20 + 4 + 5), Grille->CouleurFantome);
  const TRect poubelle = Grille->BoutonPoubelle().BoundsRect();
  S::Deplacer(*Grille, poubelle.Left + 8, poubelle.Top + 8, gauche);
  S::Relacher(*Grille, mbLeft, poubelle.Left + 8, poubelle.Top + 8);
  EXPECT_EQ(Grille->FantomeCourant(), Chaine());
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"sélection 4", "suppression 4"}));
  // Dropped elsewhere: nothing.
  S::Presser(*Grille, mbLeft, depart.X, depart.Y);
  S::Deplacer(*Grille, depart.X + 30, depart.Y + 20, gauche);
  S::Relacher(*Grille, mbLeft, depart.X + 30, depart.Y + 20);
  EXPECT_EQ(Prendre(), std::vector<std::string>{});
}

TEST_F(Liste, LaFrappeAmeneALaLigneRepondue) {
  KitEssai::THorlogeFrappeArretee horloge;
  std::vector<Chaine> tapes;
  int32_t reponse = 4;
  Grille->SurRecherche = [&](const Chaine& ATexte) {
    tapes.push_back(ATexte);
    return reponse;
  };
  S::Touche(*Grille, 'M', {}, u"m");
  S::Touche(*Grille, 'E', {}, u"e");
  S::Touche(*Grille, 'S', {}, u"s");
  EXPECT_EQ(tapes, (std::vector<Chaine>{u"m", u"me", u"mes"}));
  EXPECT_EQ(Grille->Row(), 4);
  // Past the last row: the last row; -1: nowhere.
  reponse = 7;
  S::Touche(*Grille, 'X', {}, u"x");
  EXPECT_EQ(Grille->Row(), 6);
  reponse = -1;
  S::Touche(*Grille, 'Y', {}, u"y");
  EXPECT_EQ(Grille->Row(), 6);
  // A second without typing keeps the search; more starts a new one.
  horloge.Avancer(std::chrono::milliseconds(1000));
  S::Touche(*Grille, 'Z', {}, u"z");
  horloge.Avancer(std::chrono::milliseconds(1001));
  S::Touche(*Grille, 'A', {}, u"a");
  EXPECT_EQ(tapes.back(), u"a");
  EXPECT_EQ(tapes[tapes.size() - 2], u"mesxyz");
}

TEST_F(Liste, LaSaisieEnPlaceSeValideOuSAnnule) {
  struct TCas {
    const char* Nom;
    int32_t Touche;
    TQeLFinSaisie Fin;
    const char16_t* Texte;
  };
  const std::vector<TCas> cas = {
      {"entrée", kToucheEntree, TQeLFinSaisie::qfsEntree, u"xy"},
      {"tabulation", kToucheTab, TQeLFinSaisie::qfsTabulation, u"xy"},
      {"échap", kToucheEchap, TQeLFinSaisie::qfsAnnulee, u"xy"},
  };
  for (const TCas& c : cas) {
    TRect place;
    int32_t longueur = 0;
    PosterSurThreadPrincipal([&] {
      TMKbsSkinEdit* edit = Grille->EditeurEnPlace();
      ASSERT_NE(edit, nullptr);
      place = edit->BoundsRect();
      longueur = edit->MaxLength();
      // The initial text is selected: typing replaces it.
      S::Touche(*edit, 'X', {}, u"x");
      S::Touche(*edit, 'Y', {}, u"y");
      S::Touche(*edit, 'Z', {}, u"z");
      S::Touche(*edit, c.Touche);
    });
    Chaine texte;
    EXPECT_EQ(Grille->SaisieEnPlace(1, 3, 2, u"http://+:80/", texte), c.Fin) << c.Nom;
    EXPECT_EQ(texte, Chaine(c.Texte)) << c.Nom;
    EXPECT_EQ(place, Grille->RectangleCellule(1, 3)) << c.Nom;
    EXPECT_EQ(longueur, 2);
    EXPECT_EQ(Grille->EditeurEnPlace(), nullptr);
  }
  // A cell out of view asks nothing.
  Chaine texte;
  EXPECT_EQ(Grille->SaisieEnPlace(9, 3, 0, u"a", texte), TQeLFinSaisie::qfsAnnulee);
  EXPECT_EQ(texte, Chaine(u"a"));
}

TEST_F(Liste, LaSaisieEnPlaceFinitQuandEllePerdLeFocus) {
  S::Activer(Fiche.get());
  bool avaitLeFocus = false;
  PosterSurThreadPrincipal([&] {
    TMKbsSkinEdit* edit = Grille->EditeurEnPlace();
    ASSERT_NE(edit, nullptr);
    avaitLeFocus = edit->Focused();
    S::Touche(*edit, 'X', {}, u"x");
    // The user clicks elsewhere in the window.
    Grille->SetFocus();
    S::TraiterEvenements();
  });
  Chaine texte;
  EXPECT_EQ(Grille->SaisieEnPlace(0, 4, 0, u"abc", texte), TQeLFinSaisie::qfsFocusPerdu);
  EXPECT_TRUE(avaitLeFocus);
  EXPECT_EQ(texte, Chaine(u"x"));
  EXPECT_EQ(Grille->EditeurEnPlace(), nullptr);
}

TEST_F(Liste, LaSaisieEnPlaceFinitAvecSaFenetre) {
  PosterSurThreadPrincipal([this] { Fiche.reset(); });
  Chaine texte;
  TQeLStringList* grille = Grille;
  EXPECT_EQ(grille->SaisieEnPlace(0, 2, 0, u"a", texte), TQeLFinSaisie::qfsAnnulee);
  EXPECT_EQ(Fiche, nullptr);
}

TEST_F(Liste, LeCurseurMainSurUneCelluleCliquable) {
  // As the screens do: the clickable-cell kind over column B's data cells.
  Grille->OnMouseMove = [this](TShiftState, int32_t AX, int32_t AY) {
    const TQeLCellule c = Grille->CelluleEnPoint(AX, AY);
    Grille->SetGenreCurseur(c.Col == 1 && Grille->EstLigneDonnees(c.Row) ? 1 : 0);
  };
  EXPECT_EQ(Grille->CurseurDeGenre(0), TCursor::crDefault);
  EXPECT_EQ(Grille->CurseurDeGenre(1), TCursor::crHandPoint);
  struct TCas {
    int32_t Col, Row;
    TCursor Curseur;
  };
  for (const TCas& c : {TCas{1, 3, TCursor::crHandPoint}, TCas{0, 3, TCursor::crDefault},
                        TCas{1, 0, TCursor::crDefault}, TCas{1, 6, TCursor::crHandPoint}}) {
    const TPoint p = Centre(c.Col, c.Row);
    S::Deplacer(*Grille, p.X, p.Y);
    EXPECT_EQ(Grille->Cursor(), c.Curseur) << c.Col << " " << c.Row;
  }
}

TEST_F(Liste, LaBulleDUneCelluleEnPorteLeTexteEtLaGraisse) {
  Grille->SurStyleCellule = [](int32_t, int32_t ARow, TQeLStyleCellule& AStyle) { AStyle.Gras = ARow == 3; };
  struct TCas {
    int32_t Col, Row;
    const char16_t* Texte;
    bool Gras;
  };
  for (const TCas& c : {TCas{0, 2, u"A1", false}, TCas{2, 3, u"C2", true}, TCas{0, 0, u"Titre A", false}}) {
    const TPoint p = Centre(c.Col, c.Row);
    S::Deplacer(*Grille, p.X, p.Y);
    EXPECT_EQ(Grille->BulleCourante().Texte, Chaine(c.Texte));
    EXPECT_EQ(Grille->BulleCourante().Gras, c.Gras);
  }
  // The screen may give its own.
  Grille->SurBulleCellule = [](int32_t, int32_t, Chaine& ATexte, bool& AGras) {
    ATexte += u" !";
    AGras = true;
  };
  const TPoint p = Centre(1, 5);
  S::Deplacer(*Grille, p.X, p.Y);
  EXPECT_EQ(Grille->BulleCourante().Texte, Chaine(u"B4 !"));
  EXPECT_TRUE(Grille->BulleCourante().Gras);
}

// The pixels of a rectangle darker than mid-grey.
int32_t PixelsSombres(TControl& AControle, const TRect& ARect) {
  TBitmap image;
  S::Capturer(AControle, image);
  int32_t n = 0;
  for (int32_t y = ARect.Top; y < ARect.Bottom; ++y)
    for (int32_t x = ARect.Left; x < ARect.Right; ++x)
      if ((image.GetPixel(x, y) & 0xFF) < 0x80) ++n;
  return n;
}

TEST_F(Liste, LeDessinSuitLesRappelsGrasItaliqueEtFusion) {
  Grille->SetColWidths(0, 30);
  const TRect cellule = Grille->RectangleCellule(0, 2);
  const int32_t maigre = PixelsSombres(*Grille, cellule);
  EXPECT_GT(maigre, 0);
  Grille->SurStyleCellule = [](int32_t, int32_t ARow, TQeLStyleCellule& AStyle) { AStyle.Gras = ARow == 2; };
  Grille->Repaint();
  EXPECT_GT(PixelsSombres(*Grille, cellule), maigre);
  // Merged over two columns: one cell, without a line between.
  Grille->SetColWidths(0, 80);
  Grille->SurStyleCellule = [](int32_t ACol, int32_t ARow, TQeLStyleCellule& AStyle) {
    AStyle.Italique = ARow == 3;
    if (ARow == 3 && ACol == 0) AStyle.Fusion = 2;
  };
  Grille->Repaint();
  EXPECT_EQ(Grille->StyleCellule(0, 3).Fusion, 2);
  EXPECT_TRUE(Grille->StyleCellule(1, 3).Italique);
  const TRect a = Grille->RectangleCellule(0, 3);
  EXPECT_EQ(S::Pixel(*Grille, a.Right - 1, a.Top + 1), Grille->Color());
  EXPECT_EQ(S::Pixel(*Grille, a.Right - 1, a.Top - 16), Grille->CouleurGrille);
  // Without the merge, the line between the cells.
  Grille->SurStyleCellule = {};
  Grille->Repaint();
  EXPECT_EQ(S::Pixel(*Grille, a.Right - 1, a.Top + 1), Grille->CouleurGrille);
}

TEST_F(Liste, UneCelluleDessineeParLEcranEtLaHauteurDesLignes) {
  // As the thumbnails: no fixed row, rows as high as the column is wide.
  Grille->SetQeLOptions({});
  Grille->SetFixedRows(0);
  Grille->SetRowCount(4);
  Grille->SetDefaultRowHeight(72);
  EXPECT_EQ(Grille->RectangleCellule(1, 1), (TRect{80, 72, 180, 144}));
  EXPECT_EQ(Grille->CelluleEnPoint(100, 150), (TQeLCellule{1, 2}));
  EXPECT_FALSE(Grille->BoutonPoubelle().Visible());
  std::vector<std::string> dessins;
  Grille->SurDessinerCellule = [&](QPainter&, int32_t ACol, int32_t ARow, const TRect& ARect, bool ASelectionnee) {
    if (ACol != 1) return false;
    dessins.push_back(std::to_string(ARow) + (ASelectionnee ? " sélectionnée" : "") + " " +
                      std::to_string(ARect.Width()) + "x" + std::to_string(ARect.Height()));
    return true;
  };
  Grille->SetRow(2);
  // The last drawing of the whole grid.
  Grille->SurSauverPointeurs = [&] { dessins.clear(); };
  TBitmap image;
  S::Capturer(*Grille, image);
  EXPECT_EQ(dessins, (std::vector<std::string>{"0 100x72", "1 100x72", "2 sélectionnée 100x72", "3 100x72"}));
  // What the screen left undrawn shows what was under it; the other
  // columns are the grid's.
  EXPECT_EQ(S::Pixel(*Grille, 40, 2 * 72 + 2), Grille->CouleurSelection);
}

TEST_F(Liste, LaSelectionEtLesLignesFixesPrennentLesCouleursDuSkin) {
  auto* skinnee = new TMKSkinListe(Fiche.get());
  skinnee->SetParent(Fiche.get());
  skinnee->SetBounds(0, 0, 200, 100);
  skinnee->BringToFront();
  skinnee->DeclarerColonne(u"c", 100, u"", {}, [](int32_t, int32_t) { return Chaine(); });
  skinnee->SetRowCount(4);
  TMKbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  skinnee->SetMKSkinData(&skin);
  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  skinnee->SetRow(2);
  EXPECT_EQ(S::Pixel(*skinnee, 50, 8), jeu.CouleurLegere);
  EXPECT_EQ(S::Pixel(*skinnee, 50, 17 + 8), 0xFFFFFF);
  EXPECT_EQ(S::Pixel(*skinnee, 50, 34 + 8), jeu.CouleurMoyen1);
  EXPECT_EQ(S::Pixel(*skinnee, 50, 16), jeu.CouleurClaire);
  // The trash button's lid, grey while disabled.
  skinnee->SetQeLOptions({qeloSuppression});
  const TRect poubelle = skinnee->BoutonPoubelle().BoundsRect();
  EXPECT_EQ(S::Pixel(*skinnee, poubelle.Left + 5, poubelle.Top + 3), jeu.CouleurFoncee);
  skinnee->BoutonPoubelle().SetEnabled(false);
  EXPECT_EQ(S::Pixel(*skinnee, poubelle.Left + 5, poubelle.Top + 3), 0xB3B3B3);
}

TEST_F(Liste, LeMenuContextuelSelectionneLaLigneSousLePointeur) {
  TMKPopupMenu menu(nullptr);
  auto* item = new TMenuItem(&menu);
  item->Caption = TQeLStringList::LibelleSuppression();
  item->OnClick = [this] { Grille->Supprimer(); };
  menu.Items().Add(item);
  Grille->PopupMenu = &menu;
  const TPoint p = Centre(0, 5);
  S::MenuContextuel(*Grille, p.X, p.Y);
  EXPECT_EQ(Grille->Row(), 5);
  EXPECT_NE(menu.Fenetre(), nullptr);
  menu.Fermer();
  // From the keyboard: the menu key, or Shift+F10.
  for (const TShiftState etat : {TShiftState{}, TShiftState{ssShift}}) {
    S::Touche(*Grille, etat.EstVide() ? kToucheMenu : kToucheF10, etat);
    EXPECT_NE(menu.Fenetre(), nullptr);
    menu.Fermer();
  }
  S::Touche(*Grille, kToucheF10);
  EXPECT_EQ(menu.Fenetre(), nullptr);
}

TEST_F(Liste, LaLargeurDUneColonneSeTireDansLesTitres) {
  Grille->RedimensionColonnes = true;
  const TShiftState gauche{ssLeft};
  S::Deplacer(*Grille, 80, 8);
  S::Presser(*Grille, mbLeft, 80, 8);
  S::Deplacer(*Grille, 110, 8, gauche);
  S::Relacher(*Grille, mbLeft, 110, 8);
  EXPECT_EQ(Grille->LargeurColonne(u"colA"), 110);
  EXPECT_EQ(Prendre(), std::vector<std::string>{});
  // Not in the data rows.
  S::Presser(*Grille, mbLeft, 110, 40);
  S::Deplacer(*Grille, 150, 40, gauche);
  S::Relacher(*Grille, mbLeft, 150, 40);
  EXPECT_EQ(Grille->LargeurColonne(u"colA"), 110);
}

TEST_F(Liste, LaMoletteEstALEcranQuandIlLaPrend) {
  EXPECT_EQ(Grille->ClientWidth(), 400);
  Grille->SetRowCount(2 + 100);
  // The vertical scroll bar takes its room from the cells.
  EXPECT_LT(Grille->ClientWidth(), 400);
  EXPECT_GT(Grille->ClientWidth(), 370);
  EXPECT_EQ(Grille->ClientHeight(), 300);
  Grille->SetScrollBars(TScrollStyle::ssNone);
  EXPECT_EQ(Grille->ClientWidth(), 400);
  Grille->SetScrollBars(TScrollStyle::ssBoth);
  // Columns wider than the grid: both bars.
  Grille->SetColWidths(2, 400);
  EXPECT_LT(Grille->ClientHeight(), 300);
  Grille->SetColWidths(2, 60);
  Grille->SurMoletteSouris = [this](int32_t ADelta) {
    Trace.push_back("molette " + std::to_string(ADelta));
    return ADelta > 0;
  };
  S::Molette(*Grille, 120);
  EXPECT_EQ(Grille->TopRow(), 2);
  S::Molette(*Grille, -120);
  EXPECT_EQ(Grille->TopRow(), 5);
  EXPECT_EQ(Prendre(), (std::vector<std::string>{"molette 120", "molette -120"}));
  // Without its vertical scroll bar the wheel still scrolls.
  Grille->SetScrollBars(TScrollStyle::ssHorizontal);
  Grille->SurMoletteSouris = {};
  S::Molette(*Grille, -120);
  EXPECT_EQ(Grille->TopRow(), 8);
  Grille->SetScrollBars(TScrollStyle::ssBoth);
  // Elements added or gone at the end leave the list where it was.
  Grille->SetRowCount(2 + 120);
  EXPECT_EQ(Grille->TopRow(), 8);
  Grille->SetRowCount(2 + 90);
  EXPECT_EQ(Grille->TopRow(), 8);
  // Selecting a row out of view brings it in.
  Grille->SelectionnerElement(80);
  EXPECT_GT(Grille->TopRow(), 60);
  EXPECT_FALSE(Grille->RectangleCellule(0, 81).Width() == 0);
  const int32_t haut = Grille->TopRow();
  Grille->SelectionnerElement(79);
  EXPECT_EQ(Grille->TopRow(), haut);
  Grille->SelectionnerElement(1);
  EXPECT_EQ(Grille->TopRow(), 2);
}

TEST_F(Liste, LEcranSePositionneSurLaLigneAvantDeLaLire) {
  std::vector<std::string> positions;
  Grille->SurSauverPointeurs = [&] { positions.push_back("sauver"); };
  Grille->SurRestaurerPointeurs = [&] { positions.push_back("restaurer"); };
  Grille->SurAcceder = [&](int32_t ARow) { positions.push_back("ligne " + std::to_string(ARow)); };
  Grille->TexteCellule(1, 3);
  EXPECT_EQ(positions, (std::vector<std::string>{"ligne 3"}));
  positions.clear();
  TBitmap image;
  S::Capturer(*Grille, image);
  ASSERT_GE(positions.size(), 2u);
  EXPECT_EQ(positions.front(), "sauver");
  EXPECT_EQ(positions.back(), "restaurer");
  // Each row once per drawing.
  for (int32_t r = 2; r < 7; ++r)
    EXPECT_LE(std::count(positions.begin(), positions.end(), "ligne " + std::to_string(r)), 2) << r;
}

}  // namespace QeLStringListTest
