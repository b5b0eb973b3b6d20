#include "ui/kit/Fiche.h"

#include <QtCore/QEventLoop>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "ui/kit/UtilitairesCouleur.h"

MK_DEFINIR_CLASSE(TCustomForm, TComponent, nullptr)

namespace {

QString VersQt(const Chaine& ATexte) {
  return QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size()));
}

class TFenetreQt : public QWidget {
 public:
  explicit TFenetreQt(TCustomForm& AFiche) : FFiche(AFiche) {}
  QEventLoop* FBoucle = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), QColor::fromRgb(TUtilitairesCouleur::VersRGB(FFiche.Color())));
  }
  void keyPressEvent(QKeyEvent* AEvenement) override {
    if (FFiche.OnKeyDown) FFiche.OnKeyDown(AEvenement->key());
  }
  void closeEvent(QCloseEvent* AEvenement) override {
    if (FFiche.OnClose) FFiche.OnClose();
    AEvenement->accept();
    if (FBoucle != nullptr) FBoucle->quit();
  }

 private:
  TCustomForm& FFiche;
};

}  // namespace

struct TCustomForm::TPrive {
  std::unique_ptr<TFenetreQt> Fenetre;
  Chaine Caption;
};

TCustomForm::TCustomForm(TComponent* AOwner) : TComponent(AOwner), F(std::make_unique<TPrive>()) {
  F->Fenetre = std::make_unique<TFenetreQt>(*this);
}

TCustomForm::~TCustomForm() { F->Fenetre.reset(); }

Chaine TCustomForm::Caption() const { return F->Caption; }

void TCustomForm::SetCaption(const Chaine& ACaption) {
  F->Caption = ACaption;
  F->Fenetre->setWindowTitle(VersQt(ACaption));
}

void TCustomForm::SetColor(TColor AColor) {
  FColor = AColor;
  F->Fenetre->update();
}

int32_t TCustomForm::Width() const { return F->Fenetre->width(); }
int32_t TCustomForm::Height() const { return F->Fenetre->height(); }

void TCustomForm::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  F->Fenetre->setGeometry(ALeft, ATop, AWidth, AHeight);
}

bool TCustomForm::Visible() const { return F->Fenetre->isVisible(); }
void TCustomForm::Show() { F->Fenetre->show(); }
void TCustomForm::Hide() { F->Fenetre->hide(); }
void TCustomForm::Close() { F->Fenetre->close(); }

void TCustomForm::SetModalResult(int32_t AResultat) {
  FModalResult = AResultat;
  if (AResultat != mrNone && F->Fenetre->FBoucle != nullptr) F->Fenetre->close();
}

int32_t TCustomForm::ShowModal() {
  FModalResult = mrNone;
  QEventLoop boucle;
  F->Fenetre->FBoucle = &boucle;
  F->Fenetre->setWindowModality(Qt::ApplicationModal);
  F->Fenetre->show();
  // The program's waits do not hold the idle passes back inside the modal
  // loop, even when the form was opened from one of them.
  const int32_t attentes = SuspendreAttentes();
  boucle.exec();
  RetablirAttentes(attentes);
  F->Fenetre->FBoucle = nullptr;
  F->Fenetre->setWindowModality(Qt::NonModal);
  F->Fenetre->hide();
  if (FModalResult == mrNone) FModalResult = mrCancel;
  return FModalResult;
}

QWidget* TCustomForm::Widget() const { return F->Fenetre.get(); }
