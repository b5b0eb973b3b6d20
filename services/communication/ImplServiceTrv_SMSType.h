#pragma once
// TServiceSMSType: the SMS templates of the school, the one template service
// the registry creates. Over the common service it adds the creation (the
// default templates of a base are made through it), the whole change, the
// recipient kind and the category, and, before a template goes, its
// detachment from every row that names it: SMS sent, pupils', boarding and
// meal absences, absence and lateness reasons, kinds of punishment and of
// sanction, punishments, latenesses, sanctions, absence and lateness
// follow-ups and internship follow-ups, in that order, each through the
// array change of the row's own service with template 0.
//
// A detachment refused stops the deletion: it runs under
// OOT_AnnulerSiErreur inside the deletion's transaction, so the first
// refusal (raised, or answered as an error result, which is then raised)
// undoes the rows detached before it and the template stays.
//
// Registers IServiceSMSType (which holds the common methods first) with the
// mask of the school's and the product's clients, replacing what the list
// held; the common interface's GUID is left alone. Main thread only.
#include <cstdint>

#include "services/communication/ImplServiceCP_SMSType.h"
#include "services/interfaces/ServiceTrv_SMSType.h"

class TServiceSMSType final : public TServiceSMSTypeCP, public IServiceSMSType {
  MK_CLASSE(TServiceSMSType);

 public:
  using TServiceSMSTypeCP::TServiceSMSTypeCP;

  void EnregistrerProxies() override;

  // The detachment of the template from the rows that name it.
  void AvantSuppression(uint32_t ANumeroSMSType) override;

  // ---- IServiceSMSType (nil results)
  // The enumerations as the integers the table stores (ERangeError for a
  // value outside its enumeration), the visibility as its Cardinal, then
  // the common bodies.
  IPtr<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie, const Chaine& ALibelle, const Chaine& ATexte,
                        TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                           TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                           const Chaine& ALibelle, const Chaine& ATexte, bool AProposeParDefaut,
                           TypeOptionsVisibiliteMessage AOptionsVisibilite) override;
  IPtr<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                            TypeGenreIndividuMessage AGenreDestinataire) override;
  IPtr<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
