#include "ui/kit/SkinPuceTitre.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "foundation/JeuxCouleurs.h"
#include "platform/Bitmap.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKSkinPuceTitre, TMKCustomPuceTitre, nullptr)

namespace {

// The size of the default bullet.
constexpr int32_t cTaillePuce = 8;
// Fuchsia, the transparent colour of the kit's pictures, as a pixel.
constexpr uint32_t cFuchsia = 0xFFFF00FFu;

}  // namespace

TMKSkinPuceTitre::TMKSkinPuceTitre(TComponent* AOwner) : TMKCustomPuceTitre(AOwner), TSkinnableDelegue(this) {
  // The picture is rebuilt from the skin at each painting: its changes
  // need not repaint.
  Picture().OnChange = nullptr;
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { InitialiserSkin(ASkinData); };
  AjusterHauteur();
}

TMKSkinPuceTitre::~TMKSkinPuceTitre() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

int32_t TMKSkinPuceTitre::LargeurPuce() { return cTaillePuce; }
int32_t TMKSkinPuceTitre::HauteurPuce() { return cTaillePuce; }

TGraphic* TMKSkinPuceTitre::GraphiquePuce() {
  QImage image(LargeurPuce(), HauteurPuce(), QImage::Format_ARGB32);
  image.fill(QColor::fromRgba(cFuchsia));
  {
    QPainter peintre(&image);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QtKit::CouleurQt(JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen1));
    peintre.drawEllipse(QRect(0, 0, image.width(), image.height()));
  }
  std::unique_ptr<TGraphic> puce = TTraitementImage::Creer(ClassesGraphiques::Bitmap());
  ImageQt::VersBitmap(image, puce->Image());
  // Transparent with fuchsia: those pixels keep their colour, without alpha.
  TBitmap& pixels = puce->Image();
  for (int32_t y = 0; y < pixels.Height(); ++y)
    for (int32_t x = 0; x < pixels.Width(); ++x)
      if (pixels.GetPixel(x, y) == cFuchsia) pixels.SetPixel(x, y, cFuchsia & 0x00FFFFFFu);
  Picture().SetGraphic(puce.get());
  return Picture().Graphic();
}

void TMKSkinPuceTitre::InitialiserSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetColor(jeu.CouleurLight);
  SetCouleurTrait(jeu.CouleurMoyen1);
  if (MKSkinInformations().UseSkinFont) {
    const TFont skin = ASkinData->Police(2);
    TFont police = Font();
    if (police.Name != skin.Name) police.Name = skin.Name;
    if (police.Size != skin.Size) police.Size = skin.Size;
    if (police.Color != skin.Color) police.Color = skin.Color;
    if (police.Style != skin.Style) police.Style = skin.Style;
    if (!(police == Font())) SetFont(police);
  }
  AjusterHauteur();
}

void TMKSkinPuceTitre::AvantPeinture() {
  // Placed before its form was skinned: the form's skin, once it has one.
  if (!MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
}

void TMKSkinPuceTitre::ShowingChanged() {
  if (Showing() && !MKSkinInformations().IsInitialized()) MKSkinInformations().Init(*this);
  TMKCustomPuceTitre::ShowingChanged();
}
