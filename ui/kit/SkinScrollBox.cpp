#include "ui/kit/SkinScrollBox.h"

#include <QtCore/QPointer>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include <algorithm>

#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TMKbsSkinScrollBox, TWinControl, nullptr)

namespace {

constexpr int32_t kPasMolette = 3 * 8;

// The box's window: the wheel scrolls it.
class TFenetreBoite : public TWidgetControle {
 protected:
  void wheelEvent(QWheelEvent* AEvenement) override {
    auto* boite = dynamic_cast<TMKbsSkinScrollBox*>(Controle());
    if (boite == nullptr) return QWidget::wheelEvent(AEvenement);
    const QPoint crans = AEvenement->angleDelta() / 120;
    const bool vertical = crans.y() != 0;
    const int32_t pas = (vertical ? crans.y() : crans.x()) * kPasMolette;
    if (vertical)
      boite->DefilerVers(boite->PositionH(), boite->PositionV() - pas);
    else
      boite->DefilerVers(boite->PositionH() - pas, boite->PositionV());
    AEvenement->accept();
  }
};

// The content: what its children do to their places makes the box follow.
class TContenu : public QWidget {
 public:
  explicit TContenu(TMKbsSkinScrollBox& ABoite, QWidget* AParent) : QWidget(AParent), FBoite(ABoite) {}

 protected:
  bool event(QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::ChildAdded)
      if (auto* enfant = qobject_cast<QWidget*>(static_cast<QChildEvent*>(AEvenement)->child()))
        enfant->installEventFilter(this);
    if (AEvenement->type() == QEvent::ChildRemoved) FBoite.SuivreBarres();
    return QWidget::event(AEvenement);
  }
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    switch (AEvenement->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide: FBoite.SuivreBarres(); break;
      default: break;
    }
    return false;
  }

 private:
  TMKbsSkinScrollBox& FBoite;
};

}  // namespace

struct TMKbsSkinScrollBox::TPrive {
  TContenu* Contenu = nullptr;
  // To know that a bar was freed before the box.
  QPointer<QWidget> FenetreBarreH;
  QPointer<QWidget> FenetreBarreV;
  bool EnSuivi = false;
  // The box's size changed while its bars were being set.
  bool ARefaire = false;
  // The focus news, while the box follows the focus.
  QMetaObject::Connection SuiviFocus;
};

TMKbsSkinScrollBox::TMKbsSkinScrollBox(TComponent* AOwner)
    : TWinControl(AOwner, new TFenetreBoite), TSkinnableDelegue(this), F(std::make_unique<TPrive>()) {
  SetBounds(0, 0, 185, 41);
  F->Contenu = new TContenu(*this, Widget());
  F->Contenu->show();
  SetParentColor(true);
}

TMKbsSkinScrollBox::~TMKbsSkinScrollBox() {
  // No focus news while the children end.
  QObject::disconnect(F->SuiviFocus);
  // The children end before the content that holds their windows.
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
  if (FBarreH != nullptr && F->FenetreBarreH) FBarreH->OnChange = nullptr;
  if (FBarreV != nullptr && F->FenetreBarreV) FBarreV->OnChange = nullptr;
  F->Contenu = nullptr;
}

QWidget* TMKbsSkinScrollBox::WidgetEnfants() const { return F->Contenu != nullptr ? F->Contenu : Widget(); }

void TMKbsSkinScrollBox::AttacherBarre(TMKbsSkinScrollBar*& AChamp, TMKbsSkinScrollBar* ABarre, bool AVerticale) {
  QPointer<QWidget>& fenetre = AVerticale ? F->FenetreBarreV : F->FenetreBarreH;
  if (AChamp != nullptr && fenetre) AChamp->OnChange = nullptr;
  AChamp = ABarre;
  fenetre = ABarre != nullptr ? ABarre->Widget() : nullptr;
  if (ABarre != nullptr) {
    ABarre->SetKind(AVerticale ? TScrollBarKind::sbVertical : TScrollBarKind::sbHorizontal);
    ABarre->SetSmallChange(8);
    ABarre->OnChange = [this, AVerticale] {
      TMKbsSkinScrollBar* barre = AVerticale ? FBarreV : FBarreH;
      if (barre == nullptr) return;
      if (AVerticale)
        DefilerVers(FPositionH, barre->Position());
      else
        DefilerVers(barre->Position(), FPositionV);
    };
  }
  SuivreBarres();
}

void TMKbsSkinScrollBox::SetHScrollBar(TMKbsSkinScrollBar* ABarre) { AttacherBarre(FBarreH, ABarre, false); }
void TMKbsSkinScrollBox::SetVScrollBar(TMKbsSkinScrollBar* ABarre) { AttacherBarre(FBarreV, ABarre, true); }

int32_t TMKbsSkinScrollBox::LargeurContenu() const {
  int32_t largeur = 0;
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Visible()) largeur = std::max(largeur, Controls(i)->Left() + Controls(i)->Width());
  return largeur;
}

int32_t TMKbsSkinScrollBox::HauteurContenu() const {
  int32_t hauteur = 0;
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Visible()) hauteur = std::max(hauteur, Controls(i)->Top() + Controls(i)->Height());
  return hauteur;
}

void TMKbsSkinScrollBox::SuivreBarres() {
  if (F->Contenu == nullptr) return;
  // A bar shown or hidden beside the box (aligned in the same parent)
  // changes the box's size while its ranges are set: they are set again
  // for that size.
  if (F->EnSuivi) {
    F->ARefaire = true;
    return;
  }
  F->EnSuivi = true;
  for (int32_t tour = 0; tour < 3; ++tour) {
    F->ARefaire = false;
    SuivreBarresUneFois();
    if (!F->ARefaire) break;
  }
  F->EnSuivi = false;
}

void TMKbsSkinScrollBox::SuivreBarresUneFois() {
  if (!F->FenetreBarreH) FBarreH = nullptr;
  if (!F->FenetreBarreV) FBarreV = nullptr;
  const int32_t largeur = std::max(LargeurContenu(), ClientWidth());
  const int32_t hauteur = std::max(HauteurContenu(), ClientHeight());
  F->Contenu->resize(largeur, hauteur);
  FPositionH = std::clamp(FPositionH, 0, largeur - ClientWidth());
  FPositionV = std::clamp(FPositionV, 0, hauteur - ClientHeight());
  auto suivre = [](TMKbsSkinScrollBar* ABarre, int32_t AContenu, int32_t AVue, int32_t APosition) {
    if (ABarre == nullptr) return;
    if (AContenu > AVue) {
      ABarre->SetRange(0, AContenu - 1, AVue, APosition);
      ABarre->SetLargeChange(std::max(1, AVue));
      ABarre->Show();
    } else {
      ABarre->SetRange(0, 0, 0, 0);
      ABarre->Hide();
    }
  };
  suivre(FBarreH, largeur, ClientWidth(), FPositionH);
  suivre(FBarreV, hauteur, ClientHeight(), FPositionV);
  AppliquerPosition();
}

void TMKbsSkinScrollBox::DefilerVers(int32_t APositionH, int32_t APositionV) {
  const int32_t h = std::clamp(APositionH, 0, std::max(0, LargeurContenu() - ClientWidth()));
  const int32_t v = std::clamp(APositionV, 0, std::max(0, HauteurContenu() - ClientHeight()));
  if (h == FPositionH && v == FPositionV) return;
  FPositionH = h;
  FPositionV = v;
  if (FBarreH != nullptr && F->FenetreBarreH && FBarreH->Position() != h) FBarreH->SetPosition(h);
  if (FBarreV != nullptr && F->FenetreBarreV && FBarreV->Position() != v) FBarreV->SetPosition(v);
  AppliquerPosition();
}

void TMKbsSkinScrollBox::ScrollInView(TControl* AControle) {
  if (AControle == nullptr) return;
  // Its place in the content.
  int32_t x = AControle->Left(), y = AControle->Top();
  const TControl* c = AControle;
  while (c->Parent() != nullptr && c->Parent() != this) {
    c = c->Parent();
    x += c->Left();
    y += c->Top();
  }
  if (c->Parent() != this) return;
  int32_t h = FPositionH, v = FPositionV;
  if (x + AControle->Width() > h + ClientWidth()) h = x + AControle->Width() - ClientWidth();
  if (x < h) h = x;
  if (y + AControle->Height() > v + ClientHeight()) v = y + AControle->Height() - ClientHeight();
  if (y < v) v = y;
  DefilerVers(h, v);
}

void TMKbsSkinScrollBox::AppliquerPosition() {
  if (F->Contenu != nullptr) F->Contenu->move(-FPositionH, -FPositionV);
}

void TMKbsSkinScrollBox::Resize() {
  TWinControl::Resize();
  SuivreBarres();
}

bool TMKbsSkinScrollBox::SuivreFocus() const { return static_cast<bool>(F->SuiviFocus); }

void TMKbsSkinScrollBox::SetSuivreFocus(bool ASuivre) {
  if (ASuivre == SuivreFocus()) return;
  if (!ASuivre) {
    QObject::disconnect(F->SuiviFocus);
    F->SuiviFocus = {};
    return;
  }
  F->SuiviFocus = QObject::connect(qApp, &QApplication::focusChanged, F->Contenu, [this](QWidget*, QWidget* ANouveau) {
    if (ANouveau == nullptr || F->Contenu == nullptr || !F->Contenu->isAncestorOf(ANouveau)) return;
    // The focused window's place in the content, whatever control (or part
    // of one) it is; as ScrollInView, its top-left corner wins.
    const QPoint coin = ANouveau->mapTo(F->Contenu, QPoint(0, 0));
    int32_t h = FPositionH, v = FPositionV;
    if (coin.x() + ANouveau->width() > h + ClientWidth()) h = coin.x() + ANouveau->width() - ClientWidth();
    if (coin.x() < h) h = coin.x();
    if (coin.y() + ANouveau->height() > v + ClientHeight()) v = coin.y() + ANouveau->height() - ClientHeight();
    if (coin.y() < v) v = coin.y();
    DefilerVers(h, v);
  });
}
