#pragma once
// The service interfaces of the sub-subjects, of the pupils' subjects and of
// the teacher/meta-subject/level totals, reached through the base's list of
// service proxies, with their getters; and the call wrappers of these and
// of the subjects' and meta-subjects' interfaces (storage/ServiceTrv_Matiere.h,
// storage/ServiceTrv_MetaMatiere.h) on the current base. Each wrapper makes
// one call and answers True (or the number created), or False (0) when the
// call raised or returned an error result (AppelService.h). Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;
struct TypeMetaMatiere;
struct TypeRelationProfMetaMatiere;

class IServiceSousMatiere : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls (the others raise the
  // abstract-operation error).
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"CreerDeMatiere",  u"Creer",
                                                    u"Modifier",       u"ModifierLibelle", u"Supprimer"};
  virtual void Creer(uint32_t ANumeroMatiereMere, const Chaine& ALibelleSousMatiere, uint32_t& ANumeroCree);
  // A sub-subject of the subject named after it (the same one each time).
  virtual void CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree);

 protected:
  ~IServiceSousMatiere() = default;
};

class IServiceRelationMatiereEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}"_guid;
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"ModifierMatiere",
                                                    u"ModifierMatiereTableau",
                                                    u"ModifierOrdre",
                                                    u"ModifierOrdreTableau",
                                                    u"ModifierGenreAnnee",
                                                    u"ModifierGenreAnneeTableau",
                                                    u"CreerDepuisTableauEleves",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"AjouterMatiereALEleveJV",
                                                    u"AjouterMatiereALEleveQEL"};
  virtual void Supprimer(uint32_t ANumero);

 protected:
  ~IServiceRelationMatiereEleve() = default;
};

class IServiceRelationProfMetaMatiere : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{854A3583-72A5-4450-9B35-7572B7058703}"_guid;
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele", u"Creer", u"Modifier", u"Supprimer",
                                                    u"SupprimerTableau"};
  virtual void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
                     uint32_t& ANumeroCree);
  virtual void Modifier(uint32_t ANumero, TypeRelationProfMetaMatiere& ARelation);
  virtual void Supprimer(uint32_t ANumero);

 protected:
  ~IServiceRelationProfMetaMatiere() = default;
};

// The getters: Exception "Service non recensé %s" when the GUID is not
// registered (or there is no list).
namespace ServiceTrv_SousMatiere {
void ServiceSousMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSousMatiere>& AService);
// Creates the sub-subject and makes it current; True when it is.
bool CreerSousMatiere(uint32_t ANumeroMatiereMere, const Chaine& ALibelle);
}  // namespace ServiceTrv_SousMatiere

namespace ServiceTrv_RelationMatiereEleve {
void ServiceRelationMatiereEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceRelationMatiereEleve>& AService);
bool SupprimerRelation(uint32_t ANumero);
}  // namespace ServiceTrv_RelationMatiereEleve

namespace ServiceTrv_RelationProfMetaMatiere {
void ServiceRelationProfMetaMatiere(TListeProxiesServicesInvocables* AListe,
                                    IPtr<IServiceRelationProfMetaMatiere>& AService);
// The new relation made current.
bool CreerRelation(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau);
bool ModifierRelation(uint32_t ANumero, TypeRelationProfMetaMatiere& ARelation);
bool SupprimerRelation(uint32_t ANumero);
}  // namespace ServiceTrv_RelationProfMetaMatiere

namespace ServiceTrv_Matiere {
bool SupprimerMatiere(uint32_t ANumeroMatiere);
bool ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const Chaine& ACode, const Chaine& ALibelle);
bool AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, int32_t ACouleur);
// The subject's number, 0 when the call failed; the new subject is marked
// extracted in the local table (no service call).
uint32_t CreerMatiere(const Chaine& ALibelle, const Chaine& ACode, uint32_t ANumeroMetaMatiere, int32_t ACouleur,
                      bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes);
void MarquerMatiereExtraite(uint32_t ANumeroMatiere);
}  // namespace ServiceTrv_Matiere

namespace ServiceTrv_MetaMatiere {
bool ModifierMetaMatiere(uint32_t ANumero, TypeMetaMatiere& AMetaMatiere, bool AForcer);
bool ModifierPilierDeCompetence(uint32_t ANumero, uint32_t ANumeroPilier);
}  // namespace ServiceTrv_MetaMatiere
