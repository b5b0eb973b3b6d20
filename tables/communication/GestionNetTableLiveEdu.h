#pragma once
// The stored form of a LiveEdu account and its two conversions, shared by
// every base that stores the LiveEdu table (the users base and the school
// base). Stored fields, in file order: Ident (unsigned 32-bit), Email
// (string), MotDePasse (28 scrambled bytes, copied as they are), Guid
// (string), Etat (one byte), Details (string).
#include <cstdint>

#include "datacore/Article.h"
#include "foundation/I_Resultat.h"
#include "tables/communication/TableCP_LiveEdu.h"

struct TypeNetLiveEdu {
  uint32_t Ident;
  Chaine Email;
  TypeMotDePasseCrypte MotDePasse;
  Chaine Guid;
  TypeEtatLiveEdu Etat;
  Chaine Details;
};
MK_TYPEINFO_RECORD(TypeNetLiveEdu, MK_CHAMP(TypeNetLiveEdu, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLiveEdu, Email, &TypeInfo_String),
                   MK_CHAMP(TypeNetLiveEdu, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeNetLiveEdu, Guid, &TypeInfo_String),
                   MK_CHAMP(TypeNetLiveEdu, Etat, &TypeInfo_TypeEtatLiveEdu),
                   MK_CHAMP(TypeNetLiveEdu, Details, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeNetLiveEdu);

// Used only through its class operations. Both clear the out error first;
// neither can fail.
class TGestionNetTableLiveEdu {
 public:
  // The six stored fields into the article (its other fields are left alone).
  static void DeserialiserArticle(const TypeNetLiveEdu& AStocke, TypeLiveEdu& AArticle, IPtr<IResultat>& AErreur,
                                  uint8_t AGenre);
  // The stored record is reset, then receives the six fields.
  static void SerialiserArticle(const TypeLiveEdu& AArticle, TypeNetLiveEdu& AStocke, IPtr<IResultat>& AErreur,
                                uint32_t ANumero, uint8_t AGenre);
};
