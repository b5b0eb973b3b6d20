#pragma once
// The service interface of the pupil-guardian relations, as the storage
// layer creates relations through it while it reads old grades bases. The
// service itself lives in the domain layer; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_RelationEleveResponsable.h"

class TListeProxiesServicesInvocables;

class IServiceRelationEleveResponsable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{818193B3-50F0-4141-971D-FFF3E24E146F}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {
      u"CreerSurModele",
      u"Creer",
      u"ModifierSurModele",
      u"ModifierDestinataireBulletin",
      u"ModifierDestinataireBulletinTableau",
      u"ModifierDestinataireInfosEleve",
      u"ModifierDestinataireInfosEleveTableau",
      u"ModifierDestinataireInfosProfesseur",
      u"ModifierDestinataireInfosProfesseurTableau",
      u"ModifierDestinataireInfosRencontre",
      u"ModifierDestinataireInfosRencontreTableau",
      u"ModifierLienParente",
      u"ModifierLienParenteTableau",
      u"ModifierResponsableLegal",
      u"ModifierResponsableLegalTableau",
      u"ModifierAccesEspaceParents",
      u"ModifierAccesEspaceParentsTableau",
      u"ReinitialiserDestinatairesBulletinRencontresEtInfosEleve",
      u"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves",
      u"ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables",
      u"ReinitialiserAccesEspaceParents",
      u"Supprimer",
      u"SupprimerTableau",
      u"CreerAvecInfosComplet",
      u"ModifierResponsable",
      u"PermuterResponsablesLegaux",
      u"PermuterResponsablesLegauxDesEleves"};

  // A relation made of every field of the model.
  virtual void CreerSurModele(TypeRelationEleveResponsable& ARelation, uint32_t& ANumeroCree) = 0;
  // Called only by the readers of old bases: an implementation that does
  // not offer it raises the abstract-operation error, which they treat as a
  // refusal.
  // A relation between the pupil and the guardian with these flags.
  virtual void CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente,
                                     bool ADestinataireBulletin, bool ADestinataireInfosEleve,
                                     bool ADestinataireInfosProfesseur, bool ADestinataireInfosRencontre,
                                     uint32_t AResponsableLegal, uint32_t& ANumeroCree);

 protected:
  ~IServiceRelationEleveResponsable() = default;
};

namespace ServiceTrv_RelationEleveResponsable {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationEleveResponsable(TListeProxiesServicesInvocables* AListe,
                                     IPtr<IServiceRelationEleveResponsable>& AService);
}  // namespace ServiceTrv_RelationEleveResponsable
