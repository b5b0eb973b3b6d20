#pragma once
// The grades (corps) of teachers: three built-in grades (PEGC, AGREGE, AE)
// and those users add. Labels are unique; the built-in grades are
// recognised by their origin alone (1 to 3, unique in the conditional index
// on "OrigineCreation") and may be neither modified nor deleted.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationGrade : uint8_t { OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationGrade, u"OCG_Utilisateur", u"OCG_Pre_PEGC", u"OCG_Pre_AGREGE",
                        u"OCG_Pre_AE");

struct TypeGrade {
  uint32_t Ident;
  TypeOrigineCreationGrade OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeGrade, MK_CHAMP(TypeGrade, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeGrade, OrigineCreation, &TypeInfo_TypeOrigineCreationGrade),
                   MK_CHAMP(TypeGrade, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeGrade);

class TXiGrade_Base : public TXiClientServeur<TypeGrade> {
  MK_CLASSE(TXiGrade_Base);

 public:
  TXiGrade_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeGrade& AArticle) = 0;
};

class TXiGrade : public TXiGrade_Base {
  MK_CLASSE(TXiGrade);

 public:
  TXiGrade();

  // False for a built-in grade; True otherwise, also for a number that
  // designates no grade.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Zeroes, then origin OCG_Utilisateur.
  void InitialiserArticle(TypeGrade& AArticle) override;
  using TXiGrade_Base::InitialiserArticle;
  // modeUnique for the origins 1 to 3, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeGrade& AArticle) override;

  // The number designates a grade of origin 1 to 3.
  bool EstGradePredefini(uint32_t ANumero) const;

  TIndexComparaison<TypeGrade>* FIndexLibelle;          // unique
  TIndexComparaison<TypeGrade>* FIndexOrigineCreation;  // conditional: built-in grades
};
