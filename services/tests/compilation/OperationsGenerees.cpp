// A service class with generated operations, as the services write it, and
// the two faults its build must refuse, one per compile definition:
// DECLAREE_A_LA_MAIN, a generated operation declared by hand too;
// SANS_DECLARATIONS, generated bodies whose class lacks their declarations.
// Compiled, syntax only, by the services' tests (CMakeLists.txt); never
// linked.
#include "services/framework/Archetypes.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RegimeSortie.h"
#include "tables/people/TableTrv_RegimeSortie.h"

class TServiceRegimeSortie final : public TServiceLocal, public IServiceRegimeSortie {
 public:
  void EnregistrerProxies() override;
  void Supprimer(uint32_t ANumeroRegimeSortie) override;
#ifndef SANS_DECLARATIONS
  MK_OPERATIONS_GENEREES(TServiceRegimeSortie);
#endif
#ifdef DECLAREE_A_LA_MAIN
  void ModifierCode(uint32_t ANumeroRegimeSortie, const Chaine& ACode) override;
#endif

 private:
  TXiRegimeSortie& Xi() const;
};

#include "services/interfaces/ServiceTrv_RegimeSortie_Operations.inc"
