#pragma once
// Stored form of the letter templates in the layer common to the products
// (LETTRETYPE, file ".LTY"), current record: every field copied by name,
// the template's document (an external file, required) and its letter
// header (0 allowed) referred to by ident. The products' older records are
// read by the school layer's unit (NetTableTrv_LettreType).
// Layouts and examples: storage/communication/format-courriers.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_LettreType.h"

class TXiEnteteCP;
class TXiFichierExterne;

// Current record, 55 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetLettreTypeCP(CHAMP)                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                      \
  CHAMP(int32_t, _OrigineCreation, &TypeInfo_Integer, Copie)                             \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                        \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Copie)                                   \
  CHAMP(uint32_t, IdentLettreTypeSuivante, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(uint32_t, DelaiLettreTypeSuivante, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main)                         \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Copie)                             \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Copie)                           \
  CHAMP(int32_t, _GenreCible, &TypeInfo_Integer, Copie)                                  \
  CHAMP(Boolean, ProposeeParDefaut, &TypeInfo_Boolean, Copie)                            \
  CHAMP(TypeProduitsMessage, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage, Copie) \
  CHAMP(uint32_t, _OptionsVisibilite, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(Boolean, FichierPresent, &TypeInfo_Boolean, Copie)                               \
  CHAMP(uint32_t, IdentEntete, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetLettreTypeCP, 55);

class TNetLettreTypeCP
    : public TNetXiCommunProduitsType<TypeLettreTypeCP, TypeNetLettreTypeCP, &TypeInfo_TypeNetLettreTypeCP> {
  MK_CLASSE(TNetLettreTypeCP);

 public:
  // Keeps the base object's external-file and letter-header tables (nil
  // when the base object has none).
  TNetLettreTypeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                   TXiClientServeur_* ATable, TBaseXi* ABaseXi);

  // EstExtrait is never stored: every row read is an extract.
  void ConvertirDepuisNet(const TypeNetLettreTypeCP& ANet, TypeLettreTypeCP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeLettreTypeCP& AArticle, TypeNetLettreTypeCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;

  TXiFichierExterne* GetFichiersExternes() const { return FFichiersExternes; }
  TXiEnteteCP* GetEntetes() const { return FEntetes; }

 private:
  TXiFichierExterne* FFichiersExternes;  // not owned
  TXiEnteteCP* FEntetes;                 // not owned
};
