#pragma once
// The service interface of the absence-recording slots, as the default
// slots of a new base are created through it.
// The service itself lives in the domain layer; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/teaching/TableTrv_SequenceAbsence.h"

class TListeProxiesServicesInvocables;

class IServiceSequenceAbsence : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{777D381F-2830-486A-9F86-B35087449C29}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"Supprimer", u"SupprimerTableau",
                                                    u"SupprimerToutes"};
  virtual void CreerSurModele(TypeSequenceAbsence& ASequenceAbsence, uint32_t& ANumeroCree) = 0;
  virtual void Creer(const Chaine& ACodeSeq, const Chaine& AChaineHeureD, const Chaine& AChaineHeureF,
                     TypeGenreSequence AGenre, uint32_t& ANumeroCree) = 0;
  virtual void Supprimer(uint32_t ANumeroSequenceAbsence) = 0;
  // An implementation that does not offer the operations below raises the
  // abstract-operation error, which the callers take as a refusal.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauSequencesAbsence,
                                           TypeOptionOperationTableau AOption);
  virtual IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption);

 protected:
  ~IServiceSequenceAbsence() = default;
};

namespace ServiceTrv_SequenceAbsence {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error when the
// registered object does not offer the interface.
void ServiceSequenceAbsence(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSequenceAbsence>& AService);
}  // namespace ServiceTrv_SequenceAbsence
