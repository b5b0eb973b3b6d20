#pragma once
// The figures of a pupil's results graph, read from the current base: the
// pupil's average in each subject service of his over the source's period
// (or dates), his class's average in the same service when asked, the two
// general averages when asked, and the texts around them. Averages are on
// 20, as the report cards compute them (the domain's averages under the
// source's marking choice); a subject without an average has none (NaN).
// Main thread only: the reading sets the domain's program-wide marking
// selection and gives it back, and moves no cursor for good.
#include <cstdint>
#include <vector>

#include "domain/I_RapportTrv.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"

struct TMatiereGraphe {
  Chaine Libelle;
  TColor Couleur = 0;
  double MoyenneEleve = 0;   // NaN: none
  double MoyenneClasse = 0;  // NaN: none or not asked
  // The report cards' order of the service.
  uint32_t OrdreRegroupement = 0;
  uint32_t OrdreDansRegroupement = 0;
  uint32_t NumeroService = 0;
};

struct TDonneesGrapheEleve {
  // "Prénom NOM" of the pupil; the period's label, or "Année".
  Chaine NomEleve;
  Chaine LibellePeriode;
  std::vector<TMatiereGraphe> Matieres;
  double MoyenneGeneraleEleve = 0;   // NaN: none or not asked
  double MoyenneGeneraleClasse = 0;  // NaN: none or not asked
  // The scale of every average.
  double Bareme = 20;
};

// Raises Exception "Aucune base courante" without a current base and
// EExceptionArticleInexistant for a pupil that does not exist.
TDonneesGrapheEleve LireDonneesGrapheEleve(const TSourceImprimableEleveClasse& ASource,
                                           const TOptionsGraphe& AOptions);

// The subjects in the order the options ask: by label (without regard to
// case and accents), or as the report cards place them; ties by service.
void OrdonnerMatieres(std::vector<TMatiereGraphe>& AMatieres, TypeOrdreMatieresGraphe AOrdre);
