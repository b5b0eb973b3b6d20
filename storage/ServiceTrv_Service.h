#pragma once
// The service interface of the teaching services, reached through the base's
// list of service proxies: the corrections made after a base is read and the
// domain layer (its wrappers: domain/ServiceTrv_Service.h) change services
// through it. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "tables/teaching/TableTrv_Service.h"

class TListeProxiesServicesInvocables;

class IServiceService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer",
                                                    u"CreerSousService",
                                                    u"CreerServicePartieGroupePourClasse",
                                                    u"Modifier",
                                                    u"ModifierStatutCoEnseignement",
                                                    u"ModifierStatutCoEnseignementTableau",
                                                    u"AffecterRattachement",
                                                    u"ModifierSurMatiere",
                                                    u"ModifierSurMatiereTableau",
                                                    u"ModifierMatiere",
                                                    u"ModifierMatiereTableau",
                                                    u"ModifierProfesseurResponsable",
                                                    u"ModifierProfesseur",
                                                    u"ModifierProfesseurTableau",
                                                    u"ModifierLesProfesseurs",
                                                    u"Parametrer",
                                                    u"ParametrerTableau",
                                                    u"ModifierOrdreDansReleve",
                                                    u"ModifierOrdreRegroupement",
                                                    u"ModifierOrdreRegroupementTableau",
                                                    u"ModifierOrdreDansRegroupement",
                                                    u"ModifierOrdreDansRegroupementTableau",
                                                    u"ModifierVisibiliteDansReleve",
                                                    u"ModifierVisibiliteDansReleveTableau",
                                                    u"ModifierAfficherMoyenneRegroupement",
                                                    u"ModifierAfficherMoyenneRegroupementTableau",
                                                    u"ModifierAppreciationParSousService",
                                                    u"ModifierAppreciationParSousServiceTableau",
                                                    u"ModifierAttributFacultatif",
                                                    u"ModifierVolumeHoraire",
                                                    u"ModifierCoefficientGeneral",
                                                    u"ModifierCoefficientGeneralTableau",
                                                    u"ModifierAfficherSurMatiere",
                                                    u"ModifierAfficherSurMatiereTableau",
                                                    u"ModifierAfficherSousMatiere",
                                                    u"ModifierAfficherSousMatiereTableau",
                                                    u"ModifierAfficherMoyenneSousMatiere",
                                                    u"ModifierAfficherMoyenneSousMatiereTableau",
                                                    u"ModifierAvecMoyenneMatiere",
                                                    u"ModifierAvecMoyenneMatiereTableau",
                                                    u"ModifierAfficherProfResponsable",
                                                    u"ModifierAfficherProfResponsableTableau",
                                                    u"ModifierAfficherProfSousMatiere",
                                                    u"ModifierAfficherProfSousMatiereTableau",
                                                    u"ModifierAfficherToutProfSurLigneResponsable",
                                                    u"ModifierAfficherToutProfSurLigneResponsableTableau",
                                                    u"ModifierAfficherMatiereProfSurMemeLigne",
                                                    u"ModifierAfficherMatiereProfSurMemeLigneTableau",
                                                    u"ModifierAfficherMatiereSousService",
                                                    u"ModifierEstIssuDeCoEnseignement",
                                                    u"ModifierEstIssuDeCoEnseignementTableau",
                                                    u"ModifierEstPersonnalise",
                                                    u"ModifierEstPersonnaliseTableau",
                                                    u"AffecterCoefficientGeneral",
                                                    u"ModifierFacultatifTableau",
                                                    u"ModifierOrdreDansReleveTableau",
                                                    u"ModifierParametrageParDefautDesNonPersonnalises",
                                                    u"AppliquerParametrageReleveDeLaClasseAuTableauDeClasses",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  // Creates the class part of a group's service for the class.
  virtual void CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                                  uint32_t& ANumeroCree) = 0;
  virtual void Supprimer(uint32_t ANumeroService) = 0;
  // The services below raise the abstract-operation error unless the
  // implementation gives them.
  // A new service from the record, co-taught by the teachers given.
  virtual void Creer(TypeService& AService, TOpenArray<uint32_t> ATabNoCoEnseignant, uint32_t& ANumeroCree);
  virtual void Modifier(uint32_t ANumeroService, TypeService& AService);
  // ANumeroMatiere 0: only the sub-subject changes.
  virtual void ModifierMatiere(uint32_t ANumeroService, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere);
  virtual void ModifierVolumeHoraire(uint32_t ANumeroService, uint32_t AVolumeHoraire);
  // A sub-subject service of the service on the sub-subject, with the
  // coefficient and the teacher; ADeplacerDevoirs moves the service's tests
  // onto it.
  virtual void CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                                bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                                uint32_t& ANumeroCree);

 protected:
  ~IServiceService() = default;
};

namespace ServiceTrv_Service {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceService(TListeProxiesServicesInvocables* AListe, IPtr<IServiceService>& AService);
}  // namespace ServiceTrv_Service
