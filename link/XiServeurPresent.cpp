#include "link/XiServeurPresent.h"

#include <algorithm>
#include <cstring>

TypeServeurIP::TypeServeurIP() {
  BuffersCommunication[0] = new TBufferDynamique(512);
  BuffersCommunication[1] = new TBufferDynamique(512);
}

TypeServeurIP::~TypeServeurIP() {
  TimerInactivite.reset();
  BuffersCommunication[0]->ReleaseRef();
  BuffersCommunication[1]->ReleaseRef();
}

TypeServeurIP* TXiServeurPresent::TrouverParAdresse(const TSockAddrIn& AAdresse) const {
  for (const auto& [ident, serveur] : FParIdent)
    if (std::memcmp(&serveur->Adresse, &AAdresse, sizeof(TSockAddrIn)) == 0) return serveur.get();
  return nullptr;
}

TypeServeurIP* TXiServeurPresent::TrouverParIdent(int32_t AIdentConnexion) const {
  const auto trouve = FParIdent.find(AIdentConnexion);
  return trouve == FParIdent.end() ? nullptr : trouve->second.get();
}

bool TXiServeurPresent::Ajouter(std::unique_ptr<TypeServeurIP> AServeur) {
  if (TrouverParAdresse(AServeur->Adresse) != nullptr || TrouverParIdent(AServeur->IdentConnexion) != nullptr)
    return false;
  const int32_t ident = AServeur->IdentConnexion;
  FParIdent.emplace(ident, std::move(AServeur));
  return true;
}

void TXiServeurPresent::Supprimer(int32_t AIdentConnexion) {
  const auto trouve = FParIdent.find(AIdentConnexion);
  if (trouve == FParIdent.end()) return;
  // Taken out first: freeing the row may run code that looks the table up.
  std::unique_ptr<TypeServeurIP> serveur = std::move(trouve->second);
  FParIdent.erase(trouve);
}

std::vector<int32_t> TXiServeurPresent::IdentsParAdresse() const {
  std::vector<const TypeServeurIP*> serveurs;
  for (const auto& [ident, serveur] : FParIdent) serveurs.push_back(serveur.get());
  std::sort(serveurs.begin(), serveurs.end(), [](const TypeServeurIP* A, const TypeServeurIP* B) {
    return std::memcmp(&A->Adresse, &B->Adresse, sizeof(TSockAddrIn)) < 0;
  });
  std::vector<int32_t> idents;
  for (const TypeServeurIP* serveur : serveurs) idents.push_back(serveur->IdentConnexion);
  return idents;
}

std::vector<const TypeServeurIP*> TXiServeurPresent::OrdreAffichage() const {
  std::vector<const TypeServeurIP*> serveurs;
  for (const auto& [ident, serveur] : FParIdent) serveurs.push_back(serveur.get());
  // Stable: rows that compare equal keep the order of their identifiers.
  std::stable_sort(serveurs.begin(), serveurs.end(), [](const TypeServeurIP* A, const TypeServeurIP* B) {
    if (A->Visible != B->Visible) return A->Visible;
    return ChaineCourte::ComparerChaineCourteAnsi(&A->Fichier, &B->Fichier, 50) < 0;
  });
  return serveurs;
}
