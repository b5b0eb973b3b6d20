#include "ui/kit/SkinMemo.h"

#include <QtCore/QPointer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "platform/Ressources.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinScrollBar.h"

MK_DEFINIR_CLASSE(TMKSkinMemo, TWinControl, nullptr)

// The edit control under the memo: Qt's plain-text edit, whose events the
// memo completes (sizes, wheel, keys and context menu, outline).
class TMKSkinMemo::TEditeur : public QPlainTextEdit {
 public:
  TMKSkinMemo* Memo = nullptr;

  QScrollBar& Verticale() const { return *verticalScrollBar(); }

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override {
    if (Memo != nullptr) Memo->FArrondi->SetMAJRegion(true);
    QPlainTextEdit::resizeEvent(AEvenement);
    if (Memo == nullptr) return;
    Memo->SuivreBarre();
    if (Memo->Parent() != nullptr) Memo->FArrondi->InvalidateNC();
  }

  // The text, then the outline over it (the region, when marked, cuts the
  // window first).
  void paintEvent(QPaintEvent* AEvenement) override {
    if (Memo != nullptr && !Memo->MKSkinInformations().IsInitialized()) Memo->MKSkinInformations().Init(*Memo);
    QPlainTextEdit::paintEvent(AEvenement);
    if (Memo == nullptr) return;
    QPainter peintre(viewport());
    Memo->FArrondi->AppliquerArrondis(true, &peintre, true, Memo->ClientRect(), nullptr);
  }

  // One line per notch of the wheel: down for a delta of zero or below.
  void wheelEvent(QWheelEvent* AEvenement) override {
    AEvenement->accept();
    QScrollBar& barre = Verticale();
    barre.setValue(barre.value() + (AEvenement->angleDelta().y() <= 0 ? 1 : -1));
    if (Memo != nullptr) Memo->Invalidate();
  }

  void keyPressEvent(QKeyEvent* AEvenement) override {
    const bool menu = AEvenement->key() == Qt::Key_Menu ||
                      (AEvenement->key() == Qt::Key_F10 && (AEvenement->modifiers() & Qt::ShiftModifier));
    if (menu && Memo != nullptr) {
      AEvenement->accept();
      Memo->DemanderMenuContextuel({-1, -1});
      return;
    }
    QPlainTextEdit::keyPressEvent(AEvenement);
  }

  void contextMenuEvent(QContextMenuEvent* AEvenement) override {
    AEvenement->accept();
    // The keys asking for the menu are taken above; a request of the
    // window system from the keyboard would show it twice.
    if (Memo == nullptr || AEvenement->reason() == QContextMenuEvent::Keyboard) return;
    Memo->DemanderMenuContextuel({AEvenement->globalPos().x(), AEvenement->globalPos().y()});
  }
};

struct TMKSkinMemo::TPrive {
  TEditeur* Editeur = nullptr;
  TMKbsSkinScrollBar* Barre = nullptr;
  // The bar's window, gone when the bar was freed before the memo.
  QPointer<QWidget> FenetreBarre;

  TMKbsSkinScrollBar* BarreVivante() const { return FenetreBarre ? Barre : nullptr; }
};

namespace {

QString TexteSansSeparateurs(QString ATexte) {
  // Qt marks the ends of paragraphs of a selection with U+2029.
  ATexte.replace(QChar(0x2029), QChar(u'\n'));
  return ATexte;
}

}  // namespace

TMKSkinMemo::TMKSkinMemo(TComponent* AOwner)
    : TWinControl(AOwner, new TEditeur),
      TSkinnableDelegue(this),
      FArrondi(std::make_unique<TMKCustomArrondi>(this)),
      FPrive(std::make_unique<TPrive>()) {
  FArrondi->SetParentRayonCourbure(false);
  FArrondi->SetParentCoinsArrondis(false);
  FArrondi->SetRayonCourbure(2);
  FArrondi->SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
  FArrondi->SetBordure(true);
  FArrondi->SetLargeurBordure(1);
  FArrondi->SetMAJRegion(true);
  FPrive->Editeur = static_cast<TEditeur*>(Widget());
  TEditeur& editeur = *FPrive->Editeur;
  editeur.Memo = this;
  editeur.setFrameShape(QFrame::NoFrame);
  editeur.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editeur.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editeur.setContextMenuPolicy(Qt::DefaultContextMenu);
  editeur.setFocusPolicy(Qt::StrongFocus);
  QObject::connect(&editeur, &QPlainTextEdit::textChanged, &editeur, [this] {
    SuivreBarre();
    Invalidate();
  });
  QObject::connect(&editeur.Verticale(), &QScrollBar::valueChanged, &editeur, [this] { SuivreBarre(); });
  QObject::connect(&editeur.Verticale(), &QScrollBar::rangeChanged, &editeur, [this] { SuivreBarre(); });
  // An empty follow-up: a skin changes nothing of the memo itself.
  MKSkinInformations().OnInitialiseSkinData = [](TMKbsSkinData*) {};
  SetColor(0xFFFFFF);
  SetBounds(0, 0, 185, 89);
}

TMKSkinMemo::~TMKSkinMemo() {
  FPrive->Editeur->Memo = nullptr;
  QObject::disconnect(FPrive->Editeur, nullptr, FPrive->Editeur, nullptr);
  QObject::disconnect(&FPrive->Editeur->Verticale(), nullptr, FPrive->Editeur, nullptr);
  if (TMKbsSkinScrollBar* barre = FPrive->BarreVivante()) barre->OnChange = nullptr;
  MKSkinInformations().OnInitialiseSkinData = nullptr;
  FArrondi.reset();
}

Chaine TMKSkinMemo::Text() const { return QtKit::DepuisQt(FPrive->Editeur->toPlainText()); }

void TMKSkinMemo::SetText(const Chaine& ATexte) {
  FPrive->Editeur->setPlainText(QtKit::VersQt(ATexte));
  SuivreBarre();
}

void TMKSkinMemo::Clear() {
  FPrive->Editeur->clear();
  SuivreBarre();
}

void TMKSkinMemo::AjouterLigne(const Chaine& ALigne) { FPrive->Editeur->appendPlainText(QtKit::VersQt(ALigne)); }

int32_t TMKSkinMemo::LineCount() const {
  const QTextDocument& document = *FPrive->Editeur->document();
  // The plain-text layout measures the document in rows.
  return std::max(1, static_cast<int32_t>(document.documentLayout()->documentSize().height()));
}

int32_t TMKSkinMemo::FirstVisibleLine() const { return FPrive->Editeur->Verticale().value(); }

int32_t TMKSkinMemo::LignesVisibles() const {
  const int32_t hauteur = HauteurTexte(Font(), u"Wq");
  return hauteur == 0 ? 1 : ClientHeight() / hauteur;
}

bool TMKSkinMemo::ReadOnly() const { return FPrive->Editeur->isReadOnly(); }
void TMKSkinMemo::SetReadOnly(bool AReadOnly) { FPrive->Editeur->setReadOnly(AReadOnly); }

int32_t TMKSkinMemo::SelStart() const { return FPrive->Editeur->textCursor().selectionStart(); }

int32_t TMKSkinMemo::SelLength() const {
  const QTextCursor curseur = FPrive->Editeur->textCursor();
  return curseur.selectionEnd() - curseur.selectionStart();
}

void TMKSkinMemo::SetSelStart(int32_t ADebut) {
  QTextCursor curseur = FPrive->Editeur->textCursor();
  curseur.setPosition(std::clamp(ADebut, 0, static_cast<int32_t>(FPrive->Editeur->document()->characterCount() - 1)));
  FPrive->Editeur->setTextCursor(curseur);
}

void TMKSkinMemo::SetSelLength(int32_t ALongueur) {
  QTextCursor curseur = FPrive->Editeur->textCursor();
  const int32_t debut = curseur.selectionStart();
  const int32_t fin = static_cast<int32_t>(FPrive->Editeur->document()->characterCount() - 1);
  curseur.setPosition(debut);
  curseur.setPosition(std::clamp(debut + std::max(0, ALongueur), debut, fin), QTextCursor::KeepAnchor);
  FPrive->Editeur->setTextCursor(curseur);
}

Chaine TMKSkinMemo::SelText() const {
  return QtKit::DepuisQt(TexteSansSeparateurs(FPrive->Editeur->textCursor().selectedText()));
}

void TMKSkinMemo::SelectAll() { FPrive->Editeur->selectAll(); }
bool TMKSkinMemo::CanUndo() const { return FPrive->Editeur->document()->isUndoAvailable(); }
void TMKSkinMemo::Undo() { FPrive->Editeur->undo(); }
void TMKSkinMemo::CutToClipboard() { FPrive->Editeur->cut(); }
void TMKSkinMemo::CopyToClipboard() { FPrive->Editeur->copy(); }
void TMKSkinMemo::PasteFromClipboard() { FPrive->Editeur->paste(); }

void TMKSkinMemo::ClearSelection() {
  if (ReadOnly()) return;
  QTextCursor curseur = FPrive->Editeur->textCursor();
  curseur.removeSelectedText();
  FPrive->Editeur->setTextCursor(curseur);
}

TMKbsSkinScrollBar* TMKSkinMemo::VScrollBar() const { return FPrive->BarreVivante(); }

void TMKSkinMemo::SetVScrollBar(TMKbsSkinScrollBar* ABarre) {
  if (TMKbsSkinScrollBar* ancienne = FPrive->BarreVivante(); ancienne != nullptr && ancienne != ABarre)
    ancienne->OnChange = nullptr;
  FPrive->Barre = ABarre;
  FPrive->FenetreBarre = ABarre != nullptr ? ABarre->Widget() : nullptr;
  if (ABarre != nullptr) ABarre->OnChange = [this] { SurBarre(); };
  SuivreBarre();
}

void TMKSkinMemo::SurBarre() {
  TMKbsSkinScrollBar* barre = FPrive->BarreVivante();
  if (barre == nullptr) return;
  // As a scroll to the thumb's position.
  FPrive->Editeur->Verticale().setValue(barre->Position());
  Invalidate();
}

void TMKSkinMemo::SuivreBarre() {
  TMKbsSkinScrollBar* barre = FPrive->BarreVivante();
  if (barre == nullptr) return;
  if (!Visible()) {
    barre->Hide();
    return;
  }
  const int32_t visibles = LignesVisibles();
  const int32_t lignes = LineCount();
  if (visibles < lignes) {
    barre->SetRange(0, lignes, visibles + 1, FirstVisibleLine());
    barre->Show();
  } else {
    barre->SetRange(0, 0, 0, 0);
    barre->Hide();
  }
}

void TMKSkinMemo::ColorChanged() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, QtKit::CouleurQt(Color()));
  Widget()->setPalette(palette);
  TWinControl::ColorChanged();
}

void TMKSkinMemo::FontChanged() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Text, QtKit::CouleurQt(Font().Color));
  Widget()->setPalette(palette);
  SuivreBarre();
  TWinControl::FontChanged();
}

void TMKSkinMemo::ShowingChanged() {
  // Placed before its form was skinned: the form's skin, once it has one.
  if (Showing() && !MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TWinControl::ShowingChanged();
}

void TMKSkinMemo::ConstruireMenu() {
  delete FMenu;
  FMenu = new TMKSkinPopupMenu(this);
  if (GetMKSkinData() != nullptr) FMenu->SetMKSkinData(GetMKSkinData());
  TEditeur& editeur = *FPrive->Editeur;
  const bool selection = editeur.textCursor().hasSelection();
  const bool lectureSeule = editeur.isReadOnly();
  const QClipboard* pressePapiers = QGuiApplication::clipboard();
  const bool texteAColler = pressePapiers != nullptr && !pressePapiers->text().isEmpty();
  struct TEntree {
    const TResourceString* Texte;
    bool Actif;
    std::function<void()> Action;
  };
  const TEntree entrees[] = {
      {&rsMemoAnnuler, CanUndo(), [this] { Undo(); }},
      {nullptr, true, nullptr},
      {&rsMemoCouper, selection && !lectureSeule, [this] { CutToClipboard(); }},
      {&rsMemoCopier, selection, [this] { CopyToClipboard(); }},
      {&rsMemoColler, texteAColler && !lectureSeule, [this] { PasteFromClipboard(); }},
      {&rsMemoSupprimer, selection && !lectureSeule, [this] { ClearSelection(); }},
      {nullptr, true, nullptr},
      {&rsMemoSelectionnerTout, SelText() != Text(), [this] { SelectAll(); }},
  };
  for (const TEntree& entree : entrees) {
    auto* item = new TMenuItem(FMenu);
    item->Caption = entree.Texte != nullptr ? LoadResString(*entree.Texte) : Chaine(u"-");
    item->Enabled = entree.Actif;
    item->OnClick = entree.Action;
    FMenu->Items().Add(item);
  }
}

void TMKSkinMemo::DemanderMenuContextuel(TPoint AEcran) {
  const bool clavier = AEcran.X < 0 || AEcran.Y < 0;
  if (PopupMenu != nullptr) {
    // A menu of its own shows as any control's would.
    const TPoint point = clavier ? ClientToScreen({0, 0}) : AEcran;
    PopupMenu->Popup(point.X, point.Y);
    return;
  }
  ConstruireMenu();
  if (OnPopup) OnPopup(FMenu);
  TPoint point = AEcran;
  if (clavier) {
    point = ClientToScreen({0, 0});
    point.X += Width() / 2;
    point.Y += Height() / 2;
  }
  FMenu->Popup(point.X, point.Y);
}
