#pragma once
// Correspondences of the table comparators: per table class, source article
// number to destination article number. The first correspondence of a source
// number holds; with bijection a destination already taken by another source
// is refused too, so that two source articles never match one destination.
// Owns its per-table associations. One thread.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Classe.h"

class TAssociationReferences {
 public:
  explicit TAssociationReferences(bool AAvecBijection);
  // False, nothing stored, when ARefSrc is already recorded or (with
  // bijection) ARefDest belongs to another source.
  bool Ajouter(uint32_t ARefSrc, uint32_t ARefDest);
  bool Trouver(uint32_t ARefSrc, uint32_t& ARefDest) const;

 private:
  std::unordered_map<uint32_t, uint32_t> FDictDirect;
  std::unordered_map<uint32_t, uint32_t> FDictReverse;
  bool FAvecBijection;
};

class TTranslateurReference {
 public:
  explicit TTranslateurReference(bool AAvecBijection);

  bool AjouterReference(TClass ATable, uint32_t ARefSrc, uint32_t ARefDest);
  // ARefDest is 0 unless a correspondence is found.
  bool GetReference(TClass ATable, uint32_t ARefSrc, uint32_t& ARefDest) const;
  void Clear();

 private:
  std::unordered_map<TClass, std::unique_ptr<TAssociationReferences>> FDict;
  bool FAvecBijection;
};
