#include "services/timetable/UtilitaireTrv_AnneeScolaire.h"

#include <algorithm>
#include <cstdlib>

TypeDomaine TUtilitaireAnneeScolaire::Plage(int32_t ADebut, int32_t AFin) {
  TypeDomaine domaine;
  const int32_t debut = std::max(ADebut, 1);
  const int32_t fin = std::min(AFin, 52);
  if (debut <= fin) domaine.InclurePlage(static_cast<uint8_t>(debut), static_cast<uint8_t>(fin));
  return domaine;
}

TUtilitaireAnneeScolaire::TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines,
                                                   int32_t ADecalage, int32_t ANouvelleDerniereSemaine)
    : FDecaler(APourDecalage),
      FAncienNbSemaines(AAncienNbSemaines),
      FNouvellePremiereSemaine(ADecalage + 1),
      FNouvelleDerniereSemaine(ANouvelleDerniereSemaine),
      FDecalage(ADecalage) {}

bool TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                                        bool AAnneeCompleteSiAnneeScolaire) const {
  if (!FDecaler) return true;
  // A set that stands for every week keeps that meaning in any year.
  if (ADomaine == DomaineComplet) return true;
  // The weeks of the new year, in new numbering.
  const int32_t n = std::min(FNouvelleDerniereSemaine - FDecalage, 52);
  if (ADomaine == Plage(1, FAncienNbSemaines)) {
    ADomaine = AAnneeCompleteSiAnneeScolaire ? DomaineComplet : Plage(1, n);
    return true;
  }
  const auto p = static_cast<int32_t>(ADomaine.PremiereSemaine());
  const auto d = static_cast<int32_t>(ADomaine.DerniereSemaine());
  if (d < FNouvellePremiereSemaine || p > FNouvelleDerniereSemaine) {
    ADomaine = DomaineVide;
    return false;
  }
  TypeDomaine resultat;
  if (ACompleterDomaine) {
    // The weeks the new year adds before the old first week.
    if (FDecalage < 0 && p == 1) resultat = resultat + Plage(1, std::min(std::abs(FDecalage), 52));
    // The weeks it adds after the old last week, from that week on.
    if (FNouvelleDerniereSemaine > FAncienNbSemaines && d == FAncienNbSemaines) {
      const int32_t l = FAncienNbSemaines - FDecalage;
      if (l > 0 && l <= 52) resultat = resultat + Plage(l, n);
    }
  }
  // Week 0 is no school week: an empty set (first week 0) shifts nothing.
  for (int32_t semaine = std::max(p, 1); semaine <= d; ++semaine) {
    if (!ADomaine.Contient(static_cast<uint32_t>(semaine))) continue;
    const int32_t nouvelle = semaine - FDecalage;
    if (nouvelle > 0 && nouvelle <= FNouvelleDerniereSemaine - FDecalage && nouvelle <= 52)
      resultat.Inclure(static_cast<uint8_t>(nouvelle));
  }
  ADomaine = AAnneeCompleteSiAnneeScolaire && resultat == Plage(1, n) ? DomaineComplet : resultat;
  return true;
}
