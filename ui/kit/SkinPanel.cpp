#include "ui/kit/SkinPanel.h"

#include <QtGui/QPainter>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKSkinPanel, TWinControl, nullptr)

TColor TeinteSkin(const TJeuxCouleurs& AJeu, TCouleurSkin ATeinte, TColor ADefaut) {
  switch (ATeinte) {
    case TCouleurSkin::tcsLight: return AJeu.CouleurLight;
    case TCouleurSkin::tcsLegere: return AJeu.CouleurLegere;
    case TCouleurSkin::tcsClaire: return AJeu.CouleurClaire;
    case TCouleurSkin::tcsMoyen1: return AJeu.CouleurMoyen1;
    case TCouleurSkin::tcsMoyen2: return AJeu.CouleurMoyen2;
    case TCouleurSkin::tcsFoncee: return AJeu.CouleurFoncee;
    case TCouleurSkin::tcsSombre: return AJeu.CouleurSombre;
    default: return ADefaut;
  }
}

TMKSkinPanel::TMKSkinPanel(TComponent* AOwner) : TWinControl(AOwner), TSkinnableDelegue(this) {
  SetBounds(0, 0, 185, 41);
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { AppliquerSkin(ASkinData); };
}

void TMKSkinPanel::AppliquerSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr || FCouleurSkin == TCouleurSkin::tcsAucune) return;
  SetColor(TeinteSkin(ASkinData->SkinJeuxCouleurs(), FCouleurSkin, Color()));
}

void TMKSkinPanel::SetCouleurSkin(TCouleurSkin ACouleur) {
  FCouleurSkin = ACouleur;
  if (TMKbsSkinData* skin = GetMKSkinData()) AppliquerSkin(skin);
}

void TMKSkinPanel::SetBevelOuter(TPanelBevel ABevel) {
  FBevelOuter = ABevel;
  Invalidate();
}

void TMKSkinPanel::SetShowCaption(bool AShowCaption) {
  FShowCaption = AShowCaption;
  Invalidate();
}

void TMKSkinPanel::Paint(QPainter& APeintre) {
  // A panel placed before its window was skinned takes its parents' skin.
  if (!IsInitialized()) MKSkinInformations().Init();
  const int32_t l = Width(), h = Height();
  if (FBevelOuter != TPanelBevel::bvNone && l > 1 && h > 1) {
    const QColor clair(255, 255, 255), sombre(160, 160, 160);
    const bool releve = FBevelOuter == TPanelBevel::bvRaised;
    APeintre.setPen(releve ? clair : sombre);
    APeintre.drawLine(0, 0, l - 1, 0);
    APeintre.drawLine(0, 0, 0, h - 1);
    APeintre.setPen(releve ? sombre : clair);
    APeintre.drawLine(0, h - 1, l - 1, h - 1);
    APeintre.drawLine(l - 1, 0, l - 1, h - 1);
  }
  if (FShowCaption && !Caption().empty()) {
    APeintre.setPen(QtKit::CouleurQt(Font().Color));
    APeintre.drawText(QRect(0, 0, l, h), Qt::AlignCenter | Qt::TextSingleLine, QtKit::VersQt(Caption()));
  }
}
