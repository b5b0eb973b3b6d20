#pragma once
// The service modes of a teacher (full time, shared time, half time, and
// those users add). The three built-in rows are recognised by their origin:
// each built-in origin is held by one row at most, and those rows can be
// neither modified nor deleted. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

// One byte. 0 marks a row created by a user; 1 to 3 a built-in row.
enum TypeOrigineCreationModaliteService : uint8_t {
  OCMS_Utilisateur,
  OCMS_Pre_TempsPlein,
  OCMS_Pre_TempsPartage,
  OCMS_Pre_MiTemps,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationModaliteService, u"OCMS_Utilisateur", u"OCMS_Pre_TempsPlein",
                        u"OCMS_Pre_TempsPartage", u"OCMS_Pre_MiTemps");
static_assert(sizeof(TypeOrigineCreationModaliteService) == 1);

struct TypeModaliteService {
  uint32_t Ident;
  TypeOrigineCreationModaliteService OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeModaliteService, MK_CHAMP(TypeModaliteService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModaliteService, OrigineCreation, &TypeInfo_TypeOrigineCreationModaliteService),
                   MK_CHAMP(TypeModaliteService, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeModaliteService);

class TXiModaliteService_Base : public TXiClientServeur<TypeModaliteService> {
  MK_CLASSE(TXiModaliteService_Base);

 public:
  TXiModaliteService_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeModaliteService& AArticle) = 0;

  TIndexComparaison<TypeModaliteService>* FIndexLibelle;          // unique
  TIndexComparaison<TypeModaliteService>* FIndexOrigineCreation;  // the built-in rows
};

class TXiModaliteService : public TXiModaliteService_Base {
  MK_CLASSE(TXiModaliteService);

 public:
  TXiModaliteService();

  // modeUnique for the built-in origins (1 to 3), modeNonIndexe otherwise.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeModaliteService& AArticle) override;
  // False for the built-in rows.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // True when the article exists and its origin is a built-in one.
  bool EstPredefinie(uint32_t ANumero) const;
};
