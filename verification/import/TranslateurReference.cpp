#include "verification/import/TranslateurReference.h"

TAssociationReferences::TAssociationReferences(bool AAvecBijection) : FAvecBijection(AAvecBijection) {}

bool TAssociationReferences::Ajouter(uint32_t ARefSrc, uint32_t ARefDest) {
  if (FDictDirect.contains(ARefSrc))
    return false;
  if (FAvecBijection && FDictReverse.contains(ARefDest))
    return false;
  FDictDirect.emplace(ARefSrc, ARefDest);
  if (FAvecBijection)
    FDictReverse.emplace(ARefDest, ARefSrc);
  return true;
}

bool TAssociationReferences::Trouver(uint32_t ARefSrc, uint32_t& ARefDest) const {
  const auto trouve = FDictDirect.find(ARefSrc);
  if (trouve == FDictDirect.end())
    return false;
  ARefDest = trouve->second;
  return true;
}

TTranslateurReference::TTranslateurReference(bool AAvecBijection) : FAvecBijection(AAvecBijection) {}

bool TTranslateurReference::AjouterReference(TClass ATable, uint32_t ARefSrc, uint32_t ARefDest) {
  std::unique_ptr<TAssociationReferences>& association = FDict[ATable];
  if (!association)
    association = std::make_unique<TAssociationReferences>(FAvecBijection);
  return association->Ajouter(ARefSrc, ARefDest);
}

bool TTranslateurReference::GetReference(TClass ATable, uint32_t ARefSrc, uint32_t& ARefDest) const {
  ARefDest = 0;
  const auto association = FDict.find(ATable);
  return association != FDict.end() && association->second->Trouver(ARefSrc, ARefDest);
}

void TTranslateurReference::Clear() { FDict.clear(); }
