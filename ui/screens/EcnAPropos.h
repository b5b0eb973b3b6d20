#pragma once
// TFicheAPropos: the about box, opened modally from the selection screen's
// "?" menu: a picture, the product's title with its version, and the
// maker's contact details with links to its web site, its legal notice
// and its support mail address, opened in the desktop's browser or mail
// program (OuvrirAdresse). The contact details come from the installation's
// file "APropos.xml" in the program's folder (LireContactAPropos); none are
// built in: a detail the file lacks hides its line, and the lines below
// close up. Main thread only, while windows are open.
#include <cstdint>
#include <memory>

#include "ui/kit/FormArrondie.h"

class TControl;
class TLibelleEcran;
class TMKbsSkinButton;
class TMKSkinPanel;
class TImageAPropos;

// The maker's details, each empty when the file does not give it.
struct TContactAPropos {
  Chaine Societe;
  Chaine Adresse;
  Chaine Telephone;
  Chaine Fax;
  Chaine FaxCode;
  Chaine EMail;
  Chaine SiteWeb;
};

// The details of AFichier, an XML document
//   <APROPOS><SOCIETE>…</SOCIETE><ADRESSE>…</ADRESSE><TELEPHONE>…</TELEPHONE>
//   <FAX>…</FAX><FAXCODE>…</FAXCODE><EMAIL>…</EMAIL><SITEWEB>…</SITEWEB></APROPOS>
// (each element optional, its text trimmed); all empty when the file is
// missing or is no such document.
TContactAPropos LireContactAPropos(const Chaine& AFichier);
// "<program folder>APropos.xml".
Chaine FichierContactAPropos();

class TFicheAPropos : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheAPropos);

 public:
  // FormCreate, with the mode the entry routine stored.
  explicit TFicheAPropos(TComponent* AOwner);
  ~TFicheAPropos() override;
  static TComponent* Creer(TComponent* AOwner) { return new TFicheAPropos(AOwner); }

  // The box of AClasse made through the skin manager (skin 1; directly
  // without one), AMode stored in ModeAPropos, shown modally and freed;
  // answers its modal result. The web server uses mode 3.
  static int32_t AfficherAPropos(TComponentClass AClasse, int32_t AMode);
  // AfficherAPropos of this box.
  static int32_t Executer(int32_t AMode);
  // The mode the entry routine received last.
  static int32_t ModeAPropos;
  // The box now shown by the entry routine, nil when none.
  static TFicheAPropos* Affichee();

  // The handlers, as the links call them.
  void LabelWebClick();
  void LabelMailClick();
  void LabelLienMentionLegaleClick();

  TControl* Image1() const;
  TMKSkinPanel* PanelAPropos() const { return FPanelAPropos; }
  TMKSkinPanel* PanelProposViraMel() const { return FPanelProposViraMel; }
  TMKSkinPanel* PanelInfosSociete() const { return FPanelInfosSociete; }
  TMKSkinPanel* PanelBas() const { return FPanelBas; }
  TLibelleEcran* LabelVersion() const { return FLabelVersion; }
  TLibelleEcran* Commentaires() const { return FCommentaires; }
  TLibelleEcran* Societe() const { return FSociete; }
  TLibelleEcran* Ville() const { return FVille; }
  TLibelleEcran* Telephone() const { return FTelephone; }
  TLibelleEcran* Fax() const { return FFax; }
  TLibelleEcran* FaxCode() const { return FFaxCode; }
  TLibelleEcran* LabelEMail() const { return FLabelEMail; }
  TLibelleEcran* LabelLienMail() const { return FLabelLienMail; }
  TLibelleEcran* LabelSiteWeb() const { return FLabelSiteWeb; }
  TLibelleEcran* LabelLienWeb() const { return FLabelLienWeb; }
  TLibelleEcran* LabelMentionLegale() const { return FLabelMentionLegale; }
  TLibelleEcran* LabelLienMentionLegale() const { return FLabelLienMentionLegale; }
  TMKbsSkinButton* BtnFermer() const { return FBtnFermer; }

 protected:
  // FormShow: the layout of the picture and the panels.
  void DoShow() override;

 private:
  void AfficherImage();
  void AfficherContact();

  TContactAPropos FContact;
  TImageAPropos* FImage1 = nullptr;
  TMKSkinPanel* FPanelAPropos = nullptr;
  TMKSkinPanel* FPanelProposViraMel = nullptr;
  TLibelleEcran* FLabelVersion = nullptr;
  TMKSkinPanel* FPanelInfosSociete = nullptr;
  TLibelleEcran* FCommentaires = nullptr;
  TLibelleEcran* FSociete = nullptr;
  TLibelleEcran* FVille = nullptr;
  TLibelleEcran* FTelephone = nullptr;
  TLibelleEcran* FFax = nullptr;
  TLibelleEcran* FFaxCode = nullptr;
  TLibelleEcran* FLabelEMail = nullptr;
  TLibelleEcran* FLabelLienMail = nullptr;
  TLibelleEcran* FLabelSiteWeb = nullptr;
  TLibelleEcran* FLabelLienWeb = nullptr;
  TLibelleEcran* FLabelMentionLegale = nullptr;
  TLibelleEcran* FLabelLienMentionLegale = nullptr;
  TMKSkinPanel* FPanelBas = nullptr;
  TMKbsSkinButton* FBtnFermer = nullptr;
};
