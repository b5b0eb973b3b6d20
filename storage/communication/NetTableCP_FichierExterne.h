#pragma once
// Stored form of the external-file register (FICHIEREXTERNE, ".SFX"), shared
// by every product: one record, copied as it is; the grades product below
// 12 kept its own kinds of file (read only). Once the register is read
// from a base of the program's own version the external-file service
// undoes the uncommitted file changes; once written, it forgets them. The
// mapping also describes the register as the SQL table
// "ZQT_FICHIEREXTERNE". Layouts: storage/communication/format-fichiers-externes.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/I_GestionStructure.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_FichierExterne.h"

// 24 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetFichierExterneCP(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint32_t, Genre, &TypeInfo_Cardinal, Copie)     \
  CHAMP(Chaine, CheminRelatif, &TypeInfo_String, Copie) \
  CHAMP(int64_t, Taille, &TypeInfo_Int64, Copie)        \
  CHAMP(Chaine, Checksum, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetFichierExterneCP, 24);

// The grades product below 12, same layout.
#define MK_CHAMPS_TypeNetFichierExterneVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, Genre, &TypeInfo_Cardinal, Main)           \
  CHAMP(Chaine, CheminRelatif, &TypeInfo_String, Copie)      \
  CHAMP(int64_t, Taille, &TypeInfo_Int64, Copie)             \
  CHAMP(Chaine, Checksum, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetFichierExterneVLMAvant12_0_0, 24);

class TNetFichierExterneCP
    : public TNetXiCommunProduitsType<TypeFichierExterne, TypeNetFichierExterneCP, &TypeInfo_TypeNetFichierExterneCP>,
      public IGestionStructure {
  MK_CLASSE(TNetFichierExterneCP);

 public:
  // The in-memory table must be a TXiFichierExterne (or nil): otherwise
  // EInvalidCast.
  TNetFichierExterneCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                       TXiClientServeur_* ATable, TBaseXi* ABaseXi);

  void ConvertirDepuisNet(const TypeNetFichierExterneCP& ANet, TypeFichierExterne& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeFichierExterne& AArticle, TypeNetFichierExterneCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
  // After the default rows: outside the reading of an agglomerated stream,
  // when the file read is of the program's own version (three numbers) and
  // the external-file service is registered, its rollback.
  void ApresLecture(IPtr<IResultat>& AErreur) override;
  // Outside a copy: the external-file service, when registered, forgets
  // what a rollback would undo.
  void ApresEcriture(IPtr<IResultat>& AErreur) override;

  // ---- IGestionStructure
  bool DeclarerStructure(TStructureTable& AStructure) override;
  // AEnregistrement is a TypeNetFichierExterneCP; the size's low 32 bits
  // become a signed "TAILLE".
  void RemplirValeurs(TValeursStructureTable& AValeurs, const void* AEnregistrement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFichierExterne* FTableFichiers;
};

// Kinds 1 and 2 of the grades product are 1 and 6; any other becomes 0.
class TNetFichierExterneVLMAvant12_0_0
    : public TNetXiStockeLecture<TNetXiCommunProduits, TypeFichierExterne, TypeNetFichierExterneVLMAvant12_0_0,
                                 &TypeInfo_TypeNetFichierExterneVLMAvant12_0_0> {
  MK_CLASSE(TNetFichierExterneVLMAvant12_0_0);

 public:
  using TNetXiStockeLecture::TNetXiStockeLecture;
  void ConvertirDepuisNet(const TypeNetFichierExterneVLMAvant12_0_0& ANet, TypeFichierExterne& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Never written: the program writes only the current record.
  void ArticleVersStocke(const void*, void*, IPtr<IResultat>&, uint32_t, uint8_t) override { LeverErreurAbstraite(); }
};

// Gives the register the base's file name (whatever the read-only flag);
// creates no row.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxFichiersExternes);

 public:
  TGestionnaireArticlesInitiauxFichiersExternes(TBaseXi* ABaseXi, const Chaine& ANomFichierBase,
                                                bool ALiberationAuto = true);
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;

 private:
  Chaine FNomFichierBase;
};
