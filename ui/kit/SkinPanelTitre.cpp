#include "ui/kit/SkinPanelTitre.h"

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/TraitementImage.h"

MK_DEFINIR_CLASSE(TMKSkinCustomPanelTitre, TMKCustomPanelTitre, nullptr)
MK_DEFINIR_CLASSE(TMKSkinPanelTitre, TMKSkinCustomPanelTitre, nullptr)
MK_DEFINIR_CLASSE(TMKSkinPanelTitreDlg, TMKSkinCustomPanelTitre, nullptr)

namespace {

// The skin's font over the band's: each of its settings only when it
// differs (an unchanged font is not written again).
void CopierPoliceSkinTitre(TFont& APolice, const TFont& ASkin) {
  if (APolice.Name != ASkin.Name) APolice.Name = ASkin.Name;
  if (APolice.Size != ASkin.Size) APolice.Size = ASkin.Size;
  if (APolice.Color != ASkin.Color) APolice.Color = ASkin.Color;
  if (APolice.Style != ASkin.Style) APolice.Style = ASkin.Style;
}

}  // namespace

TMKSkinCustomPanelTitre::TMKSkinCustomPanelTitre(TComponent* AOwner) :
    TMKCustomPanelTitre(AOwner),
    TSkinnableDelegue(this),
    FDebut(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurFoncee),
    FFin(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen1) {
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { AppliquerSkin(ASkinData); };
}

TMKSkinCustomPanelTitre::~TMKSkinCustomPanelTitre() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

void TMKSkinCustomPanelTitre::SetCouleurDebutDegrade(TColor ACouleur) {
  FDebut = ACouleur;
  Invalidate();
}

void TMKSkinCustomPanelTitre::SetCouleurFinDegrade(TColor ACouleur) {
  FFin = ACouleur;
  Invalidate();
}

bool TMKSkinCustomPanelTitre::SkinDisponible() const {
  return MKSkinInformations().IsInitialized() && MKSkinInformations().GetMKSkinData() != nullptr;
}

void TMKSkinCustomPanelTitre::ChargerImageSkin(TMKFlatBoutonImage* ABouton, const Chaine& ANom) {
  // Before the skin, the buttons keep the pictures the band gave them.
  if (ABouton == nullptr || !SkinDisponible()) return;
  if (const TGraphic* image = MKSkinInformations().GetMKSkinData()->GetImage(ANom)) ABouton->SetPicture(image);
}

void TMKSkinCustomPanelTitre::ChargerImageBoutonAide() {
  // The skin holds the assistant's whole strip; the button shows his
  // picture of it (a picture of another shape as it is).
  if (BoutonAideControle() == nullptr || !SkinDisponible()) return;
  const TGraphic* planche = MKSkinInformations().GetMKSkinData()->GetImage(u"MonsieurFiche");
  if (planche == nullptr) return;
  const std::unique_ptr<TGraphic> image = ImageMonsieurFiche(*planche);
  BoutonAideControle()->SetPicture(image ? image.get() : planche);
}
void TMKSkinCustomPanelTitre::ChargerImageBoutonAssistant() {
  ChargerImageSkin(BoutonAssistant(), u"AssistantSaisieAppreciation");
}
void TMKSkinCustomPanelTitre::ChargerImageBoutonFermer() {
  ChargerImageSkin(BoutonFermerControle(), u"CroixPourFermetureFenetre");
}
void TMKSkinCustomPanelTitre::ChargerImageBoutonConfiguration() {
  ChargerImageSkin(BoutonConfigurationControle(), u"OutilsPourBandeauTitre");
}
void TMKSkinCustomPanelTitre::ChargerImageBoutonPleinEcran() {
  ChargerImageSkin(BoutonPleinEcran(), u"PleinEcranPourBandeauTitre");
}
void TMKSkinCustomPanelTitre::ChargerImageBoutonPhoto() {
  ChargerImageSkin(BoutonPhoto(), u"PhotoPourBandeauTitre");
}
void TMKSkinCustomPanelTitre::ChargerImageBoutonPunaise() {
  ChargerImageSkin(BoutonPunaise(), u"PunaisePourBandeauTitre");
}
void TMKSkinCustomPanelTitre::ChargerImageBoutonContact() {
  ChargerImageSkin(BoutonContact(), u"ContactPourBandeauTitre");
}

void TMKSkinCustomPanelTitre::AppliquerSkin(TMKbsSkinData*) {
  ChargerImageBoutonAide();
  ChargerImageBoutonFermer();
  ChargerImageBoutonConfiguration();
  ChargerImageBoutonPleinEcran();
  ChargerImageBoutonContact();
  ChargerImageBoutonPhoto();
  ChargerImageBoutonPunaise();
  ChargerImageBoutonAssistant();
  // The pictures give the buttons their sizes.
  Disposer();
}

void TMKSkinCustomPanelTitre::Paint(QPainter& APeintre) {
  // Placed before its window was skinned: the window's skin, once it has one.
  if (!MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TMKCustomPanelTitre::Paint(APeintre);
}

void TMKSkinCustomPanelTitre::ShowingChanged() {
  if (Showing() && !MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TMKCustomPanelTitre::ShowingChanged();
}

// ---- TMKSkinPanelTitre

TMKSkinPanelTitre::TMKSkinPanelTitre(TComponent* AOwner) : TMKSkinCustomPanelTitre(AOwner) {}

void TMKSkinPanelTitre::SetTypeTitre(EnumTypeTitre ATypeTitre) {
  FTypeTitre = ATypeTitre;
  if (SkinDisponible()) AppliquerSkin(MKSkinInformations().GetMKSkinData());
}

void TMKSkinPanelTitre::AppliquerSkin(TMKbsSkinData* ASkinData) {
  TMKSkinCustomPanelTitre::AppliquerSkin(ASkinData);
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  TFont police = Font();
  if (FTypeTitre == TT_Principal) {
    SetColor(jeu.CouleurFoncee);
    SetCouleurDebutDegrade(jeu.CouleurFoncee);
    SetCouleurFinDegrade(jeu.CouleurMoyen1);
    CopierPoliceSkinTitre(police, ASkinData->Police(3));
  } else {
    SetColor(jeu.CouleurMoyen1);
    SetCouleurDebutDegrade(jeu.CouleurMoyen1);
    SetCouleurFinDegrade(jeu.CouleurMoyen1);
    CopierPoliceSkinTitre(police, ASkinData->Police(5));
  }
  if (!(police == Font())) SetFont(police);
  ChargerImageBoutonAide();
  ChargerImageBoutonFermer();
  Disposer();
}

// ---- TMKSkinPanelTitreDlg

TMKSkinPanelTitreDlg::TMKSkinPanelTitreDlg(TComponent* AOwner) : TMKSkinCustomPanelTitre(AOwner) {
  SetDegrade(false);
}

void TMKSkinPanelTitreDlg::SetActive(bool AActive) {
  FActive = AActive;
  if (SkinDisponible()) AppliquerSkin(MKSkinInformations().GetMKSkinData());
}

void TMKSkinPanelTitreDlg::AppliquerSkin(TMKbsSkinData* ASkinData) {
  TMKSkinCustomPanelTitre::AppliquerSkin(ASkinData);
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  TFont police = Font();
  if (FActive) {
    SetColor(jeu.CouleurFoncee);
    const TFont& skin = ASkinData->Police(3);
    police.Name = skin.Name;
    police.Size = skin.Size;
    police.Color = skin.Color;
    police.Style = skin.Style;
  } else {
    SetColor(jeu.CouleurMoyen1);
    const TFont& skin = ASkinData->Police(6);
    police.Name = skin.Name;
    police.Size = skin.Size;
    if (police.Color != skin.Color) police.Color = jeu.CouleurLight;
    police.Style = skin.Style;
  }
  if (!(police == Font())) SetFont(police);
  SetCouleurDebutDegrade(Color());
  SetCouleurFinDegrade(Color());
}
