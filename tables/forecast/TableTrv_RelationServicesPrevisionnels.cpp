#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_DEFINIR_CLASSE(TXiRelationServicesPrevisionnels_Base, TXiClientServeur<TypeRelationServicesPrevisionnels>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels_Base, nullptr)

TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* AServices)
    : FServices(AServices) {
  FIndexPereFils = DeclarerIndex(false, {u"NumeroServicePere", u"NumeroServiceFils"});
  FIndexFils = DeclarerIndex(true, {u"NumeroServiceFils"});
}

void TXiRelationServicesPrevisionnels_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationServicesPrevisionnels>::DeclarerReferences();
  DeclarerReference(u"NumeroServiceFils", FServices, false);
  DeclarerReference(u"NumeroServicePere", FServices, false);
}

namespace {

// A parent that is not a grouping: the only services whose children the
// forecast adds up.
const TypeServicePrevisionnel* PereNonRegroupement(TXiServicePrevisionnel& AServices, uint32_t ANumero) {
  const TypeServicePrevisionnel* service = RecordSiExiste(AServices, ANumero);
  return service != nullptr && service->EstPere && !service->EstRegroupement ? service : nullptr;
}

TypeDuree DureeDuGenre(const TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenreDuree) {
  switch (AGenreDuree) {
    case gdpClasse:
      return AService.DureeClasse;
    case gdpDedoublee:
      return AService.DureeDedoublee;
    case gdpReduite:
      return AService.DureeReduite;
  }
  return TypeDuree{};
}

}  // namespace

uint32_t TXiRelationServicesPrevisionnels_Base::NumeroRelationDeServiceFils(uint32_t ANumeroService) {
  return NumeroDeCle(FIndexFils, {ANumeroService});
}

uint32_t TXiRelationServicesPrevisionnels_Base::NumeroServicePere(uint32_t ANumeroService) {
  const uint32_t lien = NumeroRelationDeServiceFils(ANumeroService);
  return lien != 0 ? RecordDe(*this, lien).NumeroServicePere : 0;
}

// The links are expected to form a forest; should they loop, a service
// already in the answer is not followed again, so the walk ends.
void TXiRelationServicesPrevisionnels_Base::NumerosServicesFils(uint32_t ANumeroService, bool ADescendants,
                                                                TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Vider();
  std::vector<uint32_t> aParcourir{ANumeroService};
  while (!aParcourir.empty()) {
    const uint32_t pere = aParcourir.back();
    aParcourir.pop_back();
    const TypeListeCardinal liens = ListeNumerosDeCle(FIndexPereFils, {pere});
    for (int32_t i = 0; i < liens.Count(); ++i) {
      const uint32_t fils = RecordDe(*this, liens.Element(i)).NumeroServiceFils;
      if (AEnsemble.Ajouter(fils) && ADescendants) aParcourir.push_back(fils);
    }
  }
}

void TXiRelationServicesPrevisionnels_Base::DureeDesFils(uint32_t ANumeroService, TypeGenreDureePrev AGenreDuree,
                                                         TypeDuree& ADuree) {
  ADuree = TypeDuree{};
  if (PereNonRegroupement(*FServices, ANumeroService) == nullptr) return;
  TypeEnsembleCardinal fils;
  NumerosServicesFils(ANumeroService, false, fils);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const TypeServicePrevisionnel* service = RecordSiExiste(*FServices, fils.Element(i));
    if (service != nullptr && !service->EstPere) ADuree = ADuree + DureeDuGenre(*service, AGenreDuree);
  }
}

bool TXiRelationServicesPrevisionnels_Base::PremierFilsAvecDuree(uint32_t ANumeroService,
                                                                 TypeGenreDureePrev AGenreDuree,
                                                                 uint32_t& ANumeroFils) {
  ANumeroFils = 0;
  if (PereNonRegroupement(*FServices, ANumeroService) == nullptr) return false;
  TypeEnsembleCardinal fils;
  NumerosServicesFils(ANumeroService, false, fils);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const TypeServicePrevisionnel* service = RecordSiExiste(*FServices, fils.Element(i));
    if (service != nullptr && !service->CreationManuelle &&
        TypeDuree::EstSuperieureAReel(DureeDuGenre(*service, AGenreDuree), 0)) {
      ANumeroFils = fils.Element(i);
      return true;
    }
  }
  return false;
}

bool TXiRelationServicesPrevisionnels_Base::EstPereSansFilsManuel(uint32_t ANumeroService) {
  if (PereNonRegroupement(*FServices, ANumeroService) == nullptr) return false;
  const TypeListeCardinal liens = ListeNumerosDeCle(FIndexPereFils, {ANumeroService});
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const TypeServicePrevisionnel* fils =
        RecordSiExiste(*FServices, RecordDe(*this, liens.Element(i)).NumeroServiceFils);
    if (fils != nullptr && fils->CreationManuelle) return false;
  }
  return true;
}

TXiRelationServicesPrevisionnels::TXiRelationServicesPrevisionnels(TXiServicePrevisionnel* AServices)
    : TXiRelationServicesPrevisionnels_Base(AServices) {}
