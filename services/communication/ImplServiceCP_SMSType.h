#pragma once
// TServiceSMSTypeCP: the SMS templates, as every product keeps them: the
// label, text and default flag of a template changed, and its deletion. The
// predefined templates are protected by their table: their label, default
// flag and kinds are refused (TResultatBaseArticleParDefaut), their text
// may change.
//
// Created as it is, it registers IServiceSMSTypeCP for every kind of
// client, replacing what the list held; the school's TServiceSMSType, the
// class the registry creates, registers its own interface instead. The
// table is the base object's; the service keeps it by plain pointer as it
// keeps the base object. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_SMSType.h"

class TXiSMSTypeCP;

class TServiceSMSTypeCP : public TServiceCP, public virtual IServiceSMSTypeCP {
  MK_CLASSE(TServiceSMSTypeCP);

 public:
  // ASMSTypes: the template table of ABase, the school base object (on
  // which the transactions open).
  TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes, TBaseXi* ABase);

  void EnregistrerProxies() override;

  // The step before a template's row goes, inside its deletion's
  // transaction; nothing here.
  virtual void AvantSuppression(uint32_t ANumeroSMSType);

  // ---- IServiceSMSTypeCP (nil results)
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const Chaine& ALibelle) override;
  // No modifiable check: a predefined template's text may be reworded.
  IPtr<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const Chaine& ATexte) override;
  IPtr<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override;
  // Each element's answered result recorded (nil counting as a success),
  // each EResultat it raises too; any other exception leaves the loop and
  // the method unchanged, the elements before it staying done.
  IPtr<IResultat> ModifierProposeParDefautTableau(TOpenArray<uint32_t> ATableauSMSTypes, bool AProposeParDefaut,
                                                  TypeOptionOperationTableau AOption) override;
  // In one transaction: the row checked as deletable, AvantSuppression, the
  // row deleted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroSMSType) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // The bodies of the school's methods, the enumerations given as the
  // integers the table stores and the visibility as its Cardinal.
  // The table's blank record with the values given (the default flag left
  // blank), its references checked, then created; its number.
  uint32_t CreerInterne(int32_t AOrigineCreation, int32_t AGenreDestinataire, int32_t ACategorie,
                        const Chaine& ALibelle, const Chaine& ATexte, TypeProduitsMessage AProduitsUtilisateurs,
                        uint32_t AOptionsVisibilite);
  // The row checked as modifiable, every field but the products set from
  // the values given, the products set to the planning product alone.
  void ModifierInterne(uint32_t ANumeroSMSType, int32_t AOrigineCreation, int32_t AGenreDestinataire,
                       int32_t ACategorie, const Chaine& ALibelle, const Chaine& ATexte, bool AProposeParDefaut,
                       uint32_t AOptionsVisibilite);
  // The row checked as modifiable, its one field set.
  void ModifierGenreDestinataireInterne(uint32_t ANumeroSMSType, int32_t AGenreDestinataire);
  void ModifierCategorieInterne(uint32_t ANumeroSMSType, int32_t ACategorie);

  TXiSMSTypeCP& SMSTypes() const { return *FSMSTypes; }

  TXiSMSTypeCP* FSMSTypes;
};
