#include "ui/kit/Fiche.h"

#include <QtCore/QEventLoop>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/SurveillanceArretModale.h"
#include "ui/kit/WidgetControle.h"

MK_DEFINIR_CLASSE(TCustomForm, TWinControl, nullptr)

// The window of a form: its closing goes through the form.
class TFenetreFiche : public TWidgetControle {
 protected:
  bool event(QEvent* AEvenement) override {
    if (auto* fiche = dynamic_cast<TCustomForm*>(Controle()); fiche != nullptr && fiche->EvenementFenetre(AEvenement))
      return true;
    return TWidgetControle::event(AEvenement);
  }
  void closeEvent(QCloseEvent* AEvenement) override {
    AEvenement->accept();
    if (auto* fiche = dynamic_cast<TCustomForm*>(Controle())) {
      fiche->DoClose();
      if (fiche->FBoucle != nullptr) static_cast<QEventLoop*>(fiche->FBoucle)->quit();
    }
  }
};

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner, new TFenetreFiche) { Initialiser(); }

TCustomForm::TCustomForm(TComponent* AOwner, QWidget* AFenetre) : TWinControl(AOwner, AFenetre) { Initialiser(); }

namespace {

TCustomForm* GFichePrincipale = nullptr;

std::vector<TCustomForm*>& ListeFiches() {
  static std::vector<TCustomForm*> fiches;
  return fiches;
}

}  // namespace

void TCustomForm::Initialiser() {
  MarquerFenetre();
  ListeFiches().push_back(this);
}

TCustomForm* TCustomForm::FichePrincipale() { return GFichePrincipale; }
void TCustomForm::SetFichePrincipale(TCustomForm* AFiche) { GFichePrincipale = AFiche; }

const std::vector<TCustomForm*>& TCustomForm::Fiches() { return ListeFiches(); }

TCustomForm* TCustomForm::TrouverFiche(const Chaine& ANom) {
  // A reference always names something.
  if (ANom.empty()) return nullptr;
  for (TCustomForm* fiche : ListeFiches())
    if (fiche->Widget()->isWindow() && SameText(fiche->Name, ANom)) return fiche;
  return nullptr;
}

TCustomForm::~TCustomForm() {
  std::vector<TCustomForm*>& fiches = ListeFiches();
  fiches.erase(std::remove(fiches.begin(), fiches.end(), this), fiches.end());
  if (GFichePrincipale == this) GFichePrincipale = nullptr;
  if (FBoucle != nullptr) static_cast<QEventLoop*>(FBoucle)->quit();
}

void TCustomForm::Close() { Widget()->close(); }

void TCustomForm::DoClose() {
  if (OnClose) OnClose();
}

void TCustomForm::ToucheLaissee(int32_t&, TShiftState) {}

void TCustomForm::DoShow() {
  if (OnShow) OnShow();
}

void TCustomForm::ShowingChanged() {
  if (Widget()->isVisible()) DoShow();
}

bool TCustomForm::EstModale() const { return FBoucle != nullptr; }

void TCustomForm::SetModalResult(int32_t AResultat) {
  FModalResult = AResultat;
  if (AResultat != mrNone && FBoucle != nullptr) Widget()->close();
}

int32_t TCustomForm::ShowModal() {
  FModalResult = mrNone;
  QEventLoop boucle;
  FBoucle = &boucle;
  // The form forgets its loop and the waits come back however the call
  // ends: once the display is gone, Qt's calls may raise from anywhere.
  struct TFinBoucle {
    void*& Boucle;
    bool Suspendues = false;
    int32_t Attentes = 0;
    ~TFinBoucle() {
      if (Suspendues) RetablirAttentes(Attentes);
      Boucle = nullptr;
    }
  } fin{FBoucle};
  Widget()->setWindowModality(Qt::ApplicationModal);
  Show();
  // The program's waits do not hold the idle passes back inside the modal
  // loop, even when the form was opened from one of them.
  fin.Attentes = SuspendreAttentes();
  fin.Suspendues = true;
  // Closed or given its result while showing: no loop to wait in (a loop
  // asked to end before it runs would never end). Nor once the program is
  // to stop: a box left open must not hold the stop back.
  const TSurveillanceArretModale surveillance([this] { SetModalResult(mrCancel); });
  if (Widget()->isVisible() && FModalResult == mrNone && !ApplicationPlateforme::ArretDemande())
    Fenetrage::ExecuterSaufPerte([&boucle] { boucle.exec(); });
  fin.Suspendues = false;
  RetablirAttentes(fin.Attentes);
  FBoucle = nullptr;
  Widget()->setWindowModality(Qt::NonModal);
  Hide();
  if (FModalResult == mrNone) FModalResult = mrCancel;
  return FModalResult;
}
