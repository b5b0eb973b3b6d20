#pragma once
// The general coefficients (the weight of a subject in the general average
// for a class, a coefficient set or a simulation, and a period), as the
// general averages look them up. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;
struct TypeCoefficientGeneral;

// The service interface of the general coefficients, reached through the
// base's list of service proxies; its implementation belongs to the service
// implementations. The operations the program does not call raise the
// abstract-operation error unless an implementation gives them.
class IServiceCoefficientGeneral : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"Creer", u"Modifier", u"ModifierValeurCoefficient", u"Supprimer"};
  virtual void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
                     uint32_t ANumeroClasse, uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation,
                     uint32_t& ANumeroCree);
  virtual void Modifier(uint32_t ANumeroCoefficientGeneral, TypeCoefficientGeneral& ACoefficientGeneral);
  virtual void ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient);
  virtual void Supprimer(uint32_t ANumeroCoefficientGeneral);

 protected:
  ~IServiceCoefficientGeneral() = default;
};

namespace ServiceTrv_CoefficientGeneral {

// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or there is no list).
void ServiceCoefficientGeneral(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoefficientGeneral>& AService);

// Whether a general coefficient applies to the current service; when it
// does, its row is current in the coefficients' cursor (the caller reads its
// Coefficient). ANumeroJeuCoefficient 0: no set.
bool CoefficientGeneralExiste(uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode);
// The row that applies to the service; 0 when none. A group service without
// class has one only without a coefficient set and when its class parts all
// resolve to the same row.
uint32_t NumeroCoefficientGeneralDuService(uint32_t ANumeroService, uint32_t ANumeroSimulation,
                                           uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode);

}  // namespace ServiceTrv_CoefficientGeneral

// The links between school exams and meta-subjects (a paper of the exam).
class TRelationExamenScolaireMetaMatiere {
 public:
  TRelationExamenScolaireMetaMatiere() = delete;

  // The link of that exact pair in the current base; 0 when none.
  static uint32_t GetNumero(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire);
};
