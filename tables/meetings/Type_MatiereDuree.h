#pragma once
// A working list that sums teaching durations per resource and subject and
// tells which subject a resource teaches most (a teacher's main subject).
// Plain object owned by its creator; the list owns its per-resource
// dictionaries. The enumeration orders (resources, subjects of a resource)
// are the hash dictionaries' own: fixed for a given sequence of additions,
// but not sorted. Not thread-safe.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "foundation/Duree.h"
#include "platform/TableauDynamique.h"

// Subject number -> summed duration.
using TDicMatiereDuree = std::unordered_map<uint32_t, TypeDuree>;
// Resource number -> its subjects; owns them.
using TDicRessourceMatiereDuree = std::unordered_map<uint32_t, std::unique_ptr<TDicMatiereDuree>>;

class TListeMatiereDureeParRessource {
 public:
  TListeMatiereDureeParRessource();
  ~TListeMatiereDureeParRessource();
  TListeMatiereDureeParRessource(const TListeMatiereDureeParRessource&) = delete;
  TListeMatiereDureeParRessource& operator=(const TListeMatiereDureeParRessource&) = delete;

  // Adds ADuree to the duration of subject Key2 for resource Key.
  void AjouterUneMatiereAUneRessource(uint32_t Key, uint32_t Key2, const TypeDuree& ADuree);
  void Vider();

  TCardinalDynArray NumerosRessource() const;
  // Empty for a resource never seen.
  TCardinalDynArray NumerosMatieresDeRessource(uint32_t ANumeroRessource) const;
  // The zero duration when the resource or the subject is absent.
  TypeDuree DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const;
  // The sum over the resource's subjects; zero for a resource never seen.
  TypeDuree DureePourLaRessource(uint32_t ANumeroRessource) const;
  // The subject with the strictly largest duration (tolerant comparison), the
  // first enumerated on a tie; 0 when no subject has a positive total.
  uint32_t MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const;

 private:
  const TDicMatiereDuree* MatieresDe(uint32_t ANumeroRessource) const;

  TDicRessourceMatiereDuree FListeRessources;
};
