#include "ui/screens/EcnAPropos.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_InformationApplication.h"
#include "platform/Chaines.h"
#include "platform/DocumentXml.h"
#include "platform/OuvertureAdresses.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/TraitementImage.h"
#include "ui/screens/EcnImpAPropos.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TFicheAPropos, TMKSkinFormArrondie, nullptr)

// The picture, drawn at its own size from the top-left corner.
class TImageAPropos : public TControl {
 public:
  explicit TImageAPropos(TComponent* AOwner) : TControl(AOwner) {}
  void SetImage(std::unique_ptr<TGraphic> AImage) {
    FImage = std::move(AImage);
    Invalidate();
  }
  // The picture's height, 0 without one.
  int32_t HauteurImage() const { return FImage && !FImage->Empty() ? FImage->Height() : 0; }

 protected:
  void Paint(QPainter& APeintre) override {
    if (FImage && !FImage->Empty()) APeintre.drawImage(0, 0, ImageQt::DepuisBitmap(FImage->Image()));
  }

 private:
  std::unique_ptr<TGraphic> FImage;
};

namespace {

constexpr int32_t cAProposMode = 3;
constexpr int32_t cAProposHauteurMode = 490;
constexpr int32_t cAProposLargeurClient = 421;
constexpr int32_t cAProposLargeurImage = 401;
constexpr int32_t cAProposGauche = 10;
constexpr int32_t cAProposHautImage = 5;
constexpr int32_t cAProposEcart = 5;
// The panels of PanelAPropos leave 20 pixels: 10 above and 10 below.
constexpr int32_t cAProposMarge = 10;
constexpr int32_t cAProposEcartLien = 10;
constexpr int32_t cAProposHauteurVersion = 24;
constexpr int32_t cAProposHauteurBas = 33;
constexpr TColor cAProposBleuLien = 0xFF0000;
constexpr const char16_t* cAProposFichier = u"APropos.xml";
constexpr const char16_t* cAProposPageMentions = u"/redirect.php?produit=commun&page=credits&lg=fr";

TFicheAPropos* GAffichee = nullptr;

TLibelleEcran* LibelleAPropos(TFicheAPropos* AFiche, TWinControl* AParent, const Chaine& ANom) {
  auto* libelle = new TLibelleEcran(AFiche);
  libelle->Name = ANom;
  libelle->SetParent(AParent);
  return libelle;
}

TMKSkinPanel* PanelAProposDe(TFicheAPropos* AFiche, TWinControl* AParent, const Chaine& ANom) {
  auto* panel = new TMKSkinPanel(AFiche);
  panel->Name = ANom;
  panel->SetParent(AParent);
  panel->SetParentColor(true);
  panel->SetCouleurSkin(TCouleurSkin::tcsAucune);
  return panel;
}

// Sized to its caption.
void AjusterLibelleAPropos(TLibelleEcran& ALibelle) {
  ALibelle.SetBounds(ALibelle.Left(), ALibelle.Top(), LargeurTexte(ALibelle.Font(), ALibelle.Caption()),
                     std::max(HauteurTexte(ALibelle.Font(), u"W"), 1));
}

std::string Utf8APropos(const Chaine& ATexte) { return VersUtf8(ATexte); }

}  // namespace

int32_t TFicheAPropos::ModeAPropos = 0;

TContactAPropos LireContactAPropos(const Chaine& AFichier) {
  TContactAPropos contact;
  try {
    const TDocumentXml document = TDocumentXml::Creer();
    document.ChargerFichier(AFichier);
    const TNoeudXml racine = document.ElementDocument();
    if (!racine || racine.NomNoeud() != u"APROPOS") return contact;
    const struct {
      const char16_t* Nom;
      Chaine* Valeur;
    } champs[] = {{u"SOCIETE", &contact.Societe},     {u"ADRESSE", &contact.Adresse}, {u"TELEPHONE", &contact.Telephone},
                  {u"FAX", &contact.Fax},             {u"FAXCODE", &contact.FaxCode}, {u"EMAIL", &contact.EMail},
                  {u"SITEWEB", &contact.SiteWeb}};
    for (const auto& champ : champs)
      if (const TNoeudXml noeud = racine.SelectionnerNoeud(champ.Nom)) *champ.Valeur = Trim(noeud.Texte());
  } catch (const std::exception&) {
    // A missing or damaged file shows no details: the box itself still
    // opens.
    return TContactAPropos();
  }
  return contact;
}

Chaine FichierContactAPropos() { return DisqueVolumeInformations::RepertoireApplication() + cAProposFichier; }

TFicheAPropos::TFicheAPropos(TComponent* AOwner) : TMKSkinFormArrondie(AOwner) {
  Name = u"FicheAPropos";
  Position = TPosition::poScreenCenter;
  SetFermer(true);
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  TFont police = Font();
  police.Name = u"Arial";
  SetFont(police);
  SetClientWidth(cAProposLargeurClient);

  FImage1 = new TImageAPropos(this);
  FImage1->Name = u"Image1";
  FImage1->SetParent(this);
  FPanelAPropos = PanelAProposDe(this, this, u"PanelAPropos");
  FPanelProposViraMel = PanelAProposDe(this, FPanelAPropos, u"PanelProposViraMel");
  FLabelVersion = LibelleAPropos(this, FPanelProposViraMel, u"LabelVersion");
  TFont gras = FLabelVersion->Font();
  gras.Style.Inclure(fsBold);
  FLabelVersion->SetFont(gras);
  FPanelInfosSociete = PanelAProposDe(this, FPanelAPropos, u"PanelInfosSociete");
  FCommentaires = LibelleAPropos(this, FPanelInfosSociete, u"Commentaires");
  FSociete = LibelleAPropos(this, FPanelInfosSociete, u"Societe");
  FSociete->SetFont(gras);
  FVille = LibelleAPropos(this, FPanelInfosSociete, u"Ville");
  FTelephone = LibelleAPropos(this, FPanelInfosSociete, u"Telephone");
  FFax = LibelleAPropos(this, FPanelInfosSociete, u"Fax");
  FFaxCode = LibelleAPropos(this, FPanelInfosSociete, u"FaxCode");
  FLabelEMail = LibelleAPropos(this, FPanelInfosSociete, u"LabelEMail");
  FLabelLienMail = LibelleAPropos(this, FPanelInfosSociete, u"LabelLienMail");
  FLabelSiteWeb = LibelleAPropos(this, FPanelInfosSociete, u"LabelSiteWeb");
  FLabelLienWeb = LibelleAPropos(this, FPanelInfosSociete, u"LabelLienWeb");
  FLabelMentionLegale = LibelleAPropos(this, FPanelInfosSociete, u"LabelMentionLegale");
  FLabelLienMentionLegale = LibelleAPropos(this, FPanelInfosSociete, u"LabelLienMentionLegale");
  for (TLibelleEcran* lien : {FLabelLienMail, FLabelLienWeb, FLabelLienMentionLegale}) {
    TFont souligne = lien->Font();
    souligne.Color = cAProposBleuLien;
    souligne.Style.Inclure(fsUnderline);
    lien->SetFont(souligne);
    lien->SetCursor(TCursor::crHandPoint);
  }
  FLabelLienWeb->OnClick = [this] { LabelWebClick(); };
  FLabelLienMail->OnClick = [this] { LabelMailClick(); };
  FLabelLienMentionLegale->OnClick = [this] { LabelLienMentionLegaleClick(); };
  FPanelBas = PanelAProposDe(this, FPanelAPropos, u"PanelBas");
  FBtnFermer = new TMKbsSkinButton(this);
  FBtnFermer->Name = u"BtnFermer";
  FBtnFermer->SetParent(FPanelBas);
  // Enter and Escape: Enter as the default button, Escape closes the
  // rounded form; both answer Cancel.
  FBtnFermer->SetDefault(true);
  FBtnFermer->OnClick = [this] { SetModalResult(mrCancel); };

  // 1.
  if (const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication()) {
    TypeVersion version;
    information->GetVersion(version);
    Chaine texte;
    information->GetTexteVersion(version, 4, Chaine(), texte);
    FLabelVersion->SetCaption(texte);
  }
  AjusterLibelleAPropos(*FLabelVersion);
  // 2.
  if (ModeAPropos == cAProposMode) {
    SetCaption(LoadResString(rsEcrAProposCaption));
    SetHeight(cAProposHauteurMode);
  }
  // 3.
  AfficherImage();
  // 4.
  AfficherContact();
  FBtnFermer->SetCaption(LoadResString(rsEcrAProposFermer));
}

TFicheAPropos::~TFicheAPropos() {
  if (GAffichee == this) GAffichee = nullptr;
}

TControl* TFicheAPropos::Image1() const { return FImage1; }

TFicheAPropos* TFicheAPropos::Affichee() { return GAffichee; }

int32_t TFicheAPropos::AfficherAPropos(TComponentClass AClasse, int32_t AMode) {
  ModeAPropos = AMode;
  std::unique_ptr<TComponent> objet;
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin())
    objet.reset(skins->CreerFiche(AClasse, nullptr, 1));
  else
    objet.reset(AClasse(nullptr));
  auto* fiche = dynamic_cast<TCustomForm*>(objet.get());
  if (fiche == nullptr) return mrNone;
  TFicheAPropos* precedente = GAffichee;
  if (auto* apropos = dynamic_cast<TFicheAPropos*>(fiche)) GAffichee = apropos;
  const int32_t resultat = fiche->ShowModal();
  GAffichee = precedente;
  return resultat;
}

int32_t TFicheAPropos::Executer(int32_t AMode) { return AfficherAPropos(&TFicheAPropos::Creer, AMode); }

void TFicheAPropos::AfficherImage() {
  FImage1->SetImage(TTraitementImage::Charger(ClassesGraphiques::JPEGImage(), NomImageAPropos()));
}

void TFicheAPropos::AfficherContact() {
  FContact = LireContactAPropos(FichierContactAPropos());
  const TContactAPropos& c = FContact;
  FCommentaires->SetCaption(LoadResString(rsEcrAProposCommentaires));
  FSociete->SetCaption(c.Societe);
  FVille->SetCaption(c.Adresse);
  FTelephone->SetCaption(LoadResString(rsEcrAProposTelephone) + u" " + c.Telephone);
  FFax->SetCaption(LoadResString(rsEcrAProposFax) + u" " + c.Fax);
  FFaxCode->SetCaption(LoadResString(rsEcrAProposFax) + u" " + c.FaxCode);
  FLabelEMail->SetCaption(LoadResString(rsEcrAProposEMail));
  FLabelLienMail->SetCaption(c.EMail);
  FLabelSiteWeb->SetCaption(LoadResString(rsEcrAProposSiteWeb));
  FLabelLienWeb->SetCaption(c.SiteWeb);
  FLabelMentionLegale->SetCaption(LoadResString(rsEcrAProposMentionsLegales));
  // The notice is a page of the web site: it shows the site's address.
  FLabelLienMentionLegale->SetCaption(c.SiteWeb);

  // Each line under the one shown before it, with its own gap; a line
  // without its detail is hidden and the next ones close up.
  struct TLigne {
    TLibelleEcran* Libelle;
    TLibelleEcran* Lien;
    bool Visible;
    int32_t Ecart;
  };
  const bool unDetail = !(c.Societe.empty() && c.Adresse.empty() && c.Telephone.empty() && c.Fax.empty() &&
                          c.FaxCode.empty() && c.EMail.empty() && c.SiteWeb.empty());
  const TLigne lignes[] = {
      {FCommentaires, nullptr, unDetail, 0},
      {FSociete, nullptr, !c.Societe.empty(), 6},
      {FVille, nullptr, !c.Adresse.empty(), 2},
      {FTelephone, nullptr, !c.Telephone.empty(), 4},
      {FFax, nullptr, !c.Fax.empty(), 2},
      {FFaxCode, nullptr, !c.FaxCode.empty(), 2},
      {FLabelEMail, FLabelLienMail, !c.EMail.empty(), 4},
      {FLabelSiteWeb, FLabelLienWeb, !c.SiteWeb.empty(), 2},
      {FLabelMentionLegale, FLabelLienMentionLegale, !c.SiteWeb.empty(), 2},
  };
  int32_t bas = 0;
  bool premiere = true;
  for (const TLigne& ligne : lignes) {
    ligne.Libelle->SetVisible(ligne.Visible);
    if (ligne.Lien != nullptr) ligne.Lien->SetVisible(ligne.Visible);
    if (!ligne.Visible) continue;
    const int32_t haut = premiere ? 0 : bas + ligne.Ecart;
    premiere = false;
    ligne.Libelle->SetTop(haut);
    ligne.Libelle->SetLeft(0);
    AjusterLibelleAPropos(*ligne.Libelle);
    if (ligne.Lien != nullptr) {
      ligne.Lien->SetTop(haut);
      ligne.Lien->SetLeft(ligne.Libelle->Left() + ligne.Libelle->Width() + cAProposEcartLien);
      AjusterLibelleAPropos(*ligne.Lien);
    }
    bas = haut + ligne.Libelle->Height();
  }
  FPanelInfosSociete->SetHeight(bas);
}

void TFicheAPropos::DoShow() {
  SetClientWidth(cAProposLargeurClient);
  const int32_t hautImage = FImage1->HauteurImage();
  FImage1->SetBounds(cAProposGauche, cAProposHautImage, cAProposLargeurImage, hautImage);
  // Inside PanelAPropos, top to bottom: the version, the details, the
  // button; 10 pixels above them and 10 below.
  int32_t haut = cAProposMarge;
  FPanelProposViraMel->SetBounds(0, haut, cAProposLargeurImage, cAProposHauteurVersion);
  FLabelVersion->SetLeft(0);
  FLabelVersion->SetTop((cAProposHauteurVersion - FLabelVersion->Height()) / 2);
  haut += FPanelProposViraMel->Height();
  FPanelInfosSociete->SetBounds(0, haut, cAProposLargeurImage, FPanelInfosSociete->Height());
  haut += FPanelInfosSociete->Height();
  FPanelBas->SetBounds(0, haut, cAProposLargeurImage, cAProposHauteurBas);
  FBtnFermer->SetBounds(cAProposLargeurImage - 75, (cAProposHauteurBas - 25) / 2, 75, 25);
  const int32_t hautPanels = FPanelProposViraMel->Height() + FPanelInfosSociete->Height() + FPanelBas->Height();
  FPanelAPropos->SetBounds(cAProposGauche, FImage1->Top() + FImage1->Height() + cAProposEcart, cAProposLargeurImage,
                           hautPanels + 2 * cAProposMarge);
  SetClientHeight(FPanelAPropos->Top() + FPanelAPropos->Height() + cAProposEcart);
  TMKSkinFormArrondie::DoShow();
}

void TFicheAPropos::LabelWebClick() {
  if (!FContact.SiteWeb.empty()) OuvrirAdresse(Utf8APropos(FLabelLienWeb->Caption()));
}

void TFicheAPropos::LabelMailClick() {
  if (!FContact.EMail.empty()) OuvrirAdresse("mailto:" + Utf8APropos(FLabelLienMail->Caption()));
}

void TFicheAPropos::LabelLienMentionLegaleClick() {
  if (!FContact.SiteWeb.empty()) OuvrirAdresse(Utf8APropos(FContact.SiteWeb + cAProposPageMentions));
}
