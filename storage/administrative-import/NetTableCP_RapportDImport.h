#pragma once
// Stored form of the import reports (RAPPORTDIMPORT, ".RAI"), shared by
// every product: one record, its outside file kept as the file's ident.
// The instanciator of the school base is TInstanciateurRapportDImport
// (storage/administrative-import/NetTableTrv_RapportDImport.h). Layouts and an example:
// storage/structure/format-relations-anciennes-vlm.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableCP_RapportDImport.h"

class TXiFichierExterne;

// 25 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRapportDImport(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)              \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)             \
  CHAMP(uint32_t, Createur, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeProduitsMessage, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRapportDImport, 25);

// The outside file is required both ways (a missing one is reported and
// stored as 0); the other fields are copied.
class TNetRapportDImport
    : public TNetXiCommunProduitsType<TypeRapportDImport, TypeNetRapportDImport, &TypeInfo_TypeNetRapportDImport> {
  MK_CLASSE(TNetRapportDImport);

 public:
  // Keeps the base's external-file table (nil when the base has none).
  TNetRapportDImport(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                     TXiClientServeur_* ATable, TBaseXi* ABaseXi);

  void ConvertirDepuisNet(const TypeNetRapportDImport& ANet, TypeRapportDImport& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRapportDImport& AArticle, TypeNetRapportDImport& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;

 private:
  TXiFichierExterne* FTableFichiersExternes;  // not owned
};
