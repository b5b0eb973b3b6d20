#pragma once
// The staff authorisation profiles: named sets of rights, one rubric per
// connection mode. One profile ("Profil 1") is predefined: the
// initial-articles manager finds or makes it after each read of the base,
// protects it and makes it the default profile, which new staff receive.
// The protection does not follow rollbacks and clearing the table forgets
// it; the default profile's number survives a clearing. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/people/Type_AutorisationModePersonnel.h"

class TArticlesProteges;

enum TypeOrigineCreationAutorisationPersonnel : uint8_t { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationAutorisationPersonnel, u"OCAPe_Utilisateur", u"OCAPe_Pre_Profil1");

struct TypeAutorisationPersonnel {
  uint32_t Ident;
  TypeOrigineCreationAutorisationPersonnel OrigineCreation;
  Chaine Libelle;
  TypeModeAutorisationPersonnel Autorisations;
};
MK_TYPEINFO_RECORD(TypeAutorisationPersonnel, MK_CHAMP(TypeAutorisationPersonnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAutorisationPersonnel, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationAutorisationPersonnel),
                   MK_CHAMP(TypeAutorisationPersonnel, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeAutorisationPersonnel, Autorisations, &TypeInfo_TypeModeAutorisationPersonnel));
MK_DECLARER_ARTICLE(TypeAutorisationPersonnel);

class TXiAutorisationPersonnel_Base : public TXiClientServeur<TypeAutorisationPersonnel> {
  MK_CLASSE(TXiAutorisationPersonnel_Base);

 public:
  TXiAutorisationPersonnel_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeAutorisationPersonnel& AArticle) = 0;

  TIndexComparaison<TypeAutorisationPersonnel>* FIndexLibelle;          // unique
  TIndexComparaison<TypeAutorisationPersonnel>* FIndexOrigineCreation;  // conditional
};

class TXiAutorisationPersonnel : public TXiAutorisationPersonnel_Base {
  MK_CLASSE(TXiAutorisationPersonnel);

 public:
  TXiAutorisationPersonnel();

  // modeUnique for the predefined profile, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeAutorisationPersonnel& AArticle) override;
  // Made by a user, no name, entry allowed in both modes with the defaults
  // of InitialiserRubrique for each mode.
  void InitialiserArticle(TypeAutorisationPersonnel& AArticle) override;
  using TXiAutorisationPersonnel_Base::InitialiserArticle;
  // False for the protected profiles.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Forgets the protected profiles; the default profile's number stays.
  void Vider() override;

  // The profile with exactly that name, 0 when none.
  uint32_t GetNumeroAutorisation(const Chaine& ALibelle);
  // The predefined profile, 0 when the base has none.
  uint32_t GetNumeroAutorisationPredefinie();
  // Called by the initial-articles manager for the predefined profile.
  void ProtegerAutorisation(uint32_t ANumero);
  bool EstAutorisationProtegee(uint32_t ANumero) const;
  // The profile of new staff, 0 when not set.
  uint32_t NumeroAutorisationParDefaut() const { return FNumeroAutorisationParDefaut; }
  void SetNumeroAutorisationParDefaut(uint32_t ANumero) { FNumeroAutorisationParDefaut = ANumero; }

 private:
  TArticlesProteges* FAutorisationsProtegees;  // owned by the table (a hook)
  uint32_t FNumeroAutorisationParDefaut = 0;
};
