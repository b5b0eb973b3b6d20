#pragma once
// The service interface of the grading periods, as the storage layer reaches
// it through the base's list of service proxies: the default-row manager of
// the table creates the predefined and working periods and renames a user's
// period whose label a predefined one needs. The service itself lives in the
// domain layer, which completes this interface. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/teaching/TableTrv_PeriodeNotation.h"

class TListeProxiesServicesInvocables;

class IServicePeriodeNotation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}"_guid;
  // A new period of that label, abbreviation, place in the year and
  // modifiability.
  virtual void Creer(const Chaine& ALibelle, const Chaine& AAbreviation, TypeGenreNotation AGenreNotation,
                     TypeNotationTrimestrielle ANotationTrimestrielle,
                     TypeNotationSemestrielle ANotationSemestrielle, Boolean AModifiable, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumero, const Chaine& ALibelle) = 0;

 protected:
  ~IServicePeriodeNotation() = default;
};

namespace ServiceTrv_PeriodeNotation {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServicePeriodeNotation(TListeProxiesServicesInvocables* AListe, IPtr<IServicePeriodeNotation>& AService);
}  // namespace ServiceTrv_PeriodeNotation
