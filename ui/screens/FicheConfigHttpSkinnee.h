#pragma once
// TFicheConfigHttpSkinnee: the windowed HTTP configuration tool, a skinned
// rounded window (resizable, at least 900 x 400, centred, the band's close
// button only) over the state and actions of the tool's frame
// (TFrameConfigHttp, which it creates and owns): three tabs, the URL
// reservations, the certificate bindings with the import of certificates,
// and the proxy of outgoing requests. F5, released anywhere in the window,
// reads everything again. The frame's messages are the kit's boxes, its
// confirmations the kit's confirmation boxes; what it describes (a
// certificate, the store's certificates) shows under the tabs. Creating it
// raises what the frame's creation raises. Main thread only, windows open.
#include <cstdint>
#include <memory>

#include "http/confighttp/FrameConfigHttp.h"
#include "ui/kit/FormArrondie.h"

class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinEdit;
class TMKbsSkinPasswordEdit;
class TMKSkinCheckBox;
class TMKSkinMemo;
class TMKSkinPanel;

class TFicheConfigHttpSkinnee : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheConfigHttpSkinnee);

 public:
  // AEnvironnement: the machine's (TEnvironnementConfigHttp::Machine) or a
  // test's.
  TFicheConfigHttpSkinnee(TComponent* AOwner, TEnvironnementConfigHttp AEnvironnement);
  ~TFicheConfigHttpSkinnee() override;
  // Through the skin manager (skin 1) when one is registered.
  static std::unique_ptr<TFicheConfigHttpSkinnee> Nouvelle(TEnvironnementConfigHttp AEnvironnement);

  // Hands the URL to the frame, which proposes its reservation once the
  // window runs.
  void DefinirUrlAReserver(const Chaine& AUrl);

  TFrameConfigHttp& FrameConfig() { return *FFrameConfig; }
  // The tabs: 0 reservations, 1 bindings, 2 proxy.
  int32_t OngletActif() const { return FOngletActif; }
  void SetOngletActif(int32_t AOnglet);
  TMKbsSkinButton* BoutonOnglet(int32_t AOnglet) const { return FBoutonsOnglets[AOnglet]; }
  TMKSkinPanel* PageOnglet(int32_t AOnglet) const { return FPages[AOnglet]; }
  TMKSkinMemo* ListeReservations() const { return FListeReservations; }
  TMKSkinMemo* ListeLiaisons() const { return FListeLiaisons; }
  TMKSkinMemo* Details() const { return FDetails; }
  TMKbsSkinEdit* EditNomFichier() const { return FEditNomFichier; }
  TMKbsSkinPasswordEdit* EditMotDePasse() const { return FEditMotDePasse; }
  TMKbsSkinButton* BtnImporterCertificats() const { return FBtnImporter; }
  TMKbsSkinEdit* EditPortIp() const { return FEditPortIp; }
  TMKbsSkinEdit* EditEmpreinte() const { return FEditEmpreinte; }
  TMKbsSkinButton* BtnCreerLiaisons() const { return FBtnCreerLiaisons; }
  TMKbsSkinEdit* EditNumeroLiaison() const { return FEditNumeroLiaison; }
  TMKbsSkinButton* BtnSupprimerLiaison() const { return FBtnSupprimerLiaison; }
  TMKbsSkinButton* BtnAfficherCertificat() const { return FBtnAfficherCertificat; }
  TMKbsSkinButton* BtnListerCertificats() const { return FBtnListerCertificats; }
  TMKSkinCheckBox* CbAccesDirect() const { return FCbAccesDirect; }
  TMKbsSkinEdit* EditProxy() const { return FEditProxy; }
  TMKbsSkinEdit* EditProxyBypass() const { return FEditProxyBypass; }
  TMKbsSkinButton* BtnModifierConfigWinHttp() const { return FBtnModifierProxy; }
  TLibelleEcran* LibelleProxyUtilisateur() const { return FLibelleProxyUtilisateur; }

 private:
  class TConsoleFenetre;
  // Each tab shown again from the frame's state.
  void Afficher();
  void Executer(const std::function<void()>& AAction);

  std::unique_ptr<TConsoleFenetre> FConsole;
  std::unique_ptr<TFrameConfigHttp> FFrameConfig;
  int32_t FOngletActif = 0;
  TMKbsSkinButton* FBoutonsOnglets[3] = {};
  TMKSkinPanel* FPages[3] = {};
  TMKSkinMemo* FListeReservations = nullptr;
  TMKSkinMemo* FListeLiaisons = nullptr;
  TMKSkinMemo* FDetails = nullptr;
  TMKbsSkinEdit* FEditNomFichier = nullptr;
  TMKbsSkinPasswordEdit* FEditMotDePasse = nullptr;
  TMKbsSkinButton* FBtnImporter = nullptr;
  TMKbsSkinEdit* FEditPortIp = nullptr;
  TMKbsSkinEdit* FEditEmpreinte = nullptr;
  TMKbsSkinButton* FBtnCreerLiaisons = nullptr;
  TMKbsSkinEdit* FEditNumeroLiaison = nullptr;
  TMKbsSkinButton* FBtnSupprimerLiaison = nullptr;
  TMKbsSkinButton* FBtnAfficherCertificat = nullptr;
  TMKbsSkinButton* FBtnListerCertificats = nullptr;
  TMKSkinCheckBox* FCbAccesDirect = nullptr;
  TMKbsSkinEdit* FEditProxy = nullptr;
  TMKbsSkinEdit* FEditProxyBypass = nullptr;
  TMKbsSkinButton* FBtnModifierProxy = nullptr;
  TLibelleEcran* FLibelleProxyWinHttp = nullptr;
  TLibelleEcran* FLibelleProxyUtilisateur = nullptr;
  bool FAffichage = false;
};
