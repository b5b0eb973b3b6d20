#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesEnseignement.h"

namespace {

using K = TypeIncompatibiliteMatiereClasse;
constexpr int kNbIncompatibilites = static_cast<int>(K::Rien) + 1;

constexpr TypeIncompatibilitesMatiereClasse kRemplaces[kNbIncompatibilites] = {
    /* MemeDemiJournee */ {K::MemeJournee, K::DeuxJours, K::SuccessionInterdite, K::MaxHDemiJournee, K::Rien},
    /* MemeJournee */
    {K::MemeDemiJournee, K::DeuxJours, K::SuccessionInterdite, K::MaxHDemiJournee, K::MaxHJournee, K::Rien},
    /* DeuxJours */
    {K::MemeDemiJournee, K::MemeJournee, K::SuccessionInterdite, K::MaxHDemiJournee, K::MaxHJournee,
     K::SuccessionImposee, K::Rien},
    /* SuccessionInterdite */ {K::MemeDemiJournee, K::MemeJournee, K::DeuxJours, K::Rien},
    /* MaxHDemiJournee */ {K::MemeDemiJournee, K::MemeJournee, K::DeuxJours, K::Rien},
    /* MaxHJournee */ {K::MemeJournee, K::DeuxJours, K::Rien},
    /* OrdreHebdo */ {K::SuccessionImposee},
    /* SuccessionImposee */ {K::DeuxJours, K::OrdreHebdo},
    /* Rien */ {}};

const TResourceString* const kLibellesLongs[] = {&rsSucessionAucune, &rsSucessionDemiJourneeLong,
                                                 &rsSucessionJplus1Long};
const TResourceString* const kLibellesCourts[] = {nullptr, &rsSucessionDemiJourneeCourt, &rsSucessionJplus1Court};

bool EstGenreSuccession(TypeGenreSuccessionImposee AGenre) { return AGenre <= gsiJplus1; }

}  // namespace

bool IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse A, TypeIncompatibiliteMatiereClasse B) {
  const int nouvelle = static_cast<int>(A);
  if (nouvelle < 0 || nouvelle >= kNbIncompatibilites || A == B) return false;
  return kRemplaces[nouvelle].Contient(B);
}

Chaine LibellesCourtsSuccessionImposee(TypeGenreSuccessionImposee AGenre) {
  if (!EstGenreSuccession(AGenre) || kLibellesCourts[AGenre] == nullptr) return Chaine();
  return LoadResString(*kLibellesCourts[AGenre]);
}

Chaine LibellesLongsSuccessionImposee(TypeGenreSuccessionImposee AGenre) {
  if (!EstGenreSuccession(AGenre)) return Chaine();
  return LoadResString(*kLibellesLongs[AGenre]);
}
