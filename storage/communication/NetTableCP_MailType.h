#pragma once
// Stored form of the mail templates in the layer common to the products:
// one format, written field by field, no reference, no older format, no
// default row. Layout: storage/communication/format-modeles-mail-liveedu.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_MailType.h"

// 29 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMailTypeCP(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                      \
  CHAMP(int32_t, _OrigineCreation, &TypeInfo_Integer, Copie)                             \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Copie)                                   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                        \
  CHAMP(Chaine, Objet, &TypeInfo_String, Copie)                                          \
  CHAMP(Chaine, Texte, &TypeInfo_String, Copie)                                          \
  CHAMP(TypeProduitsMessage, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage, Copie) \
  CHAMP(uint32_t, _OptionsVisibilite, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetMailTypeCP, 29);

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
