#pragma once
// The two service interfaces of the pupils' memberships of classes and
// groups, reached through the base's list of service proxies: the storage
// layer creates memberships through the first while it reads old grades
// bases that kept them in tables of their own; the corrections after a
// read and the domain layer change and delete them through the second.
// Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/Type_GenreRessource.h"

class TListeProxiesServicesInvocables;

class IServiceRelationRessourceEleveTrv : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D1D965D1-E7B9-4405-84F3-6D26F98D85A3}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerAvecDates", u"Modifier", u"Detruire"};

  // A membership of the pupil in the resource of that genre over the dates;
  // its number.
  virtual void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                              TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) = 0;

 protected:
  ~IServiceRelationRessourceEleveTrv() = default;
};

// The product's service interface of the pupils' memberships.
class IServiceRelationRessourceEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"AffecterEleveALaClasse",
                                                    u"AffecterClasseTableauEleves",
                                                    u"AjouterEleveAuGroupe",
                                                    u"AjouterEleveAuTableauGroupes",
                                                    u"SupprimerEleveDuGroupe",
                                                    u"ModifierDateDebutTableau",
                                                    u"ModifierDateFinTableau",
                                                    u"SupprimerRelationGroupeEleve",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  // Set the start or the end date of every listed membership, or delete
  // them; the refusals in the result (AOption says whether the others still
  // go). ModifierDateFinTableau is required of every implementation; one
  // that does not offer the others raises the abstract-operation error,
  // which the callers take as a refusal.
  virtual IPtr<IResultat> ModifierDateDebutTableau(TOpenArray<uint32_t> ATableauRelationRessourceEleve,
                                                   TDateTime ADateDebut, TypeOptionOperationTableau AOption);
  virtual IPtr<IResultat> ModifierDateFinTableau(TOpenArray<uint32_t> ATableauRelationRessourceEleve,
                                                 TDateTime ADateFin, TypeOptionOperationTableau AOption) = 0;
  // AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue: what else
  // the deletion of a membership takes with it.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsRessourceEleve, bool AGestionParEleve,
                                           bool ASupprimerLiensAuto, bool AGestionEleveDelegue,
                                           TypeOptionOperationTableau AOption);

 protected:
  ~IServiceRelationRessourceEleve() = default;
};

namespace ServiceTrv_RelationRessourceEleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationRessourceEleveTrv(TListeProxiesServicesInvocables* AListe,
                                      IPtr<IServiceRelationRessourceEleveTrv>& AService);
}  // namespace ServiceTrv_RelationRessourceEleve

namespace ServiceVlm_RelationRessourceEleve {
// The same for the product's interface.
void ServiceRelationRessourceEleve(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceRelationRessourceEleve>& AService);
}  // namespace ServiceVlm_RelationRessourceEleve
