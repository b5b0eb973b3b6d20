#pragma once
// The printable graphs of a pupil's results: the bar chart (one bar per
// subject, the class's beside it when asked) and the spider graph (one axis
// per subject from the centre, 0 at the centre and the scale at the end,
// the pupil's averages joined into a polygon, the class's as a dashed one).
// Both draw a title, the subjects' labels, a key and the general averages
// as their options say, within a rectangle of a canvas; texts grow with the
// canvas beyond the page's own size.
//
// A printable reads its figures once (Preparer) and draws them as often as
// asked. Main thread only (the reading works on the current base).
#include <memory>

#include "domain/I_RapportTrv.h"
#include "reports/DonneesGrapheEleve.h"

class TCanevasImage;

class TImprimableGraphe {
 public:
  virtual ~TImprimableGraphe() = default;

  // The printable of that kind: the bar chart for GGR_Histogramme, the
  // spider graph for any other.
  static std::unique_ptr<TImprimableGraphe> Creer(TypeGenreGrapheResultats AGenre);

  TOptionsGraphe& Options() { return FOptions; }
  // Reads the figures of the source from the current base.
  void Preparer(const TSourceImprimableEleveClasse& ASource);
  // Figures given as they are (the tests draw made-up results).
  void DefinirDonnees(const TDonneesGrapheEleve& ADonnees);
  bool Prepare() const { return FPrepare; }
  const TDonneesGrapheEleve& Donnees() const { return FDonnees; }

  // Draws within the rectangle; AEchelle multiplies the sizes of texts and
  // strokes.
  void Dessiner(TCanevasImage& ACanevas, double AX, double AY, double ALargeur, double AHauteur, double AEchelle);

  // "12,50": an average with two decimals and a decimal comma; "-" for none.
  static Chaine TexteMoyenne(double AMoyenne);

 protected:
  // The rectangle left to the graph itself once title, key and foot are
  // drawn.
  struct TZone {
    double X, Y, Largeur, Hauteur;
  };
  virtual void DessinerGraphe(TCanevasImage& ACanevas, const TZone& AZone, double AEchelle) = 0;
  double TaillePolice(double AEchelle) const;

  TOptionsGraphe FOptions;
  TDonneesGrapheEleve FDonnees;
  bool FPrepare = false;
};

class TImprimableGrapheHistogramme : public TImprimableGraphe {
 protected:
  void DessinerGraphe(TCanevasImage& ACanevas, const TZone& AZone, double AEchelle) override;
};

class TImprimableGrapheAraignee : public TImprimableGraphe {
 protected:
  void DessinerGraphe(TCanevasImage& ACanevas, const TZone& AZone, double AEchelle) override;
};
