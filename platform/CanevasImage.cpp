#include "platform/CanevasImage.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "platform/Format.h"

MK_DEFINIR_CLASSE(EImageError, Exception, nullptr)

#if defined(__SANITIZE_ADDRESS__)
// fontconfig, under cairo's texts, keeps its configuration for the process's
// life and loses track of a few blocks of it on the way: the leak checker of
// the sanitized builds is told, so that what it reports is ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

// cairo wants each colour component from 0 to 1.
void SourceCouleur(cairo_t* ACairo, TColor ACouleur, double AOpacite) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  cairo_set_source_rgba(ACairo, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0,
                        AOpacite);
}

struct TLecturePng {
  const std::vector<uint8_t>* Octets;
  size_t Position;
};

cairo_status_t LirePng(void* AFermeture, unsigned char* ADonnees, unsigned int ALongueur) {
  auto* lecture = static_cast<TLecturePng*>(AFermeture);
  if (lecture->Octets->size() - lecture->Position < ALongueur) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(ADonnees, lecture->Octets->data() + lecture->Position, ALongueur);
  lecture->Position += ALongueur;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t EcrirePng(void* AFermeture, const unsigned char* ADonnees, unsigned int ALongueur) {
  auto* octets = static_cast<std::vector<uint8_t>*>(AFermeture);
  octets->insert(octets->end(), ADonnees, ADonnees + ALongueur);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct TCanevasImage::TEtat {
  cairo_surface_t* Surface = nullptr;
  cairo_t* Cairo = nullptr;
  ~TEtat() {
    if (Cairo != nullptr) cairo_destroy(Cairo);
    if (Surface != nullptr) cairo_surface_destroy(Surface);
  }
};

TCanevasImage::TCanevasImage(int32_t ALargeur, int32_t AHauteur) : FEtat(std::make_unique<TEtat>()) {
  if (ALargeur < 1 || AHauteur < 1 || ALargeur > cCoteMax || AHauteur > cCoteMax)
    throw EImageError(Format(u"Dimensions d'image incorrectes (%d x %d)", {ALargeur, AHauteur}));
  FEtat->Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ALargeur, AHauteur);
  FEtat->Cairo = cairo_create(FEtat->Surface);
  if (cairo_status(FEtat->Cairo) != CAIRO_STATUS_SUCCESS)
    throw EImageError(Format(u"Dimensions d'image incorrectes (%d x %d)", {ALargeur, AHauteur}));
  FLargeur = ALargeur;
  FHauteur = AHauteur;
  Remplir(0xFFFFFF);
  Police(12);
}

TCanevasImage::TCanevasImage(std::unique_ptr<TEtat> AEtat) : FEtat(std::move(AEtat)) {
  FLargeur = cairo_image_surface_get_width(FEtat->Surface);
  FHauteur = cairo_image_surface_get_height(FEtat->Surface);
}

TCanevasImage::~TCanevasImage() = default;

std::unique_ptr<TCanevasImage> TCanevasImage::DepuisPng(const std::vector<uint8_t>& AOctets) {
  TLecturePng lecture{&AOctets, 0};
  auto etat = std::make_unique<TEtat>();
  etat->Surface = cairo_image_surface_create_from_png_stream(LirePng, &lecture);
  if (cairo_surface_status(etat->Surface) != CAIRO_STATUS_SUCCESS) throw EImageError(u"Image PNG illisible");
  etat->Cairo = cairo_create(etat->Surface);
  return std::unique_ptr<TCanevasImage>(new TCanevasImage(std::move(etat)));
}

TColor TCanevasImage::Pixel(int32_t AX, int32_t AY) const {
  if (AX < 0 || AY < 0 || AX >= FLargeur || AY >= FHauteur)
    throw ERangeError(Format(u"Pixel (%d, %d) hors de l'image", {AX, AY}));
  cairo_surface_flush(FEtat->Surface);
  const unsigned char* donnees = cairo_image_surface_get_data(FEtat->Surface);
  const int pas = cairo_image_surface_get_stride(FEtat->Surface);
  uint32_t argb;
  std::memcpy(&argb, donnees + static_cast<size_t>(AY) * pas + static_cast<size_t>(AX) * 4, 4);
  // Premultiplied 0xAARRGGBB in native order; the images drawn here are opaque.
  return static_cast<TColor>(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16));
}

void TCanevasImage::Couleur(TColor ACouleur, double AOpacite) { SourceCouleur(FEtat->Cairo, ACouleur, AOpacite); }

void TCanevasImage::Trait(double AEpaisseur, bool APointille) {
  cairo_set_line_width(FEtat->Cairo, AEpaisseur);
  if (APointille) {
    const double tirets[] = {4 * AEpaisseur, 3 * AEpaisseur};
    cairo_set_dash(FEtat->Cairo, tirets, 2, 0);
  } else {
    cairo_set_dash(FEtat->Cairo, nullptr, 0, 0);
  }
}

void TCanevasImage::Police(double ATaille, bool AGras) {
  cairo_select_font_face(FEtat->Cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         AGras ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(FEtat->Cairo, ATaille);
}

void TCanevasImage::Remplir(TColor ACouleur) {
  cairo_save(FEtat->Cairo);
  SourceCouleur(FEtat->Cairo, ACouleur, 1.0);
  cairo_paint(FEtat->Cairo);
  cairo_restore(FEtat->Cairo);
}

void TCanevasImage::Ligne(double AX1, double AY1, double AX2, double AY2) {
  cairo_move_to(FEtat->Cairo, AX1, AY1);
  cairo_line_to(FEtat->Cairo, AX2, AY2);
  cairo_stroke(FEtat->Cairo);
}

void TCanevasImage::Rectangle(double AX, double AY, double ALargeur, double AHauteur, bool APlein) {
  cairo_rectangle(FEtat->Cairo, AX, AY, ALargeur, AHauteur);
  if (APlein)
    cairo_fill(FEtat->Cairo);
  else
    cairo_stroke(FEtat->Cairo);
}

void TCanevasImage::Polygone(const std::vector<double>& APoints, bool APlein) {
  if (APoints.size() < 4) return;
  cairo_move_to(FEtat->Cairo, APoints[0], APoints[1]);
  for (size_t i = 2; i + 1 < APoints.size(); i += 2) cairo_line_to(FEtat->Cairo, APoints[i], APoints[i + 1]);
  cairo_close_path(FEtat->Cairo);
  if (APlein)
    cairo_fill(FEtat->Cairo);
  else
    cairo_stroke(FEtat->Cairo);
}

void TCanevasImage::Disque(double AX, double AY, double ARayon) {
  cairo_new_sub_path(FEtat->Cairo);
  cairo_arc(FEtat->Cairo, AX, AY, ARayon, 0, 2 * std::numbers::pi);
  cairo_fill(FEtat->Cairo);
}

double TCanevasImage::LargeurTexte(const Chaine& ATexte) {
  const std::string texte = VersUtf8(ATexte);
  cairo_text_extents_t mesure;
  cairo_text_extents(FEtat->Cairo, texte.c_str(), &mesure);
  return mesure.x_advance;
}

double TCanevasImage::HauteurLigne() {
  cairo_font_extents_t mesure;
  cairo_font_extents(FEtat->Cairo, &mesure);
  return mesure.ascent + mesure.descent;
}

void TCanevasImage::Texte(double AX, double AY, const Chaine& ATexte, TAlignment AAlignement, double AAngle) {
  const std::string texte = VersUtf8(ATexte);
  cairo_font_extents_t police;
  cairo_font_extents(FEtat->Cairo, &police);
  double decalage = 0;
  if (AAlignement != taLeftJustify) {
    const double largeur = LargeurTexte(ATexte);
    decalage = AAlignement == taCenter ? -largeur / 2 : -largeur;
  }
  cairo_save(FEtat->Cairo);
  cairo_translate(FEtat->Cairo, AX, AY);
  cairo_rotate(FEtat->Cairo, -AAngle * std::numbers::pi / 180.0);
  cairo_move_to(FEtat->Cairo, decalage, police.ascent);
  cairo_show_text(FEtat->Cairo, texte.c_str());
  cairo_restore(FEtat->Cairo);
}

std::vector<uint8_t> TCanevasImage::EnPng() {
  cairo_surface_flush(FEtat->Surface);
  std::vector<uint8_t> octets;
  if (cairo_surface_write_to_png_stream(FEtat->Surface, EcrirePng, &octets) != CAIRO_STATUS_SUCCESS)
    throw EImageError(u"Échec de l'écriture de l'image PNG");
  return octets;
}
