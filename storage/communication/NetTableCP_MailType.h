#pragma once
// Stored form of the mail templates in the layer common to the products:
// one format, written field by field, no reference, no older format, no
// default row. Layout: storage/communication/format-modeles-mail-liveedu.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_MailType.h"

// 29 bytes as stored (each text counts 4).
struct TypeNetMailTypeCP {
  uint32_t Ident;
  int32_t _OrigineCreation;
  int32_t _Categorie;
  Chaine Libelle;
  Chaine Objet;
  Chaine Texte;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite;
};
MK_TYPEINFO_RECORD(TypeNetMailTypeCP, MK_CHAMP(TypeNetMailTypeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMailTypeCP, _OrigineCreation, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMailTypeCP, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMailTypeCP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMailTypeCP, Objet, &TypeInfo_String),
                   MK_CHAMP(TypeNetMailTypeCP, Texte, &TypeInfo_String),
                   MK_CHAMP(TypeNetMailTypeCP, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage),
                   MK_CHAMP(TypeNetMailTypeCP, _OptionsVisibilite, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMailTypeCP) == 29);

// The eight fields copied by name both ways.
class TNetMailTypeCP
    : public TNetXiCommunProduitsType<TypeMailTypeCP, TypeNetMailTypeCP, &TypeInfo_TypeNetMailTypeCP> {
  MK_CLASSE(TNetMailTypeCP);

 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;
  void ConvertirDepuisNet(const TypeNetMailTypeCP& ANet, TypeMailTypeCP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMailTypeCP& AArticle, TypeNetMailTypeCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};
