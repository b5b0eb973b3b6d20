#include "ui/kit/EditionEnPlace.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include "ui/kit/I_Saisies.h"
#include "ui/kit/SkinEdits.h"

namespace {

// The edit of one host: the input the push buttons validate first.
class TEditionHote final : public TMKbsSkinEdit, public ISaisieActive {
 public:
  explicit TEditionHote(TWinControl& AHote) : TMKbsSkinEdit(&AHote), FHote(&AHote) {
    OnKeyDown = [this](int32_t& AKey, TShiftState) {
      if (AKey == kToucheEntree || AKey == kToucheEntreePave) {
        AKey = 0;
        Terminer(true);
      } else if (AKey == kToucheEchap) {
        AKey = 0;
        Terminer(false);
      }
    };
    OnExit = [this] { Terminer(true); };
    I_Saisies::ActiverSaisie(this);
  }
  ~TEditionHote() override { I_Saisies::DesactiverSaisie(this); }

  void ClicBouton(int32_t) override { Terminer(true); }

  void Terminer(bool AEcrire) {
    if (FTermine) return;
    FTermine = true;
    I_Saisies::DesactiverSaisie(this);
    if (AEcrire) FHote->SetCaption(Text());
    // Not from inside the edit's own event: the edit goes once it returns
    // (with its host, if the host goes first).
    Hide();
    QTimer::singleShot(0, FHote->Widget(), [this] { delete this; });
  }

  bool Termine() const { return FTermine; }

 private:
  TWinControl* FHote;
  bool FTermine = false;
};

}  // namespace

void EditionEnPlace::Editer(TWinControl& AHote, IControleFacadeEdition& AFacade, int32_t ALongueurMax) {
  if (EditionEnCours(AHote) != nullptr) return;
  auto* edition = new TEditionHote(AHote);
  edition->Name = u"EditionEnPlace";
  edition->SetParent(&AHote);
  const TRect zone = AFacade.GetRectEdition();
  edition->SetBounds(zone.Left, zone.Top, zone.Width(), zone.Height());
  edition->SetMaxLength(ALongueurMax);
  edition->SetText(AHote.Caption());
  edition->SelectAll();
  edition->Show();
  edition->SetFocus();
}

TMKbsSkinEdit* EditionEnPlace::EditionEnCours(const TWinControl& AHote) {
  for (int32_t i = 0; i < AHote.ControlCount(); ++i)
    if (auto* edition = dynamic_cast<TEditionHote*>(AHote.Controls(i)); edition != nullptr && !edition->Termine())
      return edition;
  return nullptr;
}
