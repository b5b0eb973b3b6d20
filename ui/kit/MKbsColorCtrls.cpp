#include "ui/kit/MKbsColorCtrls.h"

#include <QtWidgets/QColorDialog>

#include <memory>

#include "platform/ApplicationPlateforme.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/SurveillanceArretModale.h"

MK_DEFINIR_CLASSE(TMKbsSkinColorDialog, TComponent, nullptr)

// A component the skin data owns for the dialog: freed with the skin data,
// it makes the dialog forget it.
class TSentinelleSkinData final : public TComponent {
 public:
  TSentinelleSkinData(TMKbsSkinData* ASkinData, TMKbsSkinColorDialog* ADialogue)
      : TComponent(ASkinData), FDialogue(ADialogue) {}
  ~TSentinelleSkinData() override {
    if (FDialogue != nullptr) {
      FDialogue->FSkinData = nullptr;
      FDialogue->FSentinelle = nullptr;
    }
  }
  // The dialog lets go of it first.
  void Oublier() { FDialogue = nullptr; }

 private:
  TMKbsSkinColorDialog* FDialogue;
};

TMKbsSkinColorDialog::TMKbsSkinColorDialog(TComponent* AOwner)
    : TComponent(AOwner), CustomColors(kNombreCouleursPersonnalisees, TColor(0xFFFFFF)) {}

TMKbsSkinColorDialog::~TMKbsSkinColorDialog() { SetSkinData(nullptr); }

void TMKbsSkinColorDialog::SetSkinData(TMKbsSkinData* ASkinData) {
  if (ASkinData == FSkinData) return;
  if (auto* sentinelle = static_cast<TSentinelleSkinData*>(FSentinelle)) {
    sentinelle->Oublier();
    delete sentinelle;
  }
  FSentinelle = nullptr;
  FSkinData = ASkinData;
  if (FSkinData != nullptr) FSentinelle = new TSentinelleSkinData(FSkinData, this);
}

bool TMKbsSkinColorDialog::Execute() {
  for (int i = 0; i < static_cast<int>(CustomColors.size()) && i < QColorDialog::customCount(); ++i)
    QColorDialog::setCustomColor(i, QtKit::CouleurQt(CustomColors[static_cast<size_t>(i)]));
  auto proprietaire = std::make_unique<QColorDialog>(QtKit::CouleurQt(Color));
  QColorDialog& dialogue = *proprietaire;
  dialogue.setOption(QColorDialog::DontUseNativeDialog, true);
  bool confirme = false;
  {
    // A stop of the program cancels the dialog; the display lost, the
    // dialog is left as it is.
    const TSurveillanceArretModale surveillance([&dialogue] { dialogue.reject(); });
    if (!ApplicationPlateforme::ArretDemande() &&
        !Fenetrage::ExecuterSaufPerte([&] { confirme = dialogue.exec() == QDialog::Accepted; })) {
      static_cast<void>(proprietaire.release());
      return false;
    }
  }
  for (int i = 0; i < static_cast<int>(CustomColors.size()) && i < QColorDialog::customCount(); ++i)
    CustomColors[static_cast<size_t>(i)] = QtKit::DepuisCouleurQt(QColorDialog::customColor(i));
  if (confirme) Color = QtKit::DepuisCouleurQt(dialogue.selectedColor());
  return confirme;
}
