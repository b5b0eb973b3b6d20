#pragma once
// TFicheParametresSecurite: the "Paramètres de sécurité" frame the main
// window shows in its central panel: how the web server defends itself
// against suspicious clients, held by the publication manager
// (IGestionPublicationServeurHttp, group PARAMETRESPUBLICATION/SECURITE):
// the suspension of suspicious addresses (on or off, its duration, the
// failed authentications that trigger it), the privileged addresses that
// are never suspended, and the refusal of public proxies. It also lifts
// every current suspension (the web server's blacklist emptied) and opens,
// in the browser, the running server's pages of the last connected
// addresses and of the users connected.
//
// The frame keeps no copy: each change goes to the manager at once, which
// saves the group and hands it to the blacklist. The kit's check boxes
// report a change made by code as a click: the frame's creation, checking
// its title boxes from the stored state, writes those states back. While
// published, the privileged list is read-only (no selection, no creation
// line) and the two consultation buttons are enabled; stopped, the reverse.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Interface.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "ui/kit/Cadres.h"
#include "ui/screens/AffichageTemporaire.h"

class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinComboBox;
class TMKSkinCheckBox;
class TMKSkinCheckBoxGroupBox;
class TMKSkinListe;
class TMKSkinPanelTitre;
class TMKSkinPopupMenu;
class TMenuItem;

class TFicheParametresSecurite : public TMKSkinFrame, public IAffichageTemporaire {
  MK_CLASSE(TFicheParametresSecurite);

 public:
  // The frame made with AOwner, placed in AParent (nullptr: none), over
  // AGestion (nil: the manager of the registry), in ASkinData (nullptr:
  // none). The stored state is shown and written back (see above).
  static TFicheParametresSecurite* Creer(
      TComponent* AOwner, TWinControl* AParent,
      const IPtr<IGestionPublicationServeurHttp>& AGestion = IPtr<IGestionPublicationServeurHttp>(),
      TMKbsSkinData* ASkinData = nullptr);
  static TMKSkinFrame* Construire(TComponent* AOwner) { return new TFicheParametresSecurite(AOwner); }
  ~TFicheParametresSecurite() override;

  // IAffichageTemporaire: ActiverSaisiesSelonPublication with the
  // publication's state.
  void Actualiser() override;

  // "http://localhost" [":" port unless exactly "80"] "/" APage.
  static std::string ConstruireUrlLocale(const Chaine& APort, const std::string& APage);
  // Count item position + 2, and back.
  static int32_t NombreTentativesDePosition(int32_t APosition) { return APosition + 2; }
  static int32_t PositionDeNombreTentatives(int32_t ANombre) { return ANombre - 2; }

  // The handlers, as the controls call them.
  void CheckBoxDesactiverQuarantaineIP();
  void ComboBoxInterdireIPChange();
  void ComboNbreTentativeAvantSuspension1Change();
  void CheckBoxDesactiverQuarantaineProxy();
  void CheckBoxLogClick();
  void MKbsSkinButtonViderListeIPSuspendues1Click();
  void ButtonIPClick();
  void ButtonProxyClick();
  void ListeAdressesPrivilegieesSurSuppression(int32_t ARow);
  void ListeAdressePrivilegieesBoutonPoubelleClick();
  void GererBoutonPoubelle();
  Chaine ListeAdressesPrivilegieesSurAccederInfoFantome(int32_t ARow) const;
  // The in-place input of an address over the creation line (ARow that
  // line) or over a data row (its address replaced); Enter validates.
  void SaisirAdressePrivilegiee(int32_t ARow);

  // The controls.
  TMKSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
  TMKSkinCheckBoxGroupBox* GroupBoxIP() const { return FGroupBoxIP; }
  TMKSkinCheckBoxGroupBox* GroupBoxProxy() const { return FGroupBoxProxy; }
  TMKbsSkinComboBox* ComboBoxInterdireIP() const { return FComboBoxInterdireIP; }
  TMKbsSkinComboBox* ComboNbreTentativeAvantSuspension1() const { return FComboNbreTentativeAvantSuspension1; }
  TLibelleEcran* LabelDuree() const { return FLabelDuree; }
  TLibelleEcran* ButtonNbreSuspension() const { return FButtonNbreSuspension; }
  TLibelleEcran* LabelAdressesPrivilegiees() const { return FLabelAdressesPrivilegiees; }
  TLibelleEcran* LabelProxy() const { return FLabelProxy; }
  TMKSkinListe* ListeAdressesPrivilegiees() const { return FListeAdressesPrivilegiees; }
  TMKSkinPopupMenu* MenuListeAdresses() const { return FMenuListeAdresses; }
  TMKSkinCheckBox* CheckBoxLog() const { return FCheckBoxLog; }
  TMKbsSkinButton* MKbsSkinButtonViderListeIPSuspendues1() const { return FMKbsSkinButtonViderListeIPSuspendues1; }
  TMKbsSkinButton* ButtonIP() const { return FButtonIP; }
  TMKbsSkinButton* ButtonUtilisateur() const { return FButtonUtilisateur; }

 protected:
  explicit TFicheParametresSecurite(TComponent* AOwner);
  void MKSkinFrameCreate() override;

 private:
  void ChargerListeAdressesPrivilegiees();
  void AjusterColonneAdresses();
  void InitialiserListeAdresses();
  void CreerMenuListeAdresses();
  void RemplirMenuListeAdresses();
  void ActiverSaisiesSelonPublication(bool APublie);
  // The address of a data row, empty for any other row.
  Chaine AdresseDeLigne(int32_t ARow) const;
  void SupprimerAdresse(int32_t ARow);
  void OuvrirPageLocale(const std::string& APage);
  // A beep, then the information box with AMessage and " !".
  static void Refuser(const Chaine& AMessage);

  IPtr<IGestionPublicationServeurHttp> FGestionPublication;
  std::vector<Chaine> FAdressesPrivilegiees;

  TMKSkinPanelTitre* FPanelTitre = nullptr;
  TMKSkinCheckBoxGroupBox* FGroupBoxIP = nullptr;
  TLibelleEcran* FLabelDuree = nullptr;
  TMKbsSkinComboBox* FComboBoxInterdireIP = nullptr;
  TLibelleEcran* FButtonNbreSuspension = nullptr;
  TMKbsSkinComboBox* FComboNbreTentativeAvantSuspension1 = nullptr;
  TLibelleEcran* FLabelAdressesPrivilegiees = nullptr;
  TMKSkinListe* FListeAdressesPrivilegiees = nullptr;
  TMKSkinPopupMenu* FMenuListeAdresses = nullptr;
  TMenuItem* FCmdSupprimerAdresse = nullptr;
  TMKbsSkinButton* FMKbsSkinButtonViderListeIPSuspendues1 = nullptr;
  TMKSkinCheckBoxGroupBox* FGroupBoxProxy = nullptr;
  TLibelleEcran* FLabelProxy = nullptr;
  TMKSkinCheckBox* FCheckBoxLog = nullptr;
  TMKbsSkinButton* FButtonIP = nullptr;
  TMKbsSkinButton* FButtonUtilisateur = nullptr;
};
