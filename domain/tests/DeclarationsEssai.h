#pragma once
// The check shared by the tests of service-interface declarations: each
// interface as its declaration gives it (GUID, operations in slot order,
// getter) against the expected text, and each getter run on a list that
// does not hold its service.

#include <cstddef>
#include <iterator>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Guid.h"
#include "services/interfaces/DescriptionService.h"

namespace DeclarationsEssai {

struct TDeclaration {
  const char* Nom;
  TGUID IID;
  std::vector<const char16_t*> Operations;
  void (*Getter)(TListeProxiesServicesInvocables*);
};

template <class I, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)>
TDeclaration Declaration(const char* ANom) {
  return {ANom, I::IID, std::vector<const char16_t*>(std::begin(I::cOperations), std::end(I::cOperations)),
          [](TListeProxiesServicesInvocables* AListe) {
            IPtr<I> service;
            AGetter(AListe, service);
          }};
}

// The same for an interface generated from its declaration file: the
// operations are those of its description.
template <class I, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)>
TDeclaration DeclarationDecrite(const char* ANom, const TDescriptionService& ADescription) {
  TDeclaration declaration{ANom, I::IID, {}, [](TListeProxiesServicesInvocables* AListe) {
                             IPtr<I> service;
                             AGetter(AListe, service);
                           }};
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
    declaration.Operations.push_back(ADescription.Methodes[i].Nom);
  return declaration;
}

// The expected GUID and operations joined by ", ", repeats and spellings kept.
struct TAttendu {
  const char* Nom;
  const char* GUID;
  const char* Operations;
};

// Same names in the same order, each GUID and operation list as expected.
void VerifierDeclarations(const std::vector<TDeclaration>& ADeclarations, const TAttendu* AAttendus,
                          size_t ANombreAttendus);

// Each getter raises "Service non recensé" with its GUID on an empty list,
// and raises on a base without a list.
void VerifierGettersSansService(const std::vector<TDeclaration>& ADeclarations);

}  // namespace DeclarationsEssai
