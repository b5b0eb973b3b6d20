#pragma once
// The LiveEdu accounts (accounts of the outside mail and identity service):
// a table of the layer common to all products, kept by the users base and by
// the school base, whose users, groups, pupils, teachers, staff and guardians
// refer to it. Main thread only, as the tables.
#include <cstdint>

#include "foundation/MotDePasseCrypte.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeEtatLiveEdu : uint8_t {
  ELE_DemandeCreation,
  ELE_EchecCreation,
  ELE_Normal,
  ELE_DemandeModification,
  ELE_EchecModification,
  ELE_Fantome,
  ELE_DemandeSuppression,
};
MK_TYPEINFO_ENUMERATION(TypeEtatLiveEdu, u"ELE_DemandeCreation", u"ELE_EchecCreation", u"ELE_Normal",
                        u"ELE_DemandeModification", u"ELE_EchecModification", u"ELE_Fantome",
                        u"ELE_DemandeSuppression");

// The label shown for a state: "LiveEdu non activé", "Erreur d'activation de
// LiveEdu", "LiveEdu actif", empty for the others. A value outside the
// enumeration (a byte read from outside) raises ERangeError.
Chaine LibelleEtatLiveEdu(TypeEtatLiveEdu AEtat);

struct TypeLiveEdu {
  uint32_t Ident;
  Chaine Email;
  TypeMotDePasseCrypte MotDePasse;
  Chaine Guid;
  TypeEtatLiveEdu Etat;
  Chaine Details;
  // Only for the refresh of a live users base from a new copy.
  Boolean Synchronise;
};
MK_TYPEINFO_RECORD(TypeLiveEdu, MK_CHAMP(TypeLiveEdu, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLiveEdu, Email, &TypeInfo_String),
                   MK_CHAMP(TypeLiveEdu, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeLiveEdu, Guid, &TypeInfo_String),
                   MK_CHAMP(TypeLiveEdu, Etat, &TypeInfo_TypeEtatLiveEdu),
                   MK_CHAMP(TypeLiveEdu, Details, &TypeInfo_String),
                   MK_CHAMP(TypeLiveEdu, Synchronise, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeLiveEdu);

class TXiLiveEdu_Base : public TXiClientServeur<TypeLiveEdu> {
  MK_CLASSE(TXiLiveEdu_Base);

 public:
  TXiLiveEdu_Base();
};

class TXiLiveEdu : public TXiLiveEdu_Base {
  MK_CLASSE(TXiLiveEdu);

 public:
  TXiLiveEdu();

  void InitialiserArticle(TypeLiveEdu& AArticle) override;
  using TXiLiveEdu_Base::InitialiserArticle;

  // Empty when the article is absent.
  Chaine GetEmail(uint32_t ANumero) const;
  // The empty password when the article is absent.
  TypeMotDePasseCrypte GetMotDePasse(uint32_t ANumero) const;
  // ELE_DemandeCreation when the article is absent.
  TypeEtatLiveEdu GetEtat(uint32_t ANumero) const;

  // Refresh of a live users base from a new copy, through the table's own
  // operations (no reference check, no new ident, no delegate, no may-delete
  // test). Every article rewritten with Synchronise False.
  void Desynchroniser();
  // Every article whose Synchronise is False deleted.
  void SupprimerNonSynchronises();
  // Every article of ASource (ascending numbers) written over the article of
  // the same ident, or created with the source's ident; an article that a
  // hook refuses (a duplicate key) is left out.
  void Fusionner(TXiLiveEdu* ASource);

  TIndexComparaison<TypeLiveEdu>* FIndexEtat;
};
