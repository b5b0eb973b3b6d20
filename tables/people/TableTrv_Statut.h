#pragma once
// The statuses of a teacher (definitive, provisional, and those users add),
// each with the status kind it stands for. The two built-in rows are
// recognised by their origin and can be neither modified nor deleted; the
// built-in definitive status is the status of a new teacher. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

// One byte. 0 marks a row created by a user; 1 and 2 a built-in row.
enum TypeOrigineCreationStatutProfesseur : uint8_t {
  OCST_Utilisateur,
  OCST_Pre_Provisoire,
  OCST_Pre_Definitif,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationStatutProfesseur, u"OCST_Utilisateur", u"OCST_Pre_Provisoire",
                        u"OCST_Pre_Definitif");
static_assert(sizeof(TypeOrigineCreationStatutProfesseur) == 1);

// One byte.
enum TypeStatutProfesseur : uint8_t { STP_Definitif, STP_Provisoire, STP_Aucun };
MK_TYPEINFO_ENUMERATION(TypeStatutProfesseur, u"STP_Definitif", u"STP_Provisoire", u"STP_Aucun");
static_assert(sizeof(TypeStatutProfesseur) == 1);

struct TypeStatut {
  uint32_t Ident;
  TypeOrigineCreationStatutProfesseur OrigineCreation;
  Chaine Libelle;
  TypeStatutProfesseur Statut;
};
MK_TYPEINFO_RECORD(TypeStatut, MK_CHAMP(TypeStatut, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatut, OrigineCreation, &TypeInfo_TypeOrigineCreationStatutProfesseur),
                   MK_CHAMP(TypeStatut, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeStatut, Statut, &TypeInfo_TypeStatutProfesseur));
MK_DECLARER_ARTICLE(TypeStatut);

class TXiStatut_Base : public TXiClientServeur<TypeStatut> {
  MK_CLASSE(TXiStatut_Base);

 public:
  TXiStatut_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeStatut& AArticle) = 0;

  TIndexComparaison<TypeStatut>* FIndexLibelle;          // unique
  TIndexComparaison<TypeStatut>* FIndexOrigineCreation;  // the built-in rows
  // ("!OrigineCreation", "Libelle") and ("!OrigineCreation", "Statut"), non-unique.
  TIndexComparaison<TypeStatut>* FIndexOrigineCreationLibelle;
  TIndexComparaison<TypeStatut>* FIndexOrigineCreationStatut;
};

class TXiStatut : public TXiStatut_Base {
  MK_CLASSE(TXiStatut);

 public:
  TXiStatut();

  // modeUnique for the built-in origins (1 and 2), modeNonIndexe otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeStatut& AArticle) override;
  // A user row of status kind STP_Definitif.
  void InitialiserArticle(TypeStatut& AArticle) override;
  using TXiStatut_Base::InitialiserArticle;
  // True for a number that designates no row; False for the built-in rows.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in row of that origin; 0 when the origin is not a built-in one
  // or no row has it.
  uint32_t NumeroStatutDOrigine(TypeOrigineCreationStatutProfesseur AOrigine);
  // The built-in definitive status (the status of a new teacher), 0 when the
  // base has none.
  uint32_t GetStatutDefinitif();
};
