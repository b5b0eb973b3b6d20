#pragma once
// Stored form of the letter templates in the layer common to the products
// (LETTRETYPE, file ".LTY"), current record: every field copied by name,
// the template's document (an external file, required) and its letter
// header (0 allowed) referred to by ident. The products' older records are
// read by the school layer's unit (NetTableTrv_LettreType).
// Layouts and examples: storage/communication/format-courriers.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_LettreType.h"

class TXiEnteteCP;
class TXiFichierExterne;

// Current record, 55 bytes as stored (the text counts 4).
struct TypeNetLettreTypeCP {
  uint32_t Ident;
  int32_t _OrigineCreation;
  Chaine Libelle;
  int32_t _Categorie;
  uint32_t IdentLettreTypeSuivante;
  uint32_t DelaiLettreTypeSuivante;
  uint32_t IdentFichierExterne;
  TDateTime DateCreation;
  int32_t _GenreDestinataire;
  int32_t _GenreCible;
  Boolean ProposeeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite;
  Boolean FichierPresent;
  uint32_t IdentEntete;
};
MK_TYPEINFO_RECORD(TypeNetLettreTypeCP, MK_CHAMP(TypeNetLettreTypeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeCP, _OrigineCreation, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeCP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreTypeCP, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeCP, IdentLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeCP, DelaiLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeCP, IdentFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeCP, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreTypeCP, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeCP, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreTypeCP, ProposeeParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeCP, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage),
                   MK_CHAMP(TypeNetLettreTypeCP, _OptionsVisibilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreTypeCP, FichierPresent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetLettreTypeCP, IdentEntete, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLettreTypeCP) == 55);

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
