#pragma once
// TFicheParametreConnexionClient: the dialog "Choix des paramètres de
// connexion à utiliser". When the program runs from a network drive it
// chooses between the client settings stored with the installation and
// this machine's own (the Client.cfg of the local folder). A change of the
// choice saves the shared settings when they are chosen, then reads the
// settings again from the place that now applies. Main thread only.
#include <memory>

#include "ui/kit/FormArrondie.h"

class IEcranClient;
class IGestionClient;
class TLibelleEcran;
class TMKSkinRadioButton;
class TMKbsSkinButton;

class TFicheParametreConnexionClient : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheParametreConnexionClient);

 public:
  // FormCreate.
  explicit TFicheParametreConnexionClient(TComponent* AOwner);
  static TComponent* Creer(TComponent* AOwner) { return new TFicheParametreConnexionClient(AOwner); }
  // Made through the skin manager (plain without one), given the screen,
  // shown modally and freed; the modal result.
  static int32_t Executer(IEcranClient& AEcran, IGestionClient* AGestionClient);
  // The dialog shown by Executer, nil when none.
  static TFicheParametreConnexionClient* Affiche();

  void SetEcran(IEcranClient* AEcran, IGestionClient* AGestionClient) {
    FEcran = AEcran;
    FGestionClient = AGestionClient;
  }
  void BtnValiderClick();

  // "installé sur", a blank and the folder, shortened past 42 characters
  // to its head up to a separator, " ...", the separator, a blank and its
  // last name.
  static Chaine LibelleChemin(const Chaine& ADossier);

  TLibelleEcran* LabelCheminInstallation() const { return FLabelCheminInstallation; }
  TMKSkinRadioButton* RBtnParametresClientCible() const { return FRBtnParametresClientCible; }
  TMKSkinRadioButton* RBtnParametresPoste() const { return FRBtnParametresPoste; }
  TMKbsSkinButton* BtnValider() const { return FBtnValider; }
  TMKbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

 protected:
  // FormShow.
  void DoShow() override;

 private:
  IEcranClient* FEcran = nullptr;
  IGestionClient* FGestionClient = nullptr;
  bool FClientCibleInitial = false;
  TLibelleEcran* FLabelCheminInstallation = nullptr;
  TMKSkinRadioButton* FRBtnParametresClientCible = nullptr;
  TMKSkinRadioButton* FRBtnParametresPoste = nullptr;
  TMKbsSkinButton* FBtnValider = nullptr;
  TMKbsSkinButton* FBtnAnnuler = nullptr;
};
