#pragma once
// TQeLStringList: the kit's list grid. Columns are declared by an internal
// name, with a width, a title (or a title callback), a cell-text callback
// and a click action; rows are counted from the top, the fixed rows first
// (row 0 the titles, the last fixed row the creation line when creation is
// on and there are at least two), then the data rows: data row r shows
// element r - FixedRows + 1 (elements counted from 1). The grid asks for
// every text when it draws, so a screen keeps no copy in it: it sets
// RowCount and repaints. Selection by rows: one row, or a range when
// SelectionPlage is on. The user's requests arrive as events: a click in a
// cell (the column's action), the creation line, a double click or Enter,
// a deletion (Delete, the delete command, a row dropped on the trash
// button), typing (type-ahead), a right click (the popup menu). Drawn by
// the grid in its colours (TMKSkinListe takes them from its skin). Main
// thread only.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ensemble.h"
#include "ui/kit/Controles.h"

class QPainter;
struct TJeuxCouleurs;
class TMKPopupMenu;
class TMKbsSkinEdit;

// What the user may do in the grid: add an element (the creation line),
// delete the selected one, change a cell.
enum TQeLOption : uint8_t { qeloCreation, qeloSuppression, qeloModification };
using TQeLOptions = TEnsemble<TQeLOption, qeloCreation, qeloModification>;

// A cell's text and click action are given the grid row; the title
// callback the column's position.
using TQeLTexteCellule = std::function<Chaine(int32_t ACol, int32_t ARow)>;
using TQeLTitreColonne = std::function<Chaine(int32_t ACol)>;
using TQeLActionClic = std::function<void(int32_t ARow)>;

struct TQeLColonne {
  Chaine Nom;
  int32_t Largeur = 64;
  Chaine Titre;
  bool TitreGras = false;
  bool Visible = true;
  TQeLActionClic Clic;
  TQeLTexteCellule Texte;
  TQeLTitreColonne TitreTexte;
};

// How a cell is drawn, as the style callback may change it: its text in
// bold or italics, and Fusion shown cells merged from it to the right into
// one cell with its text (1: the cell alone).
struct TQeLStyleCellule {
  bool Gras = false;
  bool Italique = false;
  int32_t Fusion = 1;
};

// The cell under a point; -1 for each outside the cells.
struct TQeLCellule {
  int32_t Col = -1;
  int32_t Row = -1;
  bool operator==(const TQeLCellule&) const = default;
};

// The scroll bars a grid may show (each only while its content overflows).
enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// How an in-place input ended.
enum class TQeLFinSaisie : uint8_t { qfsEntree, qfsTabulation, qfsAnnulee, qfsFocusPerdu };

class TQeLStringList : public TWinControl {
  MK_CLASSE(TQeLStringList);

 public:
  explicit TQeLStringList(TComponent* AOwner);
  ~TQeLStringList() override;

  // ---- Columns
  // Adds a column at the end and answers its position.
  int32_t DeclarerColonne(const Chaine& ANom, int32_t ALargeur, const Chaine& ATitre, TQeLActionClic AClic,
                          TQeLTexteCellule ATexte, TQeLTitreColonne ATitreTexte = {});
  void SupprimerColonnes();
  int32_t ColCount() const;
  const TQeLColonne& Colonne(int32_t ACol) const;
  // The position of the column of that name (exact match), -1 when none.
  int32_t IndiceColonne(const Chaine& ANom) const;
  // The width of the column of that name; for an unknown name, column 0's
  // width (DefaultColWidth when there is no column).
  int32_t LargeurColonne(const Chaine& ANom) const;
  // Nothing when there is no column of that name.
  void SetLargeurColonne(const Chaine& ANom, int32_t ALargeur);
  // True when a column of that name exists and is shown.
  bool ColonneAffichee(const Chaine& ANom) const;
  void SetColonneAffichee(const Chaine& ANom, bool AAffichee);
  void SetTitreGras(const Chaine& ANom, bool AGras);
  int32_t ColWidths(int32_t ACol) const;
  void SetColWidths(int32_t ACol, int32_t ALargeur);
  int32_t DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int32_t ALargeur) { FDefaultColWidth = ALargeur; }
  // The sum of the shown columns' widths.
  int32_t LargeurColonnes() const;
  // What a cell's width takes beside its text: the text's margins (2
  // pixels a side) and the grid's line.
  static constexpr int32_t cMargesTexteCellule = 5;
  // The user may change the widths by dragging a column's right border in
  // the fixed rows.
  bool RedimensionColonnes = false;

  // ---- Rows
  // All the rows, the fixed ones included; never below FixedRows.
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t ARowCount);
  int32_t FixedRows() const { return FFixedRows; }
  void SetFixedRows(int32_t AFixedRows);
  // The height of every row.
  int32_t DefaultRowHeight() const { return FRowHeight; }
  void SetDefaultRowHeight(int32_t AHauteur);
  // Data rows: RowCount - FixedRows.
  int32_t NombreElements() const { return FRowCount - FFixedRows; }
  // The first data row shown at the top of the scrolling area.
  int32_t TopRow() const;
  void SetTopRow(int32_t ARow);
  // Scrolls so that the row shows.
  void MontrerLigne(int32_t ARow);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AScrollBars);

  TQeLOptions QeLOptions() const { return FOptions; }
  void SetQeLOptions(TQeLOptions AOptions);
  // The creation line's text (LibelleCreationLong, or LibelleCreation when
  // the long one does not fit the grid's width).
  Chaine LibelleCreationLong() const { return FLibelleCreationLong; }
  void SetLibelleCreationLong(const Chaine& ATexte);
  Chaine LibelleCreation() const { return FLibelleCreation; }
  void SetLibelleCreation(const Chaine& ATexte);
  // The creation line's row (the last fixed row), -1 when the grid has
  // none (creation off, or fewer than two fixed rows).
  int32_t LigneCreation() const;
  bool EstLigneDonnees(int32_t ARow) const { return ARow >= FFixedRows && ARow < FRowCount; }

  // ---- Selection
  bool SelectionPlage = false;
  // Off: nothing is selected, by the user or by code (a read-only list);
  // turning it off clears the selection.
  bool AvecSelection() const { return FAvecSelection; }
  void SetAvecSelection(bool AAvecSelection);
  // The current row (where the keyboard moves from), -1 when none.
  int32_t Row() const { return FRow; }
  // Selects that row alone (-1: none).
  void SetRow(int32_t ARow);
  // The selected rows, from the first; a range when SelectionPlage.
  std::vector<int32_t> LignesSelectionnees() const;
  int32_t NombreLignesSelectionnees() const;
  bool EstSelectionnee(int32_t ARow) const;
  // Selects the data rows from ADebut to AFin (either order; within the
  // data rows), the current row being AFin.
  void SelectionnerLignes(int32_t ADebut, int32_t AFin);
  void ViderSelection();
  // The row of element AIndice (from 1) selected and shown; nothing for an
  // index outside the elements.
  void SelectionnerElement(int32_t AIndice);
  // The element (from 1) of the selected data row (the first of a range),
  // 0 when no data row is selected.
  int32_t ElementSelectionne() const;
  int32_t ElementDeLigne(int32_t ARow) const { return EstLigneDonnees(ARow) ? ARow - FFixedRows + 1 : 0; }
  int32_t LigneDElement(int32_t AIndice) const { return AIndice - 1 + FFixedRows; }

  // ---- Geometry
  // The area the cells may take: without the scroll bars shown.
  TRect ClientRect() const override;
  // The cell at a point of the grid's area.
  TQeLCellule CelluleEnPoint(int32_t AX, int32_t AY) const;
  // The cell's rectangle in the grid's area (empty for a hidden column or
  // a row scrolled out of view, or outside the grid).
  TRect RectangleCellule(int32_t ACol, int32_t ARow) const;
  // What the cells show changed: every cell is read again and drawn, in
  // both the fixed and the scrolling rows.
  void Redessiner();

  // ---- Cursors: kind 0 the normal one, kind 1 the clickable-cell one.
  TCursor CurseurDeGenre(int32_t AGenre) const { return AGenre == 1 ? TCursor::crHandPoint : TCursor::crDefault; }
  void SetGenreCurseur(int32_t AGenre) { SetCursor(CurseurDeGenre(AGenre)); }
  // A click there runs something: a column with a click action, on a
  // data row or the creation line.
  bool CelluleCliquable(int32_t ACol, int32_t ARow) const;

  // ---- Texts as drawn
  // What a cell shows: the title, the creation line, or the data text.
  Chaine TexteCellule(int32_t ACol, int32_t ARow) const;
  TQeLStyleCellule StyleCellule(int32_t ACol, int32_t ARow) const;

  // ---- Commands
  // The delete command: SurSuppression for the selected data row, when
  // deletion is on; false when nothing was asked.
  bool Supprimer();
  // The delete command's caption, for a popup menu.
  static Chaine LibelleSuppression();
  // The clock the type-ahead measures its second on, for every grid: the
  // steady clock; a test installs one whose time it moves itself, so that
  // its keys count as typed together however late the machine delivers
  // them. Nil puts the steady clock back.
  using THorlogeFrappe = std::chrono::steady_clock::time_point (*)();
  static void DefinirHorlogeFrappe(THorlogeFrappe AHorloge);
  // The popup menu shown on a right click or the menu key (not owned).
  TMKPopupMenu* PopupMenu = nullptr;
  // The trash button, in the top-right corner of the title row while
  // deletion is on: enable it and give its hint as the screen sees fit.
  TControl& BoutonPoubelle() const;

  // An input over the cell: an edit on the cell's rectangle, at most
  // AMaxLength characters (0: no limit), holding AInitial selected; runs
  // until Enter, Tab, Escape or the loss of the focus, and answers how it
  // ended, ATexte being what was typed. Answers qfsAnnulee at once for a
  // cell not in view or while another input runs.
  TQeLFinSaisie SaisieEnPlace(int32_t ACol, int32_t ARow, int32_t AMaxLength, const Chaine& AInitial, Chaine& ATexte);
  // The edit of the input running, nullptr when none.
  TMKbsSkinEdit* EditeurEnPlace() const;

  // ---- Colours, read at each drawing (Invalidate after a change)
  TColor CouleurFixe = 0xE6E6E6;
  TColor CouleurTexteFixe = 0x000000;
  TColor CouleurSelection = 0xB3B3B3;
  TColor CouleurTexteSelection = 0x000000;
  TColor CouleurGrille = 0xCCCCCC;
  TColor CouleurTexte = 0x000000;
  TColor CouleurFantome = 0x808080;
  TColor CouleurPoubelle = 0x4D4D4D;
  // The lines between the cells.
  bool LignesGrille = true;

  // ---- Events
  // Each style callback may change the cell's drawing (data rows only).
  std::function<void(int32_t ACol, int32_t ARow, TQeLStyleCellule& AStyle)> SurStyleCellule;
  // A cell drawn by the screen, whole (true), instead of its text;
  // ASelectionnee for a selected row.
  std::function<bool(QPainter& APeintre, int32_t ACol, int32_t ARow, const TRect& ARect, bool ASelectionnee)>
      SurDessinerCellule;
  // The hint of a cell, as the grid gives it (the cell's text, bold as the
  // cell): the screen may change both; an empty text shows none.
  std::function<void(int32_t ACol, int32_t ARow, Chaine& ATexte, bool& AGras)> SurBulleCellule;
  // Before the cells of a data row are read, with the row; around a whole
  // drawing, to keep the screen's own position.
  std::function<void(int32_t ARow)> SurAcceder;
  std::function<void()> SurSauverPointeurs;
  std::function<void()> SurRestaurerPointeurs;
  std::function<void()> SurSelection;
  // The user asked to delete the selected row (ARow).
  std::function<void(int32_t ARow)> SurSuppression;
  // A click on the creation line in a column without click action.
  std::function<void(int32_t ACol)> SurCreation;
  // A double click or Enter on a data cell: SurEdition while modification
  // is on and it is set, SurValidation otherwise.
  std::function<void(int32_t ACol, int32_t ARow)> SurEdition;
  std::function<void(int32_t ARow)> SurValidation;
  // Type-ahead: the text typed so far (reset after a second without
  // typing); the grid selects the row answered (brought within the data
  // rows), nothing for -1.
  std::function<int32_t(const Chaine& ATexte)> SurRecherche;
  // The text a data row shows while it is dragged to the trash button (its
  // first shown cell's text when not set); dropped there, the row is
  // selected and SurSuppression follows.
  std::function<Chaine(int32_t ARow)> SurAccederInfoFantome;
  std::function<void()> SurBoutonPoubelleClick;
  // The mouse wheel over the grid (ADelta > 0 up); true when taken, else
  // the grid scrolls.
  std::function<bool(int32_t ADelta)> SurMoletteSouris;

  // The bubble the grid showed last over a cell (what the user sees while
  // the pointer stays there).
  struct TBulle {
    Chaine Texte;
    bool Gras = false;
    TQeLCellule Cellule;
  };
  const TBulle& BulleCourante() const { return FBulle; }
  // The text a dragged row shows, empty when none is dragged.
  Chaine FantomeCourant() const;

 protected:
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) override;
  void Click() override;
  void DblClick() override;
  void KeyDown(int32_t& AKey, TShiftState AShift) override;
  void KeyPress(char16_t& ACaractere) override;
  void Resize() override;
  void Paint(QPainter& APeintre) override;
  void FontChanged() override;
  void EnabledChanged() override;
  void ColorChanged() override;
  // The colours changed: everything is drawn again.
  void RafraichirCouleurs();
  // The scroll bars in the shades of a colour set, as the kit's own.
  void CouleursBarres(const TJeuxCouleurs& AJeu);

 private:
  struct TPrive;
  std::unique_ptr<TPrive> F;
  std::vector<TQeLColonne> FColonnes;
  int32_t FRowCount = 1;
  int32_t FFixedRows = 1;
  int32_t FRowHeight = 17;
  int32_t FDefaultColWidth = 64;
  TQeLOptions FOptions;
  Chaine FLibelleCreationLong;
  Chaine FLibelleCreation;
  int32_t FRow = -1;
  int32_t FAncre = -1;
  bool FAvecSelection = true;
  TScrollStyle FScrollBars = TScrollStyle::ssBoth;
  TBulle FBulle;
  friend struct TPrive;
  void MettreAJourStructure();
  void MettreAJourColonnes();
  void BarresNecessaires(bool& AVerticale, bool& AHorizontale) const;
  // Places the views (fixed rows above), the trash button and the ghost.
  void Disposer();
  int32_t PremiereColonneAffichee() const;
  // Positions the screen on a data row before its cells are read.
  void AccederLigne(int32_t ARow) const;
  Chaine TexteCreation() const;
  // The first column of the merge ACol is in (ADerniere: its last one).
  int32_t OrigineFusion(int32_t ACol, int32_t ARow, int32_t& ADerniere) const;
  void PeindreCellule(QPainter& APeintre, const TRect& ARect, int32_t ACol, int32_t ARow);
  void Selection(int32_t AAncre, int32_t ARow, bool ANotifier);
  void BougerVers(int32_t ARow, TShiftState AShift);
  bool PresDUnBord(int32_t AX, int32_t AY, int32_t& ACol) const;
  void MettreAJourBulle(int32_t AX, int32_t AY);
  void MenuContextuel(int32_t AX, int32_t AY, int32_t AXEcran, int32_t AYEcran, bool AClavier);
  bool Molette(int32_t ADelta);
  void ValiderOuEditer(int32_t ACol, int32_t ARow);
  Chaine TexteFantome(int32_t ARow) const;
};
