#include "ui/kit/BitmapChangeColor.h"

#include <algorithm>
#include <cmath>

#include "platform/Bitmap.h"

namespace {

struct THsv {
  double H;  // degrees
  double S;  // 0 to 1
  double V;  // 0 to 1
};

void Canaux(TColor ACouleur, double& AR, double& AG, double& AB) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  AR = (c & 0xFF) / 255.0;
  AG = ((c >> 8) & 0xFF) / 255.0;
  AB = ((c >> 16) & 0xFF) / 255.0;
}

THsv VersHsv(TColor ACouleur) {
  double r, g, b;
  Canaux(ACouleur, r, g, b);
  const double max = std::max({r, g, b});
  const double d = max - std::min({r, g, b});
  double h = 0;
  if (d > 0) {
    if (max == r)
      h = std::fmod((g - b) / d + 6, 6.0);
    else if (max == g)
      h = (b - r) / d + 2;
    else
      h = (r - g) / d + 4;
  }
  return {h * 60, max > 0 ? d / max : 0, max};
}

TColor DepuisHsv(THsv AHsv) {
  const double h = std::fmod(std::fmod(AHsv.H, 360.0) + 360.0, 360.0) / 60;
  const double s = std::clamp(AHsv.S, 0.0, 1.0);
  const double v = std::clamp(AHsv.V, 0.0, 1.0);
  const double c = v * s;
  const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  const double m = v - c;
  auto octet = [m](double AC) { return static_cast<uint32_t>(std::lround((AC + m) * 255)); };
  return static_cast<TColor>(octet(b) << 16 | octet(g) << 8 | octet(r));
}

// The piecewise-linear curve through the points (sorted by x), from (0, 0)
// to (1, 1).
double Courbe(std::vector<std::pair<double, double>> APoints, double AX) {
  APoints.push_back({0, 0});
  APoints.push_back({1, 1});
  std::sort(APoints.begin(), APoints.end());
  for (size_t i = 1; i < APoints.size(); ++i) {
    const auto& [x0, y0] = APoints[i - 1];
    const auto& [x1, y1] = APoints[i];
    if (AX <= x1) return x1 == x0 ? y1 : y0 + (y1 - y0) * (AX - x0) / (x1 - x0);
  }
  return APoints.back().second;
}

bool EstGris(TColor ACouleur) {
  const uint32_t c = static_cast<uint32_t>(ACouleur);
  return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
}

}  // namespace

TBitmapChangeColor::TBitmapChangeColor() = default;

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor ASource, TColor ADestination) {
  FCorrespondances.push_back({ASource, ADestination});
  FConnues[ASource] = ADestination;
}

TColor TBitmapChangeColor::Calculer(TColor ACouleur) const {
  if (FCorrespondances.empty()) return ACouleur;
  const THsv hsv = VersHsv(ACouleur);
  std::vector<std::pair<double, double>> valeurs, saturations;
  const TCorrespondance* proche = nullptr;
  double distance = 0;
  for (const TCorrespondance& c : FCorrespondances) {
    const THsv source = VersHsv(c.Source);
    const THsv destination = VersHsv(c.Destination);
    valeurs.push_back({source.V, destination.V});
    saturations.push_back({source.S, destination.S});
    double r1, g1, b1, r2, g2, b2;
    Canaux(c.Source, r1, g1, b1);
    Canaux(ACouleur, r2, g2, b2);
    const double d = (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
    if (proche == nullptr || d < distance) {
      proche = &c;
      distance = d;
    }
  }
  const double rotation = VersHsv(proche->Destination).H - VersHsv(proche->Source).H;
  return DepuisHsv({hsv.H + rotation, Courbe(saturations, hsv.S), Courbe(valeurs, hsv.V)});
}

TColor TBitmapChangeColor::Convertir(TColor ACouleur) {
  if (ACouleur == CouleurTransparente) return ACouleur;
  if (IgnorerGris && EstGris(ACouleur)) return ACouleur;
  const auto connue = FConnues.find(ACouleur);
  if (connue != FConnues.end()) return connue->second;
  const TColor resultat = Calculer(ACouleur);
  FConnues[ACouleur] = resultat;
  return resultat;
}

bool TBitmapChangeColor::ChangeImage(TBitmap& ABitmap) {
  if (ABitmap.Empty()) return false;
  for (int32_t y = 0; y < ABitmap.Height(); ++y)
    for (int32_t x = 0; x < ABitmap.Width(); ++x) {
      const uint32_t pixel = ABitmap.GetPixel(x, y);
      if ((pixel >> 24) == 0) continue;
      const uint32_t rgb = pixel & 0xFFFFFF;
      // White and black stay, greys asked for or not.
      if (rgb == 0 || rgb == 0xFFFFFF) continue;
      const TColor couleur = static_cast<TColor>((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16));
      const TColor nouvelle = Convertir(couleur);
      if (nouvelle == couleur) continue;
      const uint32_t n = static_cast<uint32_t>(nouvelle);
      ABitmap.SetPixel(x, y, (pixel & 0xFF000000u) | (n & 0xFF) << 16 | (n & 0xFF00) | ((n >> 16) & 0xFF));
    }
  return true;
}
