#pragma once
// TFicheNettoyage: the dialog "Construire une base à partir de celle de
// l'année précédente": the options of the construction of a new school
// year's base from the current base (what to delete, whether to archive the
// averages, the first day of the new year). It leaves them in the link's
// program-wide options (VlmNettoyage::Options), which the base-file manager
// reads; they live for the whole run, so that the next opening shows the
// choices made. 377 x 344, centred. In exclusive mode with the main server
// the user can only validate: no "Annuler", no title band with its close
// cross (a title panel of its own instead).
//
// EcnNettoyage::Installer makes it the base-file manager's question
// (VlmNettoyage::InstallerDemandeOptions) while the windows are open.
// Main thread only.
#include <cstdint>
#include <vector>

#include "ui/kit/FormArrondie.h"

class TControl;
class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinDateEdit;
class TMKSkinCheckBox;
class TMKSkinPanelTitreDlg;

class TFicheNettoyage : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheNettoyage);

 public:
  explicit TFicheNettoyage(TComponent* AOwner);
  ~TFicheNettoyage() override;
  static TComponent* Creer(TComponent* AOwner) { return new TFicheNettoyage(AOwner); }
  // The dialog now shown by DemanderParametresNettoyage, nil when none.
  static TFicheNettoyage* Affichee();

  // In exclusive mode: "Annuler" hidden, the rounded form's title band (and
  // its close button) dropped, the dialog's own title panel shown in its
  // place. Otherwise the band and "Annuler" stay, the panel hidden.
  void AdapterAuModeExclusif(bool AModeExclusif);
  bool ModeExclusif() const { return FModeExclusif; }

  TMKSkinPanelTitreDlg* PanelTitreSansCroix() const { return FPanelTitreSansCroix; }
  // ANumero from 1 to 8.
  TLibelleEcran* L(int32_t ANumero) const;
  TMKbsSkinDateEdit* DT1erJour() const { return FDT1erJour; }
  TMKSkinCheckBox* CBSuppressionEleve() const { return FCBSuppressionEleve; }
  TMKSkinCheckBox* CBSuppressionOptionEleve() const { return FCBSuppressionOptionEleve; }
  TMKSkinCheckBox* CBSuppressionService() const { return FCBSuppressionService; }
  TMKSkinCheckBox* CBSuppressionSousService() const { return FCBSuppressionSousService; }
  TMKSkinCheckBox* CBCompleterHistorique() const { return FCBCompleterHistorique; }
  TMKbsSkinButton* BoutonValider() const { return FBoutonValider; }
  TMKbsSkinButton* BoutonAnnuler() const { return FBoutonAnnuler; }

 protected:
  // FormShow: the texts, the proposed first day and the choices shown.
  void DoShow() override;

 private:
  void AfficherParametres();
  void DT1erJourDateChange();
  void CBSuppressionEleveClick();
  void CBSuppressionOptionEleveClick();
  void CBSuppressionServiceClick();
  void CBSuppressionSousServiceClick();
  void CBCompleterHistoriqueClick();
  // Valider: closes with OK once the field holds a whole date.
  void BoutonValiderClick();
  TMKSkinCheckBox* CaseACocher(const char16_t* ANom, int32_t AGauche, int32_t AHaut);

  TMKSkinPanelTitreDlg* FPanelTitreSansCroix = nullptr;
  TLibelleEcran* FL[8] = {};
  TMKbsSkinDateEdit* FDT1erJour = nullptr;
  TMKSkinCheckBox* FCBSuppressionEleve = nullptr;
  TMKSkinCheckBox* FCBSuppressionOptionEleve = nullptr;
  TMKSkinCheckBox* FCBSuppressionService = nullptr;
  TMKSkinCheckBox* FCBSuppressionSousService = nullptr;
  TMKSkinCheckBox* FCBCompleterHistorique = nullptr;
  TMKbsSkinButton* FBoutonValider = nullptr;
  TMKbsSkinButton* FBoutonAnnuler = nullptr;
  // The controls under the title panel's place, moved down with it.
  std::vector<TControl*> FContenu;
  bool FModeExclusif = false;
  // While the choices are shown the boxes' handlers do nothing.
  bool FAffichage = false;
};

namespace EcnNettoyage {

// Shows the dialog modally (through the skin manager, skin 1), adapted to
// the application's exclusive mode with the main server (kind 1 or 2):
// True when validated, the options then in VlmNettoyage::Options(). False
// without windows.
bool DemanderParametresNettoyage();
// The same in the mode given (for the tools that show it).
bool DemanderParametresNettoyage(bool AModeExclusif);
// With AOuvertes the base-file manager asks through DemanderParametresNettoyage;
// without, by its interface's question again.
void Installer(bool AOuvertes);

}  // namespace EcnNettoyage
