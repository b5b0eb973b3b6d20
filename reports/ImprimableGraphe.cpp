#include "reports/ImprimableGraphe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "platform/CanevasImage.h"

namespace {

// Colours (0x00BBGGRR).
constexpr TColor kNoir = 0x000000;
constexpr TColor kGrille = 0xDDDDDD;
constexpr TColor kTexteSecondaire = 0x555555;
constexpr TColor kEleve = 0xC07030;   // blue
constexpr TColor kClasse = 0x3232C8;  // red
constexpr TColor kBarreClasse = 0xA0A0A0;

// The scale's graduations, in steps of the scale's quarter.
constexpr int kGraduations = 4;

bool AUneMoyenne(double AMoyenne) { return !std::isnan(AMoyenne); }

// AMoyenne within [0, ABareme], none as 0.
double Borner(double AMoyenne, double ABareme) {
  return AUneMoyenne(AMoyenne) ? std::clamp(AMoyenne, 0.0, ABareme) : 0.0;
}

// The longest start of the text, followed by "…", that fits the width.
Chaine Tronquer(TCanevasImage& ACanevas, const Chaine& ATexte, double ALargeur) {
  if (ACanevas.LargeurTexte(ATexte) <= ALargeur) return ATexte;
  Chaine texte = ATexte;
  while (!texte.empty() && ACanevas.LargeurTexte(texte + u"…") > ALargeur) texte.pop_back();
  return texte.empty() ? Chaine() : texte + u"…";
}

// One entry of the key: a small square of the colour, then the label; the
// x after it.
double EntreeLegende(TCanevasImage& ACanevas, double AX, double AY, TColor ACouleur, const Chaine& ALibelle) {
  const double hauteur = ACanevas.HauteurLigne();
  ACanevas.Couleur(ACouleur);
  ACanevas.Rectangle(AX, AY + hauteur * 0.2, hauteur * 0.6, hauteur * 0.6, true);
  ACanevas.Couleur(kNoir);
  ACanevas.Texte(AX + hauteur, AY, ALibelle);
  return AX + hauteur + ACanevas.LargeurTexte(ALibelle) + hauteur;
}

}  // namespace

std::unique_ptr<TImprimableGraphe> TImprimableGraphe::Creer(TypeGenreGrapheResultats AGenre) {
  std::unique_ptr<TImprimableGraphe> imprimable;
  if (AGenre == GGR_Histogramme)
    imprimable = std::make_unique<TImprimableGrapheHistogramme>();
  else
    imprimable = std::make_unique<TImprimableGrapheAraignee>();
  imprimable->FOptions.Genre = AGenre == GGR_Histogramme ? GGR_Histogramme : GGR_Araignee;
  return imprimable;
}

void TImprimableGraphe::Preparer(const TSourceImprimableEleveClasse& ASource) {
  DefinirDonnees(LireDonneesGrapheEleve(ASource, FOptions));
}

void TImprimableGraphe::DefinirDonnees(const TDonneesGrapheEleve& ADonnees) {
  FDonnees = ADonnees;
  FPrepare = true;
}

Chaine TImprimableGraphe::TexteMoyenne(double AMoyenne) {
  if (!AUneMoyenne(AMoyenne)) return u"-";
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.2f", AMoyenne);
  Chaine resultat;
  for (const char* c = texte; *c != '\0'; ++c) resultat.push_back(*c == '.' ? u',' : static_cast<char16_t>(*c));
  return resultat;
}

double TImprimableGraphe::TaillePolice(double AEchelle) const {
  // Points at 96 pixels to the inch.
  return std::max(1, FOptions.TaillePolice) * 96.0 / 72.0 * AEchelle;
}

void TImprimableGraphe::Dessiner(TCanevasImage& ACanevas, double AX, double AY, double ALargeur, double AHauteur,
                                 double AEchelle) {
  const double police = TaillePolice(AEchelle);
  TZone zone{AX, AY, ALargeur, AHauteur};

  // The title.
  ACanevas.Police(police * 1.3, true);
  ACanevas.Couleur(kNoir);
  Chaine titre = u"Résultats";
  if (FOptions.TitreNominatif && !FDonnees.NomEleve.empty()) titre += u" de " + FDonnees.NomEleve;
  if (!FDonnees.LibellePeriode.empty()) titre += u" - " + FDonnees.LibellePeriode;
  ACanevas.Texte(AX + ALargeur / 2, AY, Tronquer(ACanevas, titre, ALargeur), taCenter);
  const double hauteurTitre = ACanevas.HauteurLigne() * 1.4;
  zone.Y += hauteurTitre;
  zone.Hauteur -= hauteurTitre;

  // The foot: the general averages.
  ACanevas.Police(police);
  const double ligne = ACanevas.HauteurLigne();
  Chaine pied;
  if (FOptions.AvecMoyenneGeneraleEleve)
    pied += u"Moyenne générale de l'élève : " + TexteMoyenne(FDonnees.MoyenneGeneraleEleve);
  if (FOptions.AvecMoyenneGeneraleClasse)
    pied += Chaine(pied.empty() ? u"" : u"     ") + u"Moyenne générale de la classe : " +
            TexteMoyenne(FDonnees.MoyenneGeneraleClasse);
  if (!pied.empty()) {
    ACanevas.Couleur(kNoir);
    ACanevas.Texte(AX + ALargeur / 2, AY + AHauteur - ligne, Tronquer(ACanevas, pied, ALargeur), taCenter);
    zone.Hauteur -= ligne * 1.4;
  }

  // The key, above the foot.
  const bool avecLegende = FOptions.Genre == GGR_Histogramme ? FOptions.AvecLibellesBarres : FOptions.AvecMoyenneClasse;
  if (avecLegende) {
    const double y = zone.Y + zone.Hauteur - ligne;
    double x = AX;
    x = EntreeLegende(ACanevas, x, y, FOptions.Genre == GGR_Histogramme ? kTexteSecondaire : kEleve,
                      FOptions.Genre == GGR_Histogramme ? u"Moyenne de l'élève (couleur de la matière)"
                                                        : u"Moyenne de l'élève");
    if (FOptions.AvecMoyenneClasse)
      EntreeLegende(ACanevas, x, y, FOptions.Genre == GGR_Histogramme ? kBarreClasse : kClasse,
                    u"Moyenne de la classe");
    zone.Hauteur -= ligne * 1.4;
  }

  if (FDonnees.Matieres.empty() || zone.Hauteur <= ligne || zone.Largeur <= ligne) {
    ACanevas.Couleur(kTexteSecondaire);
    ACanevas.Texte(zone.X + zone.Largeur / 2, zone.Y + std::max(0.0, zone.Hauteur - ligne) / 2,
                   u"Aucune moyenne sur la période", taCenter);
    return;
  }
  DessinerGraphe(ACanevas, zone, AEchelle);
}

void TImprimableGrapheHistogramme::DessinerGraphe(TCanevasImage& ACanevas, const TZone& AZone, double AEchelle) {
  const double bareme = FDonnees.Bareme > 0 ? FDonnees.Bareme : 20;
  const double ligne = ACanevas.HauteurLigne();
  const size_t nombre = FDonnees.Matieres.size();

  // The axis of the averages on the left, the subjects' labels at the foot.
  const double gauche = ACanevas.LargeurTexte(TexteMoyenne(bareme)) + ligne * 0.6;
  const double largeur = std::max(1.0, AZone.Largeur - gauche);
  const double case_ = largeur / static_cast<double>(nombre);
  double basLibelles = 0;
  bool libellesInclines = false;
  if (FOptions.LigneMatieresEnPied) {
    double plusLong = 0;
    for (const TMatiereGraphe& m : FDonnees.Matieres) plusLong = std::max(plusLong, ACanevas.LargeurTexte(m.Libelle));
    libellesInclines = plusLong > case_ * 0.95;
    basLibelles = libellesInclines ? std::min(plusLong * 0.71 + ligne, AZone.Hauteur * 0.35) : ligne * 1.3;
  }
  const double haut = AZone.Y + (FOptions.AvecValeursSurBarres ? ligne * 1.2 : ligne * 0.5);
  const double bas = AZone.Y + AZone.Hauteur - basLibelles;
  const double hauteur = std::max(1.0, bas - haut);
  const double x0 = AZone.X + gauche;
  const auto yDe = [&](double AMoyenne) { return bas - hauteur * Borner(AMoyenne, bareme) / bareme; };

  // Graduations and grid.
  ACanevas.Trait(std::max(1.0, AEchelle));
  for (int i = 0; i <= kGraduations; ++i) {
    const double valeur = bareme * i / kGraduations;
    const double y = yDe(valeur);
    ACanevas.Couleur(kGrille);
    ACanevas.Ligne(x0, y, x0 + largeur, y);
    ACanevas.Couleur(kTexteSecondaire);
    Chaine texte = TexteMoyenne(valeur);
    if (texte.size() > 3 && texte.substr(texte.size() - 3) == u",00") texte.resize(texte.size() - 3);
    ACanevas.Texte(x0 - ligne * 0.3, y - ligne / 2, texte, taRightJustify);
  }
  ACanevas.Couleur(kNoir);
  ACanevas.Ligne(x0, haut, x0, bas);
  ACanevas.Ligne(x0, bas, x0 + largeur, bas);

  // The bars: with a dynamic width they share the whole width out, else
  // they keep the width they would have for a dozen subjects, or less.
  const double groupe = FOptions.LargeurDynamique ? case_ * 0.7 : std::min(case_ * 0.7, largeur / 12.0 * 0.7);
  const int barres = FOptions.AvecMoyenneClasse ? 2 : 1;
  const double barre = groupe / barres;
  for (size_t i = 0; i < nombre; ++i) {
    const TMatiereGraphe& m = FDonnees.Matieres[i];
    const double centre = x0 + case_ * (static_cast<double>(i) + 0.5);
    const double x = centre - groupe / 2;
    const struct {
      double Moyenne;
      TColor Couleur;
    } series[2] = {{m.MoyenneEleve, m.Couleur}, {m.MoyenneClasse, kBarreClasse}};
    for (int s = 0; s < barres; ++s) {
      const double moyenne = series[s].Moyenne;
      const double xb = x + barre * s;
      if (AUneMoyenne(moyenne)) {
        const double y = yDe(moyenne);
        ACanevas.Couleur(series[s].Couleur);
        ACanevas.Rectangle(xb, y, barre, bas - y, true);
        ACanevas.Couleur(kNoir);
        ACanevas.Trait(std::max(1.0, AEchelle * 0.75));
        ACanevas.Rectangle(xb, y, barre, bas - y, false);
      }
      if (FOptions.AvecValeursSurBarres) {
        ACanevas.Couleur(kNoir);
        ACanevas.Texte(xb + barre / 2, yDe(moyenne) - ligne * 1.1, TexteMoyenne(moyenne), taCenter);
      }
    }
    if (FOptions.LigneMatieresEnPied) {
      ACanevas.Couleur(kNoir);
      if (libellesInclines)
        ACanevas.Texte(centre + ligne * 0.3, bas + ligne * 0.2,
                       Tronquer(ACanevas, m.Libelle, (basLibelles - ligne) / 0.71), taRightJustify, 45);
      else
        ACanevas.Texte(centre, bas + ligne * 0.2, m.Libelle, taCenter);
    }
  }
}

void TImprimableGrapheAraignee::DessinerGraphe(TCanevasImage& ACanevas, const TZone& AZone, double AEchelle) {
  const double bareme = FDonnees.Bareme > 0 ? FDonnees.Bareme : 20;
  const double ligne = ACanevas.HauteurLigne();
  const size_t nombre = FDonnees.Matieres.size();

  // Room for the labels at the axes' ends: each subject with the pupil's
  // average.
  std::vector<Chaine> libelles;
  double plusLong = 0;
  if (FOptions.LigneMatieresEnPied)
    for (const TMatiereGraphe& m : FDonnees.Matieres) {
      libelles.push_back(m.Libelle + u" (" + TexteMoyenne(m.MoyenneEleve) + u")");
      plusLong = std::max(plusLong, ACanevas.LargeurTexte(libelles.back()));
    }
  const double margeX = std::min(plusLong + ligne * 0.5, AZone.Largeur * 0.25);
  const double margeY = FOptions.LigneMatieresEnPied ? ligne * 1.5 : ligne * 0.5;
  const double rayon = std::max(1.0, std::min(AZone.Largeur / 2 - margeX, AZone.Hauteur / 2 - margeY));
  const double cx = AZone.X + AZone.Largeur / 2;
  const double cy = AZone.Y + AZone.Hauteur / 2;
  // The first axis points up, the others follow clockwise.
  const auto angle = [&](size_t AIndice) {
    return -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(AIndice) / static_cast<double>(nombre);
  };
  const auto point = [&](size_t AIndice, double AValeur, std::vector<double>& APoints) {
    const double r = rayon * Borner(AValeur, bareme) / bareme;
    APoints.push_back(cx + r * std::cos(angle(AIndice)));
    APoints.push_back(cy + r * std::sin(angle(AIndice)));
  };

  // The rings of the graduations and the axes.
  ACanevas.Trait(std::max(1.0, AEchelle));
  for (int g = 1; g <= kGraduations; ++g) {
    std::vector<double> anneau;
    for (size_t i = 0; i < nombre; ++i) point(i, bareme * g / kGraduations, anneau);
    ACanevas.Couleur(kGrille);
    if (nombre >= 3)
      ACanevas.Polygone(anneau, false);
    ACanevas.Couleur(kTexteSecondaire);
    Chaine texte = TexteMoyenne(bareme * g / kGraduations);
    if (texte.size() > 3 && texte.substr(texte.size() - 3) == u",00") texte.resize(texte.size() - 3);
    ACanevas.Texte(cx + ligne * 0.2, cy - rayon * g / kGraduations, texte);
  }
  ACanevas.Couleur(kTexteSecondaire);
  for (size_t i = 0; i < nombre; ++i) {
    std::vector<double> bout;
    point(i, bareme, bout);
    ACanevas.Ligne(cx, cy, bout[0], bout[1]);
  }

  // The class's polygon, dashed, then the pupil's, filled.
  if (FOptions.AvecMoyenneClasse) {
    std::vector<double> classe;
    for (size_t i = 0; i < nombre; ++i) point(i, FDonnees.Matieres[i].MoyenneClasse, classe);
    ACanevas.Couleur(kClasse);
    ACanevas.Trait(std::max(1.5, AEchelle * 1.5), true);
    ACanevas.Polygone(classe, false);
    ACanevas.Trait(std::max(1.0, AEchelle));
  }
  std::vector<double> eleve;
  for (size_t i = 0; i < nombre; ++i) point(i, FDonnees.Matieres[i].MoyenneEleve, eleve);
  ACanevas.Couleur(kEleve, 0.3);
  ACanevas.Polygone(eleve, true);
  ACanevas.Couleur(kEleve);
  ACanevas.Trait(std::max(2.0, AEchelle * 2));
  ACanevas.Polygone(eleve, false);
  ACanevas.Trait(std::max(1.0, AEchelle));
  for (size_t i = 0; i < nombre; ++i)
    if (AUneMoyenne(FDonnees.Matieres[i].MoyenneEleve)) ACanevas.Disque(eleve[2 * i], eleve[2 * i + 1], ligne * 0.25);

  // The subjects' labels beyond the axes' ends, on the side they point to.
  if (FOptions.LigneMatieresEnPied) {
    ACanevas.Couleur(kNoir);
    for (size_t i = 0; i < nombre; ++i) {
      const double dx = std::cos(angle(i));
      const double dy = std::sin(angle(i));
      const double x = cx + (rayon + ligne * 0.4) * dx;
      const double y = cy + (rayon + ligne * 0.4) * dy - ligne / 2 + dy * ligne / 2;
      const TAlignment alignement = dx > 0.2 ? taLeftJustify : (dx < -0.2 ? taRightJustify : taCenter);
      ACanevas.Texte(x, y, Tronquer(ACanevas, libelles[i], margeX + rayon * (1 - std::fabs(dx))), alignement);
    }
  }
}
