#include "platform/HeureLocaleSysteme.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>
#include <string>

namespace {

// Where TZ was found in the environment, so that asking again costs two
// comparisons: setenv and unsetenv put a new entry in its place, or move
// the entries, or give the environment a new array or a new last entry.
struct TSuiviFuseau {
  bool Vu = false;
  char** Environnement = nullptr;
  char** Place = nullptr;
  const char* Entree = nullptr;
  size_t Nombre = 0;
  const char* Derniere = nullptr;
  bool AvecFuseau = false;
  std::string Fuseau;
  uint64_t Generation = 0;

  bool Inchange() const {
    if (!Vu || environ != Environnement || environ == nullptr) return false;
    if (environ[Nombre] != nullptr || (Nombre > 0 && environ[Nombre - 1] != Derniere)) return false;
    return Place == nullptr || *Place == Entree;
  }
};

thread_local TSuiviFuseau tSuiviFuseau;

struct TCacheHeuresLocales {
  static constexpr size_t cNombre = 4;
  struct TEntree {
    int64_t Secondes = INT64_MIN;
    std::tm Local{};
  };
  std::array<TEntree, cNombre> Entrees;
  size_t Prochaine = 0;
  uint64_t Generation = UINT64_MAX;
};

thread_local TCacheHeuresLocales tCacheHeuresLocales;

}  // namespace

uint64_t GenerationFuseauHoraire() {
  TSuiviFuseau& suivi = tSuiviFuseau;
  if (suivi.Inchange()) return suivi.Generation;
  char** place = nullptr;
  size_t nombre = 0;
  if (environ != nullptr) {
    for (; environ[nombre] != nullptr; ++nombre)
      if (place == nullptr && std::strncmp(environ[nombre], "TZ=", 3) == 0) place = &environ[nombre];
  }
  const char* fuseau = place != nullptr ? *place + 3 : nullptr;
  const bool avec = fuseau != nullptr;
  if (!suivi.Vu || avec != suivi.AvecFuseau || (avec && suivi.Fuseau != fuseau)) {
    suivi.AvecFuseau = avec;
    suivi.Fuseau = avec ? fuseau : "";
    ++suivi.Generation;
  }
  suivi.Vu = true;
  suivi.Environnement = environ;
  suivi.Place = place;
  suivi.Entree = place != nullptr ? *place : nullptr;
  suivi.Nombre = nombre;
  suivi.Derniere = nombre > 0 ? environ[nombre - 1] : nullptr;
  return suivi.Generation;
}

bool HeureLocaleSysteme(int64_t ASecondes, std::tm& ALocal) {
  TCacheHeuresLocales& cache = tCacheHeuresLocales;
  const uint64_t generation = GenerationFuseauHoraire();
  if (cache.Generation != generation) {
    for (TCacheHeuresLocales::TEntree& entree : cache.Entrees) entree.Secondes = INT64_MIN;
    cache.Generation = generation;
  }
  for (const TCacheHeuresLocales::TEntree& entree : cache.Entrees) {
    if (entree.Secondes == ASecondes) {
      ALocal = entree.Local;
      return true;
    }
  }
  const std::time_t instant = static_cast<std::time_t>(ASecondes);
  std::tm local{};
  if (::localtime_r(&instant, &local) == nullptr) return false;
  TCacheHeuresLocales::TEntree& entree = cache.Entrees[cache.Prochaine];
  cache.Prochaine = (cache.Prochaine + 1) % TCacheHeuresLocales::cNombre;
  entree.Secondes = ASecondes;
  entree.Local = local;
  ALocal = local;
  return true;
}
