#include "services/interfaces/DescriptionService.h"

#include <unordered_map>
#include <vector>

#include "platform/Format.h"
#include "platform/Guid.h"
#include "platform/RessourcesPlateforme.h"
#include "services/interfaces/TypesServices.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TStubService, TObjetInterfacable, nullptr)

TStubService::TStubService(IAppelService* AAppel, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false), FAppel(AAppel) {}

namespace {

std::vector<const TDescriptionService*>& DescriptionsServices() {
  static std::vector<const TDescriptionService*> descriptions;
  return descriptions;
}

// The same descriptions by GUID: every base made declares all of them again
// (some eight hundred), and a search along the list for each made that
// quadratic.
std::unordered_map<TGUID, const TDescriptionService*, HashGUID>& DescriptionsParGuid() {
  static std::unordered_map<TGUID, const TDescriptionService*, HashGUID> descriptions;
  return descriptions;
}

}  // namespace

void DeclarerDescriptionService(const TDescriptionService& ADescription) {
  if (const TDescriptionService* deja = ChercherDescriptionService(ADescription.Guid)) {
    if (deja != &ADescription) throw EListError(LoadResString(rsDoublonsNonAutorises));
    return;
  }
  DescriptionsServices().push_back(&ADescription);
  DescriptionsParGuid().emplace(ADescription.Guid, &ADescription);
}

const TDescriptionService* ChercherDescriptionService(const TGUID& AGuid) {
  const auto trouvee = DescriptionsParGuid().find(AGuid);
  return trouvee != DescriptionsParGuid().end() ? trouvee->second : nullptr;
}

int32_t NombreDescriptionsServices() { return static_cast<int32_t>(DescriptionsServices().size()); }

const TDescriptionService& DescriptionServiceNumero(int32_t AIndice) {
  return *DescriptionsServices().at(static_cast<size_t>(AIndice));
}

namespace {

const TResourceString rsServicesIndiceMethodeInvalide{"services.IndiceMethodeInvalide",
                                                      u"L'indice de méthode %d est invalide"};

}  // namespace

void LeverIndiceMethodeService(int32_t ASlot) {
  throw Exception(Format(LoadResString(rsServicesIndiceMethodeInvalide), {ASlot + 3}));
}
