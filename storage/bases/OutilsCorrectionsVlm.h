#pragma once
// What the corrections a product base runs after its load share: each goes
// through the base's services (a base without the service is left as it
// is), skips a row the service refuses and goes on, and shows what it
// changed when the application runs in debug mode. Main thread only.
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Ressources.h"

class TXi;

namespace OutilsCorrectionsVlm {

// The service registered in the base's list under I's GUID; nil when none
// is or it lacks the interface.
template <class I>
IPtr<I> ServiceDeBase(TBaseXi* ABaseXi) {
  try {
    return ServicesInvocables::Service<I>(ABaseXi->Services());
  } catch (const std::exception&) {
    return IPtr<I>();
  }
}

// The same into AService; false when there is none.
template <class I>
bool ServiceDeBase(TBaseXi* ABaseXi, IPtr<I>& AService) {
  AService = ServiceDeBase<I>(ABaseXi);
  return AService != nullptr;
}

// Runs one service call; false when it raised (the caller skips the row).
template <class F>
bool Essayer(F&& AAppel) {
  try {
    AAppel();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The numbers of the table's articles, taken before a walk whose service
// calls may change the table; empty without a table.
std::vector<uint32_t> NumerosArticles(const TXi* ATable);

// Shows the text when the application's debug option is on.
void AfficherDebug(const Chaine& ATexte);
// Shows the text followed by the count, when something changed.
void AfficherCompteDebug(const TResourceString& ATexte, uint32_t ACompte);

// AVersion below the version made of ASeuil (a missing number counts lower).
bool VersionInferieureA(const TypeVersion& AVersion, std::initializer_list<uint8_t> ASeuil);

}  // namespace OutilsCorrectionsVlm
