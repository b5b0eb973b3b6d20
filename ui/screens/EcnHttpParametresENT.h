#pragma once
// TFicheParametresENT: the "Intégration dans un ENT" frame of the main
// window: how the users of a regional digital workspace reach the spaces.
// Two modes, chosen in the list at the top and not stored (each opening
// chooses again from the activations):
//  - "avec CAS": with the program-wide option ServeurHttpEstClientCas the
//    server is the CAS client itself (the CAS parameters and the callback
//    listener: scheme, port, reservation, test and configuration windows);
//    without it, the outside CAS relay queries the server (its key, the
//    addresses allowed to query, direct access, journals);
//  - "sans CAS": the ENT's web service (ports, public address, spaces,
//    identifiers, the ENT's login, password and allowed addresses).
// Every value lives in the ENT parameters manager (IGestionParametresENT),
// which saves its group at each change: the frame keeps no copy but the CAS
// parameters shown (the base the controls' values are laid on). Everything
// but the mode list is read-only while publishing (the listeners are built
// when the publication starts); the main window calls Actualiser at each
// publication change.
//
// Secrets: a stored password or key is never loaded into its field; the
// field shows a placeholder, and only a text the user typed is stored.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Interface.h"
#include "ui/kit/Cadres.h"
#include "ui/screens/AffichageTemporaire.h"
#include "web/ParamAuthCas.h"

class IGestionParametresENT;
class IGestionPublicationServeurHttp;
class IGestionServeurHttp;
class TClientCasViramel;
class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinComboBox;
class TMKbsSkinEdit;
class TMKbsSkinNumericEdit;
class TMKbsSkinPasswordEdit;
class TMKPopupMenu;
class TMKSkinCheckBox;
class TMKSkinGroupBox;
class TMKSkinListe;
class TMKSkinPanel;
class TMKSkinPanelTitre;
class TMKSkinRadioButton;
class TPanelSaisieEcran;
class TLibelleEcranMultiligne;
struct TypeInfoExportCasIdProduit;

class TFicheParametresENT : public TMKSkinFrame, public IAffichageTemporaire {
  MK_CLASSE(TFicheParametresENT);

 public:
  // The frame made with AOwner, placed in AParent (nullptr: none), over the
  // managers given (nil: the registry's), in ASkinData (nullptr: none).
  static TFicheParametresENT* Creer(TComponent* AOwner, TWinControl* AParent,
                                    const IPtr<IGestionParametresENT>& AParametresENT = IPtr<IGestionParametresENT>(),
                                    const IPtr<IGestionPublicationServeurHttp>& APublication =
                                        IPtr<IGestionPublicationServeurHttp>(),
                                    TMKbsSkinData* ASkinData = nullptr);
  static TMKSkinFrame* Construire(TComponent* AOwner) { return new TFicheParametresENT(AOwner); }
  ~TFicheParametresENT() override;

  // IAffichageTemporaire: the groups enabled after the publication, then
  // the ENT's login and both secrets shown again.
  void Actualiser() override;

  // ---- What the frame opens, replaceable by tools and tests.
  // The CAS test window, shown modally; answers its modal result. An empty
  // APrefixe means no substitution.
  using TExecuterTestAuthCas = int (*)(TClientCasViramel& AClient, const std::string& APrefixe,
                                       const std::string& ARemplacement);
  static TExecuterTestAuthCas ExecuterTestAuthCas;
  // The configuration window "Identification des utilisateurs" on the
  // values given; true on OK, the values then being the window's.
  using TExecuterConfigClientCas = bool (*)(TypeParamAuthCas& AParametres, TypeInfoExportCasIdProduit& AExport,
                                            Chaine& ANumeroRNE);
  static TExecuterConfigClientCas ExecuterConfigClientCas;
  // The HTTP configuration window, in-process, captioned ACaption and
  // proposing the reservation of AUrl.
  using TOuvrirConfigHttp = void (*)(const Chaine& ACaption, const Chaine& AUrl);
  static TOuvrirConfigHttp OuvrirConfigHttp;
  // The machine's private address shown beside the web service's port.
  using TAdresseIPPoste = Chaine (*)();
  static TAdresseIPPoste AdresseIPPoste;

  // ---- The handlers, as the controls call them.
  void MKbsSkinComboBoxIntegrationChange();
  void SurClickActivationAuthorisation();
  void CheckBoxActiverCASClick();
  void CheckBoxActiverENTClick();
  void CheckBoxAutoriserAccesDirectClick();
  void CheckBoxLogsCASClick();
  void CheckBoxLogsEchecsUniquementClick();
  void CheckBoxDesactivationCryptageSSOMouseUp();
  void QeLPanelMotDePasseViramelSSOClick();
  void QeLPanelMotDePasseViramelSSOExit();
  void QeLPanelMotDePasseViramelSSOKeyPress(char16_t& AKey);
  void ListeProxyCASAutorisesSurSuppression();
  void ListeProxyCASAutorisesBoutonPoubelleClick();
  void GererBoutonPoubelle();
  Chaine ListeProxyCASAutorisesSurAccederInfoFantome(int32_t ARow);
  // The in-place input of a relay address: on the creation line (a new
  // one) or on a data row (its replacement).
  void SaisirAdresseProxyCAS(int32_t ARow);
  void SurModificationParametre();
  void rbHttpsClick();
  void rbHttpClick();
  void btnReserverUrlClick();
  void btnTesterClick();
  void btnConfigurerAuthCasClick();
  void PortHttpWSChange();
  void PortIPPubliqueChange();
  void QeLPanelIpPubliqueClick();
  void CheckBoxPublierEspaceWSClick(int32_t ARessource);
  void ComboBoxIdentifiantChange(int32_t ARessource);
  void QeLPanelIdentifiantWSClick();
  void QeLPanelMotDePasseWSClick();
  void QeLPanelMotDePasseWSExit();
  void QeLPanelMotDePasseWSKeyPress(char16_t& AKey);
  void QeLPanelAdresseIPENTWSClick();
  void CheckBoxLogWebServiceClick();

  // The allowed ENT addresses typed: the parts that are IP addresses, in
  // their formatted form, joined with ";", and the parts dropped.
  static Chaine FiltrerAdressesENT(const Chaine& ATexte, std::vector<Chaine>& AEcartees);
  // The CAS parameters from the controls (over the last ones shown),
  // normalised with the base path.
  TypeParamAuthCas LireParamAuthCas() const;
  bool EstIntegrationAvecCAS() const;
  bool EstIntegrationSansCAS() const;

  // ---- The controls.
  TMKSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
  TLibelleEcran* LabelTitre() const { return FLabelTitre; }
  TMKbsSkinComboBox* ComboBoxIntegration() const { return FComboBoxIntegration; }
  TMKSkinCheckBox* CbActiverAuth() const { return FCbActiverAuth; }
  TLibelleEcran* LbEditionImpossible() const { return FLbEditionImpossible; }
  TLibelleEcran* LblInfoENT() const { return FLblInfoENT; }
  // The relay's panel.
  TMKSkinPanel* PanelRelais() const { return FPanelRelais; }
  TMKSkinPanel* PanelOptionsRelais() const { return FPanelOptionsRelais; }
  TMKSkinCheckBox* CheckBoxAutorisesAccesDirect() const { return FCheckBoxAutorisesAccesDirect; }
  TMKSkinCheckBox* CheckBoxLogsCAS() const { return FCheckBoxLogsCAS; }
  TMKSkinCheckBox* CheckBoxLogsEchecsUniquement() const { return FCheckBoxLogsEchecsUniquement; }
  TMKSkinCheckBox* CheckBoxDesactivationCryptageSSO() const { return FCheckBoxDesactivationCryptageSSO; }
  TMKSkinGroupBox* GroupeCle() const { return FGroupeCle; }
  TMKbsSkinPasswordEdit* QeLPanel_PasswordViramelSSO() const { return FPasswordViramelSSO; }
  TMKSkinGroupBox* GroupeAdresses() const { return FGroupeAdresses; }
  TMKSkinListe* ListeProxyCASAutorises() const { return FListeProxyCASAutorises; }
  TMKPopupMenu* MenuListeProxyCAS() const { return FMenuListeProxyCAS; }
  // The integrated client's panel.
  TMKSkinPanel* PanelClientCAS() const { return FPanelClientCAS; }
  TMKSkinRadioButton* RbHttps() const { return FRbHttps; }
  TMKSkinRadioButton* RbHttp() const { return FRbHttp; }
  TMKbsSkinNumericEdit* EdPortIp() const { return FEdPortIp; }
  TMKbsSkinButton* BtnReserverUrl() const { return FBtnReserverUrl; }
  TMKSkinPanel* PanelUrlCAS() const { return FPanelUrlCAS; }
  TMKbsSkinEdit* EdUrlServeurCas() const { return FEdUrlServeurCas; }
  TMKbsSkinEdit* EdUrlAuthServeurCas() const { return FEdUrlAuthServeurCas; }
  TMKbsSkinEdit* EdUrlValidServeurCas() const { return FEdUrlValidServeurCas; }
  TMKbsSkinEdit* EdUrlPublique() const { return FEdUrlPublique; }
  TMKbsSkinEdit* EdConfigServeurCas() const { return FEdConfigServeurCas; }
  TMKSkinCheckBox* CbUrlClientCasExplicite() const { return FCbUrlClientCasExplicite; }
  TMKbsSkinEdit* EdUrlClientCas() const { return FEdUrlClientCas; }
  TMKSkinCheckBox* CbUsurperUrlClientCas() const { return FCbUsurperUrlClientCas; }
  TMKSkinCheckBox* CbLoginDirect() const { return FCbLoginDirect; }
  TMKbsSkinEdit* EdUrlLoginDirect() const { return FEdUrlLoginDirect; }
  TMKbsSkinButton* BtnTester() const { return FBtnTester; }
  // The "sans CAS" panel.
  TMKSkinPanel* PanelParametresENT() const { return FPanelParametresENT; }
  TLibelleEcran* LabelValeurAdresseIPWS() const { return FLabelValeurAdresseIPWS; }
  TMKbsSkinNumericEdit* PortHttpWS() const { return FPortHttpWS; }
  TMKSkinPanel* QeLPanelIpPublique() const;
  TMKbsSkinNumericEdit* PortIPPublique() const { return FPortIPPublique; }
  // 0 teachers, 1 parents, 2 pupils.
  TMKSkinCheckBox* CheckBoxPublierEspaceWS(int32_t ARessource) const { return FCheckBoxPublierWS[ARessource]; }
  TLibelleEcran* LabelIdentifiant(int32_t ARessource) const { return FLabelIdentifiant[ARessource]; }
  TMKbsSkinComboBox* ComboBoxIdentifiant(int32_t ARessource) const { return FComboBoxIdentifiant[ARessource]; }
  TMKSkinPanel* QeLPanelIdentifiantWS() const;
  TMKbsSkinPasswordEdit* QeLPanelMotDePasseWS() const { return FMotDePasseWS; }
  TMKSkinPanel* QeLPanelAdresseIPENTWS() const;
  TControl* TexteChangeIdMdPAdresseWS() const;
  TMKSkinCheckBox* CheckBoxLogWebService() const { return FCheckBoxLogWebService; }

 protected:
  explicit TFicheParametresENT(TComponent* AOwner);
  void MKSkinFrameCreate() override;

 private:
  void Construire();
  void ConstruireRelais(int32_t AHaut);
  void ConstruireClientCAS(int32_t AHaut);
  void ConstruireSansCAS(int32_t AHaut);
  void ChargerListeProxyCAS();
  void AjusterColonneProxyCAS();
  void InitialiserListeProxyCAS();
  void CreerMenuListeProxyCAS();
  void RemplirMenuListeProxyCAS();
  void ActualiserIdentifiant(int32_t ARessource);
  void AfficherIdentificationENT();
  void AfficherCleChiffrement();
  void AfficherModeIntegration();
  void ActiverSaisiesSelonPublication(bool APublie);
  void AfficherParamAuthCas(const TypeParamAuthCas& AParametres);
  void SynchroniserRechercheParIdProduit();
  void ChoisirMode();
  // Whether the publication runs (the manager's state; false without one).
  bool EstPublie() const;
  // A password field: emptied and focused on a click when empty or when
  // its replace flag is set; stored on exit, Enter or Tab when the user
  // typed in it.
  void ClickMotDePasse(TMKbsSkinPasswordEdit& AChamp, bool ARemplacer);
  void EnregistrerCle();
  void EnregistrerMotDePasseWS();
  // An information box after the system's beep.
  static void Refuser(const Chaine& AMessage);

  IPtr<IGestionServeurHttp> FGestionServeurHttp;
  IPtr<IGestionPublicationServeurHttp> FGestionPublication;
  IPtr<IGestionParametresENT> FGestionParametresENT;
  bool FRemplacerMotDePasseWS = false;
  bool FRemplacerCleChiffrement = false;
  std::vector<Chaine> FAdressesProxyCAS;
  bool FEstAdministrateur = false;
  TypeParamAuthCas FParamAuthCas;
  bool FChargementTermine = false;
  // The user typed in the key field / the ENT's password field since it was
  // last shown or stored.
  bool FCleSaisie = false;
  bool FMotDePasseWSSaisi = false;
  // While code fills the password fields: their change is not the user's.
  int32_t FRemplissageSecrets = 0;

  TMKSkinPanelTitre* FPanelTitre = nullptr;
  TLibelleEcran* FLabelTitre = nullptr;
  TMKbsSkinComboBox* FComboBoxIntegration = nullptr;
  TMKSkinCheckBox* FCbActiverAuth = nullptr;
  TLibelleEcran* FLbEditionImpossible = nullptr;
  TLibelleEcran* FLblInfoENT = nullptr;

  TMKSkinPanel* FPanelRelais = nullptr;
  TMKSkinPanel* FPanelOptionsRelais = nullptr;
  TMKSkinCheckBox* FCheckBoxAutorisesAccesDirect = nullptr;
  TMKSkinCheckBox* FCheckBoxLogsCAS = nullptr;
  TMKSkinCheckBox* FCheckBoxLogsEchecsUniquement = nullptr;
  TMKSkinCheckBox* FCheckBoxDesactivationCryptageSSO = nullptr;
  TMKSkinGroupBox* FGroupeCle = nullptr;
  TLibelleEcranMultiligne* FTexteCle = nullptr;
  TMKbsSkinPasswordEdit* FPasswordViramelSSO = nullptr;
  TMKSkinGroupBox* FGroupeAdresses = nullptr;
  TLibelleEcranMultiligne* FTexteAdresses = nullptr;
  TMKSkinListe* FListeProxyCASAutorises = nullptr;
  TMKPopupMenu* FMenuListeProxyCAS = nullptr;

  TMKSkinPanel* FPanelClientCAS = nullptr;
  TMKSkinGroupBox* FGroupeEcoute = nullptr;
  TMKSkinRadioButton* FRbHttps = nullptr;
  TLibelleEcranMultiligne* FTexteHttps = nullptr;
  TMKSkinRadioButton* FRbHttp = nullptr;
  TLibelleEcranMultiligne* FTexteHttp = nullptr;
  TLibelleEcran* FLabelPort = nullptr;
  TMKbsSkinNumericEdit* FEdPortIp = nullptr;
  TMKbsSkinButton* FBtnReserverUrl = nullptr;
  TMKSkinPanel* FPanelUrlCAS = nullptr;
  TMKbsSkinEdit* FEdUrlServeurCas = nullptr;
  TMKbsSkinEdit* FEdUrlAuthServeurCas = nullptr;
  TMKbsSkinEdit* FEdUrlValidServeurCas = nullptr;
  TMKbsSkinEdit* FEdUrlPublique = nullptr;
  TMKbsSkinEdit* FEdConfigServeurCas = nullptr;
  TLibelleEcranMultiligne* FTexteModifierAdresse = nullptr;
  TMKSkinCheckBox* FCbUrlClientCasExplicite = nullptr;
  TMKbsSkinEdit* FEdUrlClientCas = nullptr;
  TMKSkinCheckBox* FCbUsurperUrlClientCas = nullptr;
  TMKSkinCheckBox* FCbLoginDirect = nullptr;
  TMKbsSkinEdit* FEdUrlLoginDirect = nullptr;
  TMKbsSkinButton* FBtnTester = nullptr;

  TMKSkinPanel* FPanelParametresENT = nullptr;
  TLibelleEcran* FLabelValeurAdresseIPWS = nullptr;
  TMKbsSkinNumericEdit* FPortHttpWS = nullptr;
  TPanelSaisieEcran* FQeLPanelIpPublique = nullptr;
  TMKbsSkinNumericEdit* FPortIPPublique = nullptr;
  TMKSkinCheckBox* FCheckBoxPublierWS[3] = {};
  TLibelleEcran* FLabelIdentifiant[3] = {};
  TMKbsSkinComboBox* FComboBoxIdentifiant[3] = {};
  TMKSkinGroupBox* FGroupeIdentificationENT = nullptr;
  TPanelSaisieEcran* FQeLPanelIdentifiantWS = nullptr;
  TMKbsSkinPasswordEdit* FMotDePasseWS = nullptr;
  TPanelSaisieEcran* FQeLPanelAdresseIPENTWS = nullptr;
  TLibelleEcranMultiligne* FTexteChangeIdMdPAdresseWS = nullptr;
  TMKSkinCheckBox* FCheckBoxLogWebService = nullptr;
};
