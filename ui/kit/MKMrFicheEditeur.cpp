#include "ui/kit/MKMrFicheEditeur.h"

#include "ui/kit/PanelArrondi.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/SkinEdits.h"

MK_DEFINIR_CLASSE(TMKMrFicheEditeur, TMKCustomMrFiche, nullptr)

TMKMrFicheEditeur::TMKMrFicheEditeur(TComponent* AOwner, TMKModeEditeur AMode, TMKbsSkinData* ASkinData,
                                     const Chaine& AFichier) :
    TMKCustomMrFiche(AOwner, TSansInitialisation{}) {
  CreerMessage(Chaine(), ASkinData, &ClasseMKSkinCadreEditeur);
  if (TMKSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetTypeEditeur(MKAide);
  SetMode(AMode);
  if (!AFichier.empty()) SetFichier(AFichier);
}

TMKSkinCadreEditeur* TMKMrFicheEditeur::CadreEditeur() const { return dynamic_cast<TMKSkinCadreEditeur*>(Cadre()); }

TMKModeEditeur TMKMrFicheEditeur::Mode() const {
  const TMKSkinCadreEditeur* cadre = CadreEditeur();
  return cadre != nullptr ? cadre->Mode() : MKMVisualisation;
}

void TMKMrFicheEditeur::SetMode(TMKModeEditeur AMode) {
  if (TMKSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetMode(AMode);
  TMKCustomPanelTitre* bande = BarreDeTitre();
  if (bande == nullptr) return;
  if (AMode == MKMConception) {
    if (FEditCaption == nullptr) {
      FEditCaption = new TMKbsSkinEdit(this);
      FEditCaption->Name = u"EditCaption";
      FEditCaption->SetParent(bande);
      FEditCaption->SetColor(bande->Color());
      FEditCaption->SetFont(bande->Font());
      FEditCaption->SetText(bande->Caption());
      FEditCaption->SetVisible(true);
      PlacerEditCaption();
    }
  } else if (FEditCaption != nullptr) {
    bande->SetCaption(FEditCaption->Text());
    delete FEditCaption;
    FEditCaption = nullptr;
  }
  bande->SetVisible(true);
  Invalidate();
}

Chaine TMKMrFicheEditeur::Caption() const {
  if (Mode() == MKMConception && FEditCaption != nullptr) return FEditCaption->Text();
  return BarreDeTitre() != nullptr ? BarreDeTitre()->Caption() : TMKCustomMrFiche::Caption();
}

void TMKMrFicheEditeur::SetCaption(const Chaine& ACaption) {
  if (Mode() == MKMConception && FEditCaption != nullptr) FEditCaption->SetText(ACaption);
  TMKCustomMrFiche::SetCaption(ACaption);
  if (BarreDeTitre() != nullptr) BarreDeTitre()->SetCaption(ACaption);
  if (!Loading()) AjusterAuCadre();
}

void TMKMrFicheEditeur::SetFichier(const Chaine& AFichier) {
  FFichier = AFichier;
  if (TMKSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetFichierRTF(AFichier);
  Invalidate();
}

void TMKMrFicheEditeur::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TMKCustomMrFiche::SetBounds(ALeft, ATop, AWidth, AHeight);
  PlacerEditCaption();
}

void TMKMrFicheEditeur::Resize() {
  TMKCustomMrFiche::Resize();
  PlacerEditCaption();
}

void TMKMrFicheEditeur::PlacerEditCaption() {
  TMKCustomPanelTitre* bande = BarreDeTitre();
  if (FEditCaption == nullptr || bande == nullptr || Loading()) return;
  // Over the band, clear of its picture and its close button.
  FEditCaption->SetBounds(24, 2, std::max(0, bande->Width() - 32), std::max(0, bande->Height() - 2));
}

void TMKMrFicheEditeur::SurAffichage() {
  TMKCustomMrFiche::SurAffichage();
  if (PanelClient() != nullptr) PanelClient()->Invalidate();
}
