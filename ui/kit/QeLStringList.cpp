#include "ui/kit/QeLStringList.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <chrono>

#include "foundation/JeuxCouleurs.h"
#include "platform/ApplicationPlateforme.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SurveillanceArretModale.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TQeLStringList, TWinControl, nullptr)

namespace QeLStringListInterne {

// The grid's own window: the mouse of its two views comes to it (their
// viewports hand it on), and it takes the wheel, the context menu and the
// bubbles.
class TWidgetListe : public TWidgetControle {
 public:
  std::function<bool(int32_t)> Molette;
  std::function<void(QPoint, QPoint, bool)> Menu;
  std::function<void(QPoint, QPoint)> Bulle;

 protected:
  void wheelEvent(QWheelEvent* AEvenement) override {
    AEvenement->accept();
    if (Molette) Molette(AEvenement->angleDelta().y());
  }
  // The keys asking for the menu are the grid's (KeyDown): a request of
  // the window system from the keyboard would show it twice.
  void contextMenuEvent(QContextMenuEvent* AEvenement) override {
    AEvenement->accept();
    if (Menu && AEvenement->reason() != QContextMenuEvent::Keyboard)
      Menu(AEvenement->pos(), AEvenement->globalPos(), false);
  }
  bool event(QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::ToolTip) {
      auto* e = static_cast<QHelpEvent*>(AEvenement);
      if (Bulle) Bulle(e->pos(), e->globalPos());
      return true;
    }
    return TWidgetControle::event(AEvenement);
  }
};

// The texts of the grid, as Qt's views ask for them; the drawing itself is
// the delegate's, which asks the grid. Rows and columns come and go at the
// end, so that the views keep their scrolling and their hidden rows.
class TModele : public QAbstractTableModel {
 public:
  explicit TModele(TQeLStringList& AGrille) : FGrille(&AGrille) {}
  // From the start of the grid's end.
  void Oublier() { FGrille = nullptr; }
  int rowCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : FLignes; }
  int columnCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : FColonnes; }
  QVariant data(const QModelIndex& AIndex, int ARole) const override {
    if (FGrille == nullptr || !AIndex.isValid() || ARole != Qt::DisplayRole) return {};
    return QtKit::VersQt(FGrille->TexteCellule(AIndex.column(), AIndex.row()));
  }
  void Ajuster(int ALignes, int AColonnes) {
    if (AColonnes > FColonnes) {
      beginInsertColumns({}, FColonnes, AColonnes - 1);
      FColonnes = AColonnes;
      endInsertColumns();
    } else if (AColonnes < FColonnes) {
      beginRemoveColumns({}, AColonnes, FColonnes - 1);
      FColonnes = AColonnes;
      endRemoveColumns();
    }
    if (ALignes > FLignes) {
      beginInsertRows({}, FLignes, ALignes - 1);
      FLignes = ALignes;
      endInsertRows();
    } else if (ALignes < FLignes) {
      beginRemoveRows({}, ALignes, FLignes - 1);
      FLignes = ALignes;
      endRemoveRows();
    }
  }

 private:
  TQeLStringList* FGrille;
  int FLignes = 0;
  int FColonnes = 0;
};

class TDelegue : public QStyledItemDelegate {
 public:
  std::function<void(QPainter&, const QRect&, int32_t, int32_t)> Peindre;
  void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
    if (Peindre) Peindre(*APeintre, AOption.rect, AIndex.column(), AIndex.row());
  }
};

// One of the grid's two views (the fixed rows above, the others below):
// a plain Qt table view without headers, focus or selection of its own.
class TVue : public QTableView {
 public:
  std::function<void()> AvantDessin;
  std::function<void()> ApresDessin;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override {
    if (AvantDessin) AvantDessin();
    QTableView::paintEvent(AEvenement);
    if (ApresDessin) ApresDessin();
  }
};

// Hands the mouse, the wheel, the context menu and the bubbles of a view's
// viewport to the grid's window, in its coordinates.
class TRelaisSouris : public QObject {
 public:
  TRelaisSouris(QWidget& AViewport, QWidget& AGrille) : FViewport(&AViewport), FGrille(&AGrille) {}

 protected:
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (!FGrille || !FViewport) return false;
    const QPoint decalage = FViewport->mapTo(FGrille, QPoint(0, 0));
    switch (AEvenement->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(AEvenement);
        const QPointF local = e->position() + QPointF(decalage);
        QMouseEvent relais(e->type(), local, e->globalPosition(), e->button(), e->buttons(), e->modifiers());
        QApplication::sendEvent(FGrille, &relais);
        return true;
      }
      case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(AEvenement);
        QWheelEvent relais(e->position() + QPointF(decalage), e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                           e->buttons(), e->modifiers(), e->phase(), e->inverted());
        QApplication::sendEvent(FGrille, &relais);
        return true;
      }
      case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(AEvenement);
        QContextMenuEvent relais(e->reason(), e->pos() + decalage, e->globalPos(), e->modifiers());
        QApplication::sendEvent(FGrille, &relais);
        return true;
      }
      case QEvent::ToolTip: {
        auto* e = static_cast<QHelpEvent*>(AEvenement);
        QHelpEvent relais(QEvent::ToolTip, e->pos() + decalage, e->globalPos());
        QApplication::sendEvent(FGrille, &relais);
        return true;
      }
      default: return false;
    }
  }

 private:
  QPointer<QWidget> FViewport;
  QPointer<QWidget> FGrille;
};

// The trash button: a bin drawn in the grid's colours, grey when disabled.
class TBoutonPoubelle : public TControl {
 public:
  explicit TBoutonPoubelle(TComponent* AOwner) : TControl(AOwner) {
    SetTransparentFond(true);
    SetBounds(0, 0, 16, 16);
  }
  std::function<void()> Clic;
  TColor Couleur = 0x4D4D4D;

 protected:
  void Paint(QPainter& APeintre) override {
    if (const auto* grille = dynamic_cast<const TQeLStringList*>(Parent())) Couleur = grille->CouleurPoubelle;
    const QColor c = QtKit::CouleurQt(Enabled() ? Couleur : 0xB3B3B3);
    APeintre.setPen(c);
    // The lid and its handle, then the can with its three ribs.
    APeintre.drawLine(3, 3, 12, 3);
    APeintre.drawLine(6, 2, 9, 2);
    APeintre.drawRect(4, 5, 7, 9);
    APeintre.drawLine(6, 7, 6, 12);
    APeintre.drawLine(8, 7, 8, 12);
  }
  void Click() override {
    TControl::Click();
    if (Enabled() && Clic) Clic();
  }
};

// The text of a row being dragged, following the pointer.
class TFantome : public TControl {
 public:
  explicit TFantome(TComponent* AOwner) : TControl(AOwner) {}
  Chaine Texte;
  TColor CouleurTexte = 0x808080;

 protected:
  void Paint(QPainter& APeintre) override {
    APeintre.setPen(QtKit::CouleurQt(CouleurTexte));
    APeintre.drawRect(0, 0, Width() - 1, Height() - 1);
    APeintre.drawText(QRect(4, 0, Width() - 8, Height()), Qt::AlignLeft | Qt::AlignVCenter, QtKit::VersQt(Texte));
  }
};

constexpr int32_t kBordRedimension = 3;
constexpr int32_t kSeuilGlisser = 5;
constexpr auto kDelaiRecherche = std::chrono::milliseconds(1000);
TQeLStringList::THorlogeFrappe GHorlogeFrappe = &std::chrono::steady_clock::now;
constexpr int32_t kTouchePagePrecedente = Qt::Key_PageUp;
constexpr int32_t kTouchePageSuivante = Qt::Key_PageDown;
constexpr int32_t kToucheDebut = Qt::Key_Home;
constexpr int32_t kToucheFin = Qt::Key_End;

// A bubble's text as Qt shows it: bold in rich text.
QString TexteBulleQt(const TQeLStringList::TBulle& ABulle) {
  const QString texte = QtKit::VersQt(ABulle.Texte).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
  return ABulle.Gras ? QStringLiteral("<b>%1</b>").arg(texte) : texte;
}

}  // namespace QeLStringListInterne

using namespace QeLStringListInterne;

struct TQeLStringList::TPrive {
  TWidgetListe* Fenetre = nullptr;
  TModele* Modele = nullptr;
  TDelegue* Delegue = nullptr;
  TVue* VueFixe = nullptr;
  TVue* Vue = nullptr;
  TBoutonPoubelle* Poubelle = nullptr;
  TFantome* Fantome = nullptr;
  std::vector<std::unique_ptr<TRelaisSouris>> Relais;
  std::vector<QMetaObject::Connection> Connexions;
  // The row whose data the screen was positioned on during a drawing, -1
  // outside of one (every read then positions again).
  int32_t LigneAccedee = -1;
  bool EnDessin = false;
  // The current column (clicks, Enter).
  int32_t Col = -1;
  // The cell under the last press, and whether its click is still to come.
  TQeLCellule Pression;
  bool ClicAnnule = false;
  // A column's width being dragged.
  int32_t ColRedim = -1;
  int32_t XRedim = 0;
  int32_t LargeurRedim = 0;
  // A row pressed that may be dragged to the trash, and whether it is.
  int32_t LigneGlissee = -1;
  QPoint DepartGlisser;
  bool Glisse = false;
  // Type-ahead.
  Chaine Recherche;
  std::chrono::steady_clock::time_point DerniereFrappe;
  // The in-place input running.
  QPointer<QEventLoop> BoucleSaisie;
  TMKbsSkinEdit* Editeur = nullptr;
  std::shared_ptr<bool> Vivante = std::make_shared<bool>(true);
  bool CurseurRedim = false;

  int32_t HauteurFixe(const TQeLStringList& G) const {
    return std::min(std::max(0, G.FFixedRows) * G.FRowHeight, std::max(0, G.Height()));
  }
};

TQeLStringList::TQeLStringList(TComponent* AOwner)
    : TWinControl(AOwner, new TWidgetListe), F(std::make_unique<TPrive>()) {
  F->Fenetre = static_cast<TWidgetListe*>(Widget());
  SetTabStop(true);
  F->Modele = new TModele(*this);
  F->Modele->setParent(Widget());
  F->Delegue = new TDelegue;
  F->Delegue->setParent(Widget());
  F->Delegue->Peindre = [this](QPainter& APeintre, const QRect& ARect, int32_t ACol, int32_t ARow) {
    PeindreCellule(APeintre, QtKit::DepuisRectQt(ARect), ACol, ARow);
  };
  auto preparer = [this](TVue* AVue) {
    AVue->setParent(Widget());
    AVue->setModel(F->Modele);
    AVue->setItemDelegate(F->Delegue);
    AVue->horizontalHeader()->hide();
    AVue->verticalHeader()->hide();
    AVue->horizontalHeader()->setMinimumSectionSize(0);
    AVue->verticalHeader()->setMinimumSectionSize(1);
    AVue->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    AVue->verticalHeader()->setDefaultSectionSize(FRowHeight);
    AVue->setShowGrid(false);
    AVue->setSelectionMode(QAbstractItemView::NoSelection);
    AVue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AVue->setFocusPolicy(Qt::NoFocus);
    AVue->setFrameShape(QFrame::NoFrame);
    AVue->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    AVue->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    AVue->setWordWrap(false);
    AVue->setAutoScroll(false);
    AVue->setMouseTracking(true);
    AVue->viewport()->setAutoFillBackground(true);
    AVue->AvantDessin = [this] {
      F->EnDessin = true;
      F->LigneAccedee = -1;
      if (SurSauverPointeurs) SurSauverPointeurs();
    };
    AVue->ApresDessin = [this] {
      if (SurRestaurerPointeurs) SurRestaurerPointeurs();
      F->EnDessin = false;
      F->LigneAccedee = -1;
    };
    auto relais = std::make_unique<TRelaisSouris>(*AVue->viewport(), *Widget());
    AVue->viewport()->installEventFilter(relais.get());
    F->Relais.push_back(std::move(relais));
    AVue->show();
  };
  F->VueFixe = new TVue;
  F->Vue = new TVue;
  preparer(F->VueFixe);
  preparer(F->Vue);
  F->VueFixe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  F->VueFixe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The fixed rows scroll sideways with the others.
  F->Connexions.push_back(QObject::connect(F->Vue->horizontalScrollBar(), &QScrollBar::valueChanged,
                                           F->VueFixe->horizontalScrollBar(), &QScrollBar::setValue));
  F->Connexions.push_back(
      QObject::connect(F->Vue->verticalScrollBar(), &QScrollBar::rangeChanged, Widget(), [this] { Disposer(); }));
  F->Fenetre->Molette = [this](int32_t ADelta) { return Molette(ADelta); };
  F->Fenetre->Menu = [this](QPoint APoint, QPoint AEcran, bool AClavier) {
    MenuContextuel(APoint.x(), APoint.y(), AEcran.x(), AEcran.y(), AClavier);
  };
  F->Fenetre->Bulle = [this](QPoint APoint, QPoint AEcran) {
    MettreAJourBulle(APoint.x(), APoint.y());
    if (FBulle.Texte.empty() || !ShowHint())
      QToolTip::hideText();
    else
      QToolTip::showText(AEcran, TexteBulleQt(FBulle), Widget());
  };
  F->Poubelle = new TBoutonPoubelle(this);
  F->Poubelle->SetParent(this);
  F->Poubelle->Clic = [this] {
    if (SurBoutonPoubelleClick) SurBoutonPoubelleClick();
  };
  F->Fantome = new TFantome(this);
  F->Fantome->SetParent(this);
  F->Fantome->Hide();
  SetBounds(0, 0, 320, 120);
  SetColor(0xFFFFFF);
  RafraichirCouleurs();
  MettreAJourStructure();
}

TQeLStringList::~TQeLStringList() {
  *F->Vivante = false;
  if (F->BoucleSaisie) F->BoucleSaisie->quit();
  // The views and their model end with the grid's window, after the grid
  // itself: nothing of theirs calls it back from here on.
  F->Modele->Oublier();
  F->Delegue->Peindre = nullptr;
  for (TVue* v : {F->VueFixe, F->Vue}) {
    v->AvantDessin = nullptr;
    v->ApresDessin = nullptr;
  }
  for (const QMetaObject::Connection& c : F->Connexions) QObject::disconnect(c);
  F->Fenetre->Molette = nullptr;
  F->Fenetre->Menu = nullptr;
  F->Fenetre->Bulle = nullptr;
}

// ---- Columns

int32_t TQeLStringList::DeclarerColonne(const Chaine& ANom, int32_t ALargeur, const Chaine& ATitre,
                                        TQeLActionClic AClic, TQeLTexteCellule ATexte, TQeLTitreColonne ATitreTexte) {
  TQeLColonne c;
  c.Nom = ANom;
  c.Largeur = std::max(0, ALargeur);
  c.Titre = ATitre;
  c.Clic = std::move(AClic);
  c.Texte = std::move(ATexte);
  c.TitreTexte = std::move(ATitreTexte);
  FColonnes.push_back(std::move(c));
  MettreAJourStructure();
  return static_cast<int32_t>(FColonnes.size()) - 1;
}

void TQeLStringList::SupprimerColonnes() {
  FColonnes.clear();
  F->Col = -1;
  MettreAJourStructure();
}

int32_t TQeLStringList::ColCount() const { return static_cast<int32_t>(FColonnes.size()); }

const TQeLColonne& TQeLStringList::Colonne(int32_t ACol) const { return FColonnes.at(static_cast<size_t>(ACol)); }

int32_t TQeLStringList::IndiceColonne(const Chaine& ANom) const {
  for (size_t i = 0; i < FColonnes.size(); ++i)
    if (FColonnes[i].Nom == ANom) return static_cast<int32_t>(i);
  return -1;
}

int32_t TQeLStringList::LargeurColonne(const Chaine& ANom) const {
  const int32_t i = IndiceColonne(ANom);
  return ColWidths(i >= 0 ? i : 0);
}

void TQeLStringList::SetLargeurColonne(const Chaine& ANom, int32_t ALargeur) {
  const int32_t i = IndiceColonne(ANom);
  if (i >= 0) SetColWidths(i, ALargeur);
}

bool TQeLStringList::ColonneAffichee(const Chaine& ANom) const {
  const int32_t i = IndiceColonne(ANom);
  return i >= 0 && FColonnes[static_cast<size_t>(i)].Visible;
}

void TQeLStringList::SetColonneAffichee(const Chaine& ANom, bool AAffichee) {
  const int32_t i = IndiceColonne(ANom);
  if (i < 0) return;
  FColonnes[static_cast<size_t>(i)].Visible = AAffichee;
  MettreAJourColonnes();
}

void TQeLStringList::SetTitreGras(const Chaine& ANom, bool AGras) {
  const int32_t i = IndiceColonne(ANom);
  if (i < 0) return;
  FColonnes[static_cast<size_t>(i)].TitreGras = AGras;
  Invalidate();
}

int32_t TQeLStringList::ColWidths(int32_t ACol) const {
  if (ACol < 0 || ACol >= ColCount()) return FDefaultColWidth;
  return FColonnes[static_cast<size_t>(ACol)].Largeur;
}

void TQeLStringList::SetColWidths(int32_t ACol, int32_t ALargeur) {
  if (ACol < 0 || ACol >= ColCount()) return;
  FColonnes[static_cast<size_t>(ACol)].Largeur = std::max(0, ALargeur);
  MettreAJourColonnes();
}

int32_t TQeLStringList::LargeurColonnes() const {
  int32_t somme = 0;
  for (const TQeLColonne& c : FColonnes)
    if (c.Visible) somme += c.Largeur;
  return somme;
}

// ---- Rows

void TQeLStringList::SetRowCount(int32_t ARowCount) {
  const int32_t n = std::max(ARowCount, FFixedRows);
  if (n == FRowCount) return;
  FRowCount = n;
  MettreAJourStructure();
}

void TQeLStringList::SetFixedRows(int32_t AFixedRows) {
  const int32_t n = std::max(0, AFixedRows);
  if (n == FFixedRows) return;
  FFixedRows = n;
  FRowCount = std::max(FRowCount, FFixedRows);
  MettreAJourStructure();
}

void TQeLStringList::SetDefaultRowHeight(int32_t AHauteur) {
  FRowHeight = std::max(1, AHauteur);
  F->VueFixe->verticalHeader()->setDefaultSectionSize(FRowHeight);
  F->Vue->verticalHeader()->setDefaultSectionSize(FRowHeight);
  Disposer();
}

int32_t TQeLStringList::TopRow() const {
  const int32_t r = F->Vue->rowAt(0);
  return r >= 0 ? r : FFixedRows;
}

void TQeLStringList::SetTopRow(int32_t ARow) {
  if (!EstLigneDonnees(ARow)) return;
  // The scrolling view counts its positions in shown rows: the data rows.
  F->Vue->verticalScrollBar()->setValue(ARow - FFixedRows);
}

void TQeLStringList::MontrerLigne(int32_t ARow) {
  // Up or down only: the columns stay where the user put them.
  if (!EstLigneDonnees(ARow)) return;
  const int32_t haut = TopRow();
  const int32_t lignes = std::max(1, F->Vue->viewport()->height() / FRowHeight);
  if (ARow < haut)
    SetTopRow(ARow);
  else if (ARow >= haut + lignes)
    F->Vue->verticalScrollBar()->setValue(ARow - FFixedRows - lignes + 1);
}

void TQeLStringList::SetScrollBars(TScrollStyle AScrollBars) {
  FScrollBars = AScrollBars;
  const bool h = AScrollBars == TScrollStyle::ssHorizontal || AScrollBars == TScrollStyle::ssBoth;
  const bool v = AScrollBars == TScrollStyle::ssVertical || AScrollBars == TScrollStyle::ssBoth;
  F->Vue->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  F->Vue->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  Disposer();
}

void TQeLStringList::SetQeLOptions(TQeLOptions AOptions) {
  FOptions = AOptions;
  Disposer();
  Invalidate();
}

void TQeLStringList::SetLibelleCreationLong(const Chaine& ATexte) {
  FLibelleCreationLong = ATexte;
  Invalidate();
}

void TQeLStringList::SetLibelleCreation(const Chaine& ATexte) {
  FLibelleCreation = ATexte;
  Invalidate();
}

int32_t TQeLStringList::LigneCreation() const {
  return FOptions.Contient(qeloCreation) && FFixedRows >= 2 ? FFixedRows - 1 : -1;
}

// ---- Structure of the views

int32_t TQeLStringList::PremiereColonneAffichee() const {
  for (size_t i = 0; i < FColonnes.size(); ++i)
    if (FColonnes[i].Visible) return static_cast<int32_t>(i);
  return -1;
}

void TQeLStringList::MettreAJourStructure() {
  // A row count or fixed rows changed, or the columns.
  F->Modele->Ajuster(FRowCount, ColCount());
  // The fixed rows are the scrolling view's hidden ones, whatever they
  // were before.
  for (int32_t r = 0; r < FRowCount; ++r) {
    const bool fixe = r < FFixedRows;
    if (F->Vue->isRowHidden(r) != fixe) F->Vue->setRowHidden(r, fixe);
  }
  MettreAJourColonnes();
  // The selection stays within the data rows.
  if (FRow >= FRowCount || (FRow >= 0 && FRow < FFixedRows) || FAncre >= FRowCount ||
      (FAncre >= 0 && FAncre < FFixedRows)) {
    const bool avait = FRow >= 0;
    FRow = FAncre = -1;
    if (avait && SurSelection) SurSelection();
  }
}

void TQeLStringList::MettreAJourColonnes() {
  for (TVue* v : {F->VueFixe, F->Vue}) {
    for (size_t i = 0; i < FColonnes.size(); ++i) {
      const int c = static_cast<int>(i);
      v->setColumnHidden(c, !FColonnes[i].Visible);
      if (FColonnes[i].Visible) v->setColumnWidth(c, FColonnes[i].Largeur);
    }
  }
  Disposer();
  Invalidate();
}

void TQeLStringList::Disposer() {
  if (F->Poubelle == nullptr || F->Fantome == nullptr) return;
  const int32_t hauteurFixe = F->HauteurFixe(*this);
  const int32_t largeurBarre = Width() - ClientWidth();
  F->VueFixe->setGeometry(0, 0, std::max(0, Width() - largeurBarre), hauteurFixe);
  F->VueFixe->setVisible(hauteurFixe > 0);
  F->Vue->setGeometry(0, hauteurFixe, std::max(0, Width()), std::max(0, Height() - hauteurFixe));
  F->VueFixe->horizontalScrollBar()->setValue(F->Vue->horizontalScrollBar()->value());
  const bool poubelle = FOptions.Contient(qeloSuppression) && FFixedRows >= 1;
  F->Poubelle->SetBounds(std::max(0, Width() - largeurBarre - 18), std::max(0, (FRowHeight - 16) / 2), 16, 16);
  F->Poubelle->Couleur = CouleurPoubelle;
  F->Poubelle->SetVisible(poubelle);
  if (poubelle) F->Poubelle->BringToFront();
  F->Fantome->BringToFront();
}

void TQeLStringList::Resize() {
  Disposer();
  TWinControl::Resize();
}

void TQeLStringList::FontChanged() {
  TWinControl::FontChanged();
  Invalidate();
}

void TQeLStringList::EnabledChanged() {
  TWinControl::EnabledChanged();
  RafraichirCouleurs();
}

void TQeLStringList::Redessiner() {
  for (TVue* v : {F->VueFixe, F->Vue}) v->viewport()->update();
  Invalidate();
}

void TQeLStringList::RafraichirCouleurs() {
  for (TVue* v : {F->VueFixe, F->Vue}) {
    QPalette p = v->viewport()->palette();
    p.setColor(QPalette::Base, QtKit::CouleurQt(Color()));
    p.setColor(QPalette::Window, QtKit::CouleurQt(Color()));
    v->viewport()->setPalette(p);
    v->viewport()->update();
  }
  F->Fantome->CouleurTexte = CouleurFantome;
  F->Poubelle->Couleur = CouleurPoubelle;
  F->Poubelle->Invalidate();
  F->Fantome->SetColor(Color());
  Invalidate();
}

void TQeLStringList::CouleursBarres(const TJeuxCouleurs& AJeu) {
  for (QScrollBar* barre : {F->Vue->verticalScrollBar(), F->Vue->horizontalScrollBar()}) {
    QPalette palette = barre->palette();
    palette.setColor(QPalette::Window, QtKit::CouleurQt(AJeu.CouleurLight));
    palette.setColor(QPalette::Base, QtKit::CouleurQt(AJeu.CouleurLight));
    palette.setColor(QPalette::Button, QtKit::CouleurQt(AJeu.CouleurLegere));
    palette.setColor(QPalette::Light, QtKit::CouleurQt(AJeu.CouleurClaire));
    palette.setColor(QPalette::Mid, QtKit::CouleurQt(AJeu.CouleurMoyen1));
    palette.setColor(QPalette::Dark, QtKit::CouleurQt(AJeu.CouleurFoncee));
    palette.setColor(QPalette::Shadow, QtKit::CouleurQt(AJeu.CouleurSombre));
    barre->setPalette(palette);
  }
}

void TQeLStringList::ColorChanged() {
  TWinControl::ColorChanged();
  RafraichirCouleurs();
}

void TQeLStringList::Paint(QPainter&) {}

// ---- Texts and drawing

void TQeLStringList::AccederLigne(int32_t ARow) const {
  if (!EstLigneDonnees(ARow)) return;
  if (F->EnDessin && F->LigneAccedee == ARow) return;
  F->LigneAccedee = ARow;
  if (SurAcceder) SurAcceder(ARow);
}

Chaine TQeLStringList::TexteCellule(int32_t ACol, int32_t ARow) const {
  if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= FRowCount) return {};
  const TQeLColonne& c = FColonnes[static_cast<size_t>(ACol)];
  if (ARow == LigneCreation()) return ACol == PremiereColonneAffichee() ? TexteCreation() : Chaine();
  if (ARow < FFixedRows) {
    if (ARow != 0) return {};
    return c.TitreTexte ? c.TitreTexte(ACol) : c.Titre;
  }
  AccederLigne(ARow);
  return c.Texte ? c.Texte(ACol, ARow) : Chaine();
}

Chaine TQeLStringList::TexteCreation() const {
  if (FLibelleCreation.empty()) return FLibelleCreationLong;
  const int32_t place = std::min(LargeurColonnes(), std::max(0, Width())) - 4;
  return LargeurTexte(Font(), FLibelleCreationLong) <= place ? FLibelleCreationLong : FLibelleCreation;
}

TQeLStyleCellule TQeLStringList::StyleCellule(int32_t ACol, int32_t ARow) const {
  TQeLStyleCellule style;
  if (ACol < 0 || ACol >= ColCount()) return style;
  if (ARow == LigneCreation()) {
    // The creation line is one cell across the row.
    if (ACol == PremiereColonneAffichee()) style.Fusion = ColCount() - ACol;
    return style;
  }
  if (ARow >= 0 && ARow < FFixedRows) {
    style.Gras = ARow == 0 && FColonnes[static_cast<size_t>(ACol)].TitreGras;
    return style;
  }
  if (!EstLigneDonnees(ARow)) return style;
  if (SurStyleCellule) {
    AccederLigne(ARow);
    SurStyleCellule(ACol, ARow, style);
  }
  style.Fusion = std::max(1, style.Fusion);
  return style;
}

int32_t TQeLStringList::OrigineFusion(int32_t ACol, int32_t ARow, int32_t& ADerniere) const {
  // The shown columns from the first: each merges the next Fusion - 1
  // shown columns into itself.
  int32_t origine = -1;
  int32_t reste = 0;
  for (int32_t k = 0; k < ColCount(); ++k) {
    if (!FColonnes[static_cast<size_t>(k)].Visible) continue;
    if (reste > 0) {
      --reste;
      ADerniere = k;
    } else {
      origine = k;
      ADerniere = k;
      reste = StyleCellule(k, ARow).Fusion - 1;
    }
    if (k == ACol) {
      // The merge goes on to the last column it covers.
      for (int32_t j = k + 1; j < ColCount() && reste > 0; ++j) {
        if (!FColonnes[static_cast<size_t>(j)].Visible) continue;
        ADerniere = j;
        --reste;
      }
      return origine;
    }
  }
  ADerniere = ACol;
  return ACol;
}

void TQeLStringList::PeindreCellule(QPainter& APeintre, const TRect& ARect, int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= FRowCount) return;
  // A merged cell draws the whole merge, within its own rectangle: each of
  // its cells gives the same picture whatever part of it is drawn again.
  int32_t derniere = ACol;
  const int32_t origine = OrigineFusion(ACol, ARow, derniere);
  TRect zone = ARect;
  for (int32_t k = origine; k < ACol; ++k)
    if (FColonnes[static_cast<size_t>(k)].Visible) zone.Left -= FColonnes[static_cast<size_t>(k)].Largeur;
  for (int32_t k = ACol + 1; k <= derniere; ++k)
    if (FColonnes[static_cast<size_t>(k)].Visible) zone.Right += FColonnes[static_cast<size_t>(k)].Largeur;
  APeintre.save();
  APeintre.setClipRect(QtKit::RectQt(ARect), Qt::IntersectClip);
  const bool fixe = ARow < FFixedRows;
  const bool selectionnee = !fixe && EstSelectionnee(ARow);
  bool dessinee = false;
  if (!fixe && SurDessinerCellule) {
    AccederLigne(ARow);
    dessinee = SurDessinerCellule(APeintre, origine, ARow, zone, selectionnee);
  }
  if (!dessinee) {
    const TColor fond = fixe ? CouleurFixe : selectionnee ? CouleurSelection : Color();
    APeintre.fillRect(QtKit::RectQt(zone), QtKit::CouleurQt(fond));
    const TQeLStyleCellule style = StyleCellule(origine, ARow);
    TFont police = Font();
    if (style.Gras) police.Style.Inclure(fsBold);
    if (style.Italique) police.Style.Inclure(fsItalic);
    APeintre.setFont(QtKit::PoliceQt(police));
    TColor encre = fixe ? CouleurTexteFixe : selectionnee ? CouleurTexteSelection : CouleurTexte;
    if (!Enabled()) encre = 0x808080;
    APeintre.setPen(QtKit::CouleurQt(encre));
    const QString texte = QtKit::VersQt(TexteCellule(origine, ARow));
    const QRect place = QtKit::RectQt(zone).adjusted(2, 0, -2, 0);
    static_assert(cMargesTexteCellule == 2 + 2 + 1, "the text's margins and the grid's line");
    // A text of several lines starts at the top of its cell.
    const int alignement =
        texte.contains(u'\n') ? int(Qt::AlignLeft | Qt::AlignTop) : int(Qt::AlignLeft | Qt::AlignVCenter);
    APeintre.drawText(place, alignement, texte);
  }
  if (LignesGrille) {
    APeintre.setPen(QtKit::CouleurQt(CouleurGrille));
    APeintre.drawLine(zone.Left, zone.Bottom - 1, zone.Right - 1, zone.Bottom - 1);
    APeintre.drawLine(zone.Right - 1, zone.Top, zone.Right - 1, zone.Bottom - 1);
  }
  APeintre.restore();
}

// ---- Selection

void TQeLStringList::Selection(int32_t AAncre, int32_t ARow, bool ANotifier) {
  if (!EstLigneDonnees(ARow) || !FAvecSelection) AAncre = ARow = -1;
  if (!SelectionPlage || !EstLigneDonnees(AAncre)) AAncre = ARow;
  if (AAncre == FAncre && ARow == FRow) return;
  FAncre = AAncre;
  FRow = ARow;
  if (FRow >= 0) MontrerLigne(FRow);
  Invalidate();
  if (ANotifier && SurSelection) SurSelection();
}

void TQeLStringList::SetAvecSelection(bool AAvecSelection) {
  FAvecSelection = AAvecSelection;
  if (!FAvecSelection) ViderSelection();
}

void TQeLStringList::SetRow(int32_t ARow) { Selection(ARow, ARow, true); }

std::vector<int32_t> TQeLStringList::LignesSelectionnees() const {
  std::vector<int32_t> lignes;
  if (FRow < 0) return lignes;
  for (int32_t r = std::min(FAncre, FRow); r <= std::max(FAncre, FRow); ++r) lignes.push_back(r);
  return lignes;
}

int32_t TQeLStringList::NombreLignesSelectionnees() const { return FRow < 0 ? 0 : std::abs(FRow - FAncre) + 1; }

bool TQeLStringList::EstSelectionnee(int32_t ARow) const {
  return FRow >= 0 && ARow >= std::min(FAncre, FRow) && ARow <= std::max(FAncre, FRow);
}

void TQeLStringList::SelectionnerLignes(int32_t ADebut, int32_t AFin) {
  if (!EstLigneDonnees(ADebut) || !EstLigneDonnees(AFin)) return;
  const bool plage = SelectionPlage;
  SelectionPlage = true;
  Selection(plage ? ADebut : AFin, AFin, true);
  SelectionPlage = plage;
}

void TQeLStringList::ViderSelection() { Selection(-1, -1, true); }

void TQeLStringList::SelectionnerElement(int32_t AIndice) {
  if (AIndice < 1 || AIndice > NombreElements()) return;
  SetRow(LigneDElement(AIndice));
}

int32_t TQeLStringList::ElementSelectionne() const { return FRow < 0 ? 0 : ElementDeLigne(std::min(FAncre, FRow)); }

// ---- Geometry

void TQeLStringList::BarresNecessaires(bool& AVerticale, bool& AHorizontale) const {
  // What Qt's view shows once laid out (it lays out later, at its own
  // pace): a bar when its content overflows the room the other bar leaves.
  const int32_t epaisseur = F->Vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, F->Vue);
  const bool v = FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
  const bool h = FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
  const int32_t hauteur = Height() - F->HauteurFixe(*this);
  const int32_t lignes = NombreElements() * FRowHeight;
  AVerticale = v && lignes > hauteur;
  AHorizontale = h && LargeurColonnes() > Width() - (AVerticale ? epaisseur : 0);
  if (AHorizontale && !AVerticale) AVerticale = v && lignes > hauteur - epaisseur;
}

TRect TQeLStringList::ClientRect() const {
  bool verticale = false, horizontale = false;
  BarresNecessaires(verticale, horizontale);
  const int32_t epaisseur = F->Vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, F->Vue);
  return {0, 0, std::max(0, Width() - (verticale ? epaisseur : 0)),
          std::max(0, Height() - (horizontale ? epaisseur : 0))};
}

TQeLCellule TQeLStringList::CelluleEnPoint(int32_t AX, int32_t AY) const {
  TQeLCellule cellule;
  const int32_t hauteurFixe = F->HauteurFixe(*this);
  if (AX < 0 || AY < 0 || AX >= Width() || AY >= Height()) return cellule;
  const TVue* vue = AY < hauteurFixe ? F->VueFixe : F->Vue;
  const int32_t y = AY < hauteurFixe ? AY : AY - hauteurFixe;
  if (AX >= vue->viewport()->width() || y >= vue->viewport()->height()) return cellule;
  const int32_t row = vue->rowAt(y);
  const int32_t col = vue->columnAt(AX);
  if (row < 0 || col < 0) return cellule;
  if (AY < hauteurFixe && row >= FFixedRows) return cellule;
  cellule.Col = col;
  cellule.Row = row;
  return cellule;
}

TRect TQeLStringList::RectangleCellule(int32_t ACol, int32_t ARow) const {
  if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= FRowCount) return {};
  if (!FColonnes[static_cast<size_t>(ACol)].Visible) return {};
  const bool fixe = ARow < FFixedRows;
  const TVue* vue = fixe ? F->VueFixe : F->Vue;
  const int32_t haut = fixe ? 0 : F->HauteurFixe(*this);
  const int32_t x = vue->columnViewportPosition(ACol);
  const int32_t y = vue->rowViewportPosition(ARow);
  if (y < 0 || y >= vue->viewport()->height()) return {};
  return {x, haut + y, x + vue->columnWidth(ACol), haut + y + FRowHeight};
}

bool TQeLStringList::CelluleCliquable(int32_t ACol, int32_t ARow) const {
  if (ACol < 0 || ACol >= ColCount() || !FColonnes[static_cast<size_t>(ACol)].Clic) return false;
  return EstLigneDonnees(ARow) || (ARow >= 0 && ARow == LigneCreation());
}

// ---- Commands

bool TQeLStringList::Supprimer() {
  if (!FOptions.Contient(qeloSuppression) || FRow < 0) return false;
  const int32_t ligne = std::min(FAncre, FRow);
  if (!EstLigneDonnees(ligne)) return false;
  if (SurSuppression) SurSuppression(ligne);
  return true;
}

Chaine TQeLStringList::LibelleSuppression() { return LoadResString(rsListeSupprimer); }

TControl& TQeLStringList::BoutonPoubelle() const { return *F->Poubelle; }

Chaine TQeLStringList::FantomeCourant() const { return F->Glisse ? F->Fantome->Texte : Chaine(); }

TMKbsSkinEdit* TQeLStringList::EditeurEnPlace() const { return F->Editeur; }

TQeLFinSaisie TQeLStringList::SaisieEnPlace(int32_t ACol, int32_t ARow, int32_t AMaxLength, const Chaine& AInitial,
                                            Chaine& ATexte) {
  ATexte = AInitial;
  if (F->Editeur != nullptr) return TQeLFinSaisie::qfsAnnulee;
  MontrerLigne(ARow);
  const TRect rect = RectangleCellule(ACol, ARow);
  if (rect.Width() <= 0 || rect.Height() <= 0) return TQeLFinSaisie::qfsAnnulee;
  auto* editeur = new TMKbsSkinEdit(this);
  editeur->SetParent(this);
  editeur->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  editeur->SetMaxLength(AMaxLength);
  editeur->SetText(AInitial);
  editeur->SelectAll();
  editeur->Show();
  editeur->BringToFront();
  F->Editeur = editeur;
  QEventLoop boucle;
  F->BoucleSaisie = &boucle;
  bool finie = false;
  TQeLFinSaisie fin = TQeLFinSaisie::qfsAnnulee;
  auto terminer = [&](TQeLFinSaisie AFin) {
    if (finie) return;
    finie = true;
    fin = AFin;
    boucle.quit();
  };
  editeur->OnKeyDown = [&](int32_t& AKey, TShiftState) {
    if (AKey == kToucheEntree || AKey == kToucheEntreePave) {
      AKey = 0;
      terminer(TQeLFinSaisie::qfsEntree);
    } else if (AKey == kToucheTab) {
      AKey = 0;
      terminer(TQeLFinSaisie::qfsTabulation);
    } else if (AKey == kToucheEchap) {
      AKey = 0;
      terminer(TQeLFinSaisie::qfsAnnulee);
    }
  };
  editeur->OnExit = [&] { terminer(TQeLFinSaisie::qfsFocusPerdu); };
  editeur->SetFocus();
  std::shared_ptr<bool> vivante = F->Vivante;
  {
    // A stop of the program cancels the input.
    const TSurveillanceArretModale surveillance([&] { terminer(TQeLFinSaisie::qfsAnnulee); });
    if (!ApplicationPlateforme::ArretDemande()) Fenetrage::ExecuterSaufPerte([&boucle] { boucle.exec(); });
  }
  // The grid may have gone with its window while the input ran.
  if (!*vivante) return TQeLFinSaisie::qfsAnnulee;
  F->BoucleSaisie = nullptr;
  ATexte = editeur->Text();
  editeur->OnKeyDown = nullptr;
  editeur->OnExit = nullptr;
  F->Editeur = nullptr;
  delete editeur;
  if (fin != TQeLFinSaisie::qfsFocusPerdu && CanFocus()) SetFocus();
  return fin;
}

// ---- The user

void TQeLStringList::ValiderOuEditer(int32_t ACol, int32_t ARow) {
  if (!EstLigneDonnees(ARow)) return;
  if (FOptions.Contient(qeloModification) && SurEdition) {
    SurEdition(ACol, ARow);
    Invalidate();
  } else if (SurValidation) {
    SurValidation(ARow);
  }
}

bool TQeLStringList::PresDUnBord(int32_t AX, int32_t AY, int32_t& ACol) const {
  if (!RedimensionColonnes || AY < 0 || AY >= F->HauteurFixe(*this)) return false;
  for (int32_t k = 0; k < ColCount(); ++k) {
    const TRect r = RectangleCellule(k, 0);
    if (r.Width() <= 0 && !FColonnes[static_cast<size_t>(k)].Visible) continue;
    if (std::abs(AX - r.Right) <= kBordRedimension) {
      ACol = k;
      return true;
    }
  }
  return false;
}

void TQeLStringList::MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  const TQeLCellule cellule = CelluleEnPoint(AX, AY);
  if (AButton == mbLeft && !AShift.Contient(ssDouble)) {
    if (CanFocus() && !Focused()) SetFocus();
    F->Pression = cellule;
    F->ClicAnnule = false;
    int32_t col = -1;
    if (PresDUnBord(AX, AY, col)) {
      F->ColRedim = col;
      F->XRedim = AX;
      F->LargeurRedim = ColWidths(col);
      F->ClicAnnule = true;
    } else if (EstLigneDonnees(cellule.Row)) {
      F->Col = cellule.Col;
      if (AShift.Contient(ssShift) && SelectionPlage && FRow >= 0)
        Selection(FAncre, cellule.Row, true);
      else
        Selection(cellule.Row, cellule.Row, true);
      if (FOptions.Contient(qeloSuppression) && F->Poubelle->Visible()) {
        F->LigneGlissee = cellule.Row;
        F->DepartGlisser = QPoint(AX, AY);
      }
    }
  } else if (AButton == mbRight && EstLigneDonnees(cellule.Row) && !EstSelectionnee(cellule.Row)) {
    Selection(cellule.Row, cellule.Row, true);
  }
  TWinControl::MouseDown(AButton, AShift, AX, AY);
}

void TQeLStringList::MouseMove(TShiftState AShift, int32_t AX, int32_t AY) {
  if (F->ColRedim >= 0) {
    SetColWidths(F->ColRedim, std::max(0, F->LargeurRedim + AX - F->XRedim));
  } else if (F->LigneGlissee >= 0 && AShift.Contient(ssLeft)) {
    if (!F->Glisse &&
        (std::abs(AX - F->DepartGlisser.x()) > kSeuilGlisser || std::abs(AY - F->DepartGlisser.y()) > kSeuilGlisser)) {
      F->Glisse = true;
      F->Fantome->Texte = TexteFantome(F->LigneGlissee);
      F->Fantome->CouleurTexte = CouleurFantome;
      F->Fantome->SetFont(Font());
      const int32_t largeur = LargeurTexte(Font(), F->Fantome->Texte) + 10;
      F->Fantome->SetBounds(0, 0, largeur, FRowHeight);
      F->Fantome->Show();
    }
    if (F->Glisse) {
      F->Fantome->SetBounds(AX + 12, AY + 4, F->Fantome->Width(), F->Fantome->Height());
      F->Fantome->BringToFront();
    }
  } else {
    F->LigneGlissee = -1;
    int32_t col = -1;
    const bool bord = PresDUnBord(AX, AY, col);
    if (bord != F->CurseurRedim) {
      F->CurseurRedim = bord;
      // The border's own cursor, the screen's back off it.
      if (bord)
        Widget()->setCursor(Qt::SizeHorCursor);
      else
        SetCursor(Cursor());
    }
  }
  MettreAJourBulle(AX, AY);
  TWinControl::MouseMove(AShift, AX, AY);
}

void TQeLStringList::MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) {
  if (AButton == mbLeft) {
    if (F->ColRedim >= 0) F->ColRedim = -1;
    if (F->Glisse) {
      F->Glisse = false;
      F->Fantome->Hide();
      F->ClicAnnule = true;
      const int32_t ligne = F->LigneGlissee;
      const TRect poubelle = F->Poubelle->BoundsRect();
      // Dropped on the trash: that row is deleted as the selected one.
      if (F->Poubelle->Visible() && F->Poubelle->Enabled() && AX >= poubelle.Left && AX < poubelle.Right &&
          AY >= poubelle.Top && AY < poubelle.Bottom && EstLigneDonnees(ligne)) {
        Selection(ligne, ligne, true);
        Supprimer();
      }
    }
    F->LigneGlissee = -1;
    if (!F->ClicAnnule && CelluleEnPoint(AX, AY) != F->Pression) F->ClicAnnule = true;
  }
  TWinControl::MouseUp(AButton, AShift, AX, AY);
}

void TQeLStringList::Click() {
  const TQeLCellule cellule = F->Pression;
  const bool annule = F->ClicAnnule;
  F->ClicAnnule = true;
  TWinControl::Click();
  if (annule || cellule.Col < 0 || cellule.Row < 0) return;
  const TQeLColonne& c = FColonnes[static_cast<size_t>(cellule.Col)];
  const bool creation = cellule.Row == LigneCreation();
  if (!creation && !EstLigneDonnees(cellule.Row)) return;
  if (c.Clic) {
    TQeLActionClic clic = c.Clic;
    clic(cellule.Row);
  } else if (creation && SurCreation) {
    SurCreation(cellule.Col);
  }
}

void TQeLStringList::DblClick() {
  TWinControl::DblClick();
  const TQeLCellule cellule = F->Pression;
  if (EstLigneDonnees(cellule.Row)) ValiderOuEditer(cellule.Col, cellule.Row);
}

void TQeLStringList::BougerVers(int32_t ARow, TShiftState AShift) {
  if (NombreElements() <= 0) return;
  const int32_t ligne = std::clamp(ARow, FFixedRows, FRowCount - 1);
  if (AShift.Contient(ssShift) && SelectionPlage && FRow >= 0)
    Selection(FAncre, ligne, true);
  else
    Selection(ligne, ligne, true);
}

void TQeLStringList::KeyDown(int32_t& AKey, TShiftState AShift) {
  TWinControl::KeyDown(AKey, AShift);
  if (AKey == 0) return;
  const int32_t page = std::max(1, (Height() - F->HauteurFixe(*this)) / FRowHeight - 1);
  const int32_t depart = FRow >= 0 ? FRow : FFixedRows - 1;
  switch (AKey) {
    case kToucheHaut: BougerVers(FRow >= 0 ? FRow - 1 : FFixedRows, AShift); break;
    case kToucheBas: BougerVers(depart + 1, AShift); break;
    case kTouchePagePrecedente: BougerVers(FRow >= 0 ? FRow - page : FFixedRows, AShift); break;
    case kTouchePageSuivante: BougerVers(depart + page, AShift); break;
    case kToucheDebut: BougerVers(FFixedRows, AShift); break;
    case kToucheFin: BougerVers(FRowCount - 1, AShift); break;
    case kToucheEntree:
    case kToucheEntreePave: {
      const int32_t col = F->Col >= 0 ? F->Col : PremiereColonneAffichee();
      if (FRow >= 0) ValiderOuEditer(col, FRow);
      break;
    }
    case kToucheSuppr:
      if (!Supprimer()) return;
      break;
    case kToucheF10:
      if (!AShift.Contient(ssShift)) return;
      [[fallthrough]];
    case kToucheMenu: {
      const TRect r = RectangleCellule(std::max(0, PremiereColonneAffichee()), FRow);
      const TPoint p = ClientToScreen({r.Left + 4, r.Bottom});
      MenuContextuel(r.Left + 4, r.Bottom, p.X, p.Y, true);
      break;
    }
    default: return;
  }
  AKey = 0;
}

void TQeLStringList::DefinirHorlogeFrappe(THorlogeFrappe AHorloge) {
  GHorlogeFrappe = AHorloge != nullptr ? AHorloge : &std::chrono::steady_clock::now;
}

void TQeLStringList::KeyPress(char16_t& ACaractere) {
  TWinControl::KeyPress(ACaractere);
  if (ACaractere < 0x20 || !SurRecherche) return;
  const auto maintenant = GHorlogeFrappe();
  if (maintenant - F->DerniereFrappe > kDelaiRecherche) F->Recherche.clear();
  F->DerniereFrappe = maintenant;
  F->Recherche.push_back(ACaractere);
  const int32_t ligne = SurRecherche(F->Recherche);
  if (ligne >= 0 && NombreElements() > 0)
    Selection(std::clamp(ligne, FFixedRows, FRowCount - 1), std::clamp(ligne, FFixedRows, FRowCount - 1), true);
  ACaractere = 0;
}

bool TQeLStringList::Molette(int32_t ADelta) {
  if (SurMoletteSouris && SurMoletteSouris(ADelta)) return true;
  QScrollBar* barre = F->Vue->verticalScrollBar();
  barre->setValue(barre->value() + (ADelta > 0 ? -3 : 3));
  return true;
}

void TQeLStringList::MenuContextuel(int32_t AX, int32_t AY, int32_t AXEcran, int32_t AYEcran, bool AClavier) {
  if (!AClavier) {
    const TQeLCellule cellule = CelluleEnPoint(AX, AY);
    if (EstLigneDonnees(cellule.Row) && !EstSelectionnee(cellule.Row)) Selection(cellule.Row, cellule.Row, true);
  }
  if (PopupMenu != nullptr) PopupMenu->Popup(AXEcran, AYEcran);
}

Chaine TQeLStringList::TexteFantome(int32_t ARow) const {
  if (SurAccederInfoFantome) return SurAccederInfoFantome(ARow);
  const int32_t col = PremiereColonneAffichee();
  return col >= 0 ? TexteCellule(col, ARow) : Chaine();
}

void TQeLStringList::MettreAJourBulle(int32_t AX, int32_t AY) {
  const TQeLCellule cellule = CelluleEnPoint(AX, AY);
  if (cellule == FBulle.Cellule) return;
  FBulle = {};
  FBulle.Cellule = cellule;
  if (cellule.Col < 0 || cellule.Row < 0) {
    Widget()->setToolTip(QString());
    return;
  }
  int32_t derniere = cellule.Col;
  const int32_t origine = OrigineFusion(cellule.Col, cellule.Row, derniere);
  FBulle.Texte = TexteCellule(origine, cellule.Row);
  FBulle.Gras = StyleCellule(origine, cellule.Row).Gras;
  if (SurBulleCellule) SurBulleCellule(origine, cellule.Row, FBulle.Texte, FBulle.Gras);
  Widget()->setToolTip(FBulle.Texte.empty() || !ShowHint() ? QString() : TexteBulleQt(FBulle));
}
