#pragma once
// TFicheParametres: the "Paramètres de publication" frame the main window
// shows in its central panel, over the publication manager
// (IGestionPublicationServeurHttp): the address the spaces are reached at
// and the HTTP port, one row per web space with its "Publier" box (and
// "Version mobile" box) and the address a browser opens, and the
// publication's options. The rows' columns are as wide as their widest
// text, laid out again as the addresses change: no address is cut. The frame
// keeps no copy: each change goes to the manager at once, which saves it
// (the port and options in PARAMETRESPUBLICATION, the spaces in the
// published base through the main server). The kit's check boxes report a
// change made by code as a click: the frame's creation, checking its boxes
// from the stored state, writes those states back through their handlers.
// While the publication runs, the port and the compression cannot be
// changed. Main thread only.
//
// IconeBouclierUAC: the elevation shield's icon; this system has no elevated
// relaunch, hence no shield: always false.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "ui/kit/Cadres.h"
#include "ui/screens/AffichageTemporaire.h"

class TLibelleEcran;
class TMKbsSkinButton;
class TMKbsSkinComboBox;
class TMKSkinCheckBox;
class TMKSkinGroupBox;
class TMKSkinPanel;
class TMKSkinPanelTitre;
class TPanelSaisieEcran;

class TFicheParametres : public TMKSkinFrame, public IAffichageTemporaire {
  MK_CLASSE(TFicheParametres);

 public:
  // The frame made with AOwner, placed in AParent (nullptr: none), over
  // AGestion (nil: the manager of the registry), in ASkinData (nullptr:
  // none). The stored state is shown and written back (see above).
  static TFicheParametres* Creer(TComponent* AOwner, TWinControl* AParent,
                                 const IPtr<IGestionPublicationServeurHttp>& AGestion = IPtr<IGestionPublicationServeurHttp>(),
                                 TMKbsSkinData* ASkinData = nullptr);
  static TMKSkinFrame* Construire(TComponent* AOwner) { return new TFicheParametres(AOwner); }
  ~TFicheParametres() override;

  // IAffichageTemporaire: the port and compression enabled exactly while
  // the publication is stopped.
  void Actualiser() override;

  // "http://" address [":" port unless "80"] ["/" page].
  static Chaine ConstruireUrl(const Chaine& AAdresse, const Chaine& APort, const Chaine& APage);
  // The machine's first IPv4 address that is not a loop-back one; the
  // loop-back address when it has none.
  static Chaine AdresseIPPoste();
  // The address a browser reaches the spaces at: the one the server listens
  // on (PARAMETRESPUBLICATION/ADRESSE), the machine's own (AdresseIPPoste)
  // when it listens on all of them (empty or "0.0.0.0").
  static Chaine AdressePublication(const Chaine& AAdresseEcoute);
  // Where the machine's IPv4 addresses come from (AdressesIPv4Locales; a
  // tool or a test puts its own list in).
  using TSourceAdressesIPv4 = std::vector<uint32_t> (*)();
  static TSourceAdressesIPv4 SourceAdressesIPv4;

  // The handlers, as the controls call them.
  void PortHttpClick();
  void PortHttpChange();
  void Button1Click();
  void CheckAutopublication();
  void CheckBoxActiverCompressionHttpClick();
  void CheckAutoIpMorvane();
  void CheckControleNavigateurClick();
  void ComboBoxKeepAliveChange();
  void CheckBoxPublierEspaceClick(TMKSkinCheckBox& ACase);

  // The controls (nullptr for a space kind without one).
  TMKSkinPanel* PanelEspace(TypeGenreEspace AGenre) const;
  TMKSkinCheckBox* CaseEspace(TypeGenreEspace AGenre) const;
  TLibelleEcran* LabelUrlEspace(TypeGenreEspace AGenre) const;
  TMKSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
  TLibelleEcran* LabelAdresseIP() const { return FLabelAdresseIP; }
  TMKSkinPanel* PortHttp() const;
  TMKbsSkinButton* Button1() const { return FButton1; }
  TMKSkinGroupBox* GroupeEspaces() const { return FGroupeEspaces; }
  TMKSkinGroupBox* GroupeOptions() const { return FGroupeOptions; }
  TMKSkinCheckBox* CheckAutoActivation() const { return FCheckAutoActivation; }
  TMKSkinCheckBox* CheckBoxActiverCompressionHttp() const { return FCheckBoxActiverCompressionHttp; }
  TMKSkinCheckBox* CheckAutoMorvane() const { return FCheckAutoMorvane; }
  TMKSkinCheckBox* CheckBoxControleNavigateur() const { return FCheckBoxControleNavigateur; }
  TMKbsSkinComboBox* ComboBoxKeepAlive() const { return FComboBoxKeepAlive; }
  TLibelleEcran* LabelKeepAlive() const { return FLabelKeepAlive; }
  // The separators under the rows.
  int32_t NombreSeparateurs() const;
  TMKSkinPanel* Separateur(int32_t AIndex) const;

 protected:
  explicit TFicheParametres(TComponent* AOwner);
  void MKSkinFrameCreate() override;
  void MKSkinFrameShowingChanged() override;

 private:
  struct TPrive;
  std::unique_ptr<TPrive> F;
  void AfficherEspaces();
  void ActualiserVisibiliteUrls();
  void ActualiserUrls();
  void DisposerLignesEspaces();
  void ActiverSaisies(bool APublie);
  // The "Page commune" row shows only while more than one space is
  // published.
  void ActualiserPageCommune();

  IPtr<IGestionPublicationServeurHttp> FGestionPublication;
  TMKSkinPanelTitre* FPanelTitre = nullptr;
  TLibelleEcran* FLabelAdresse = nullptr;
  TLibelleEcran* FLabelAdresseIP = nullptr;
  TLibelleEcran* FLabelPort = nullptr;
  TPanelSaisieEcran* FPortHttp = nullptr;
  TMKbsSkinButton* FButton1 = nullptr;
  TMKSkinGroupBox* FGroupeEspaces = nullptr;
  TMKSkinGroupBox* FGroupeOptions = nullptr;
  TMKSkinCheckBox* FCheckAutoActivation = nullptr;
  TMKSkinCheckBox* FCheckBoxActiverCompressionHttp = nullptr;
  TMKSkinCheckBox* FCheckAutoMorvane = nullptr;
  TMKSkinCheckBox* FCheckBoxControleNavigateur = nullptr;
  TMKbsSkinComboBox* FComboBoxKeepAlive = nullptr;
  TLibelleEcran* FLabelKeepAlive = nullptr;
};

bool IconeBouclierUAC(void*& AIcone);
