#pragma once
// Stored form of the documents or links attached by a teacher
// (DOCUMENTJOINT, file ".DOJ"): the owner teacher (required) and the
// external link. The current record is written field by field. The grades
// product below 12 kept the texts in wide short strings; below 11 also the
// file facts (size, checksum) in the row, which now belong to an
// external-file record: reading such a file-type document asks the
// external-file service to register it. Both old formats are read only, and
// convert nothing for a deletion command.
// Layouts and examples: storage/structure/format-documents-disciplines.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/communication/NetTableTrv_DocJointEtablissement.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"

class TNetBase;

// Current record, 22 bytes as stored.
#define MK_CHAMPS_TypeNetDocumentJoint(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeNetLienExterne, LienExterne, nullptr, Aplati)
MK_ENREGISTREMENT_STOCKE(TypeNetDocumentJoint, 22);

// The wide short string of capacity 255 (512 bytes) of the grades product
// below 12, read as text only.
inline constexpr TTypeInfo TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte_Caracteres =
    TypeInfoTableauStatique<Char[255]>(u"array[0..255-1] of Char", &TypeInfo_Char, nullptr);
inline constexpr TChampTypeInfo TypeNetDocumentJointVLMAvant12_0_0_Texte_ChampsTypeInfo[] = {
    MK_CHAMP(TypeChaineCourteN<255>, FLongueur, &TypeInfo_Word),
    MK_CHAMP(TypeChaineCourteN<255>, FCaracteres, &TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte_Caracteres)};
inline constexpr TTypeInfo TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte = TypeInfoRecord<TypeChaineCourteN<255>>(
    u"TypeChaineCourte255", TypeNetDocumentJointVLMAvant12_0_0_Texte_ChampsTypeInfo);

// Grades product from 11 to below 12, 1037 bytes.
#define MK_CHAMPS_TypeNetDocumentJointVLMAvant12_0_0(CHAMP)                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                        \
  CHAMP(TypeNatureLienExterne, NatureDocument, &TypeInfo_TypeNatureLienExterne, Main)                      \
  CHAMP(TypeChaineCourteN<255>, LibellePublie, &TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte, Main)   \
  CHAMP(TypeChaineCourteN<255>, AdressePhysique, &TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte, Main) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDocumentJointVLMAvant12_0_0, 1037);
// Grades product below 11, 584 bytes, its fields aligned by the old writer.
#define MK_CHAMPS_TypeNetDocumentJointVLMAvant11_0_0(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(TypeNatureLienExterne, NatureDocument, &TypeInfo_TypeNatureLienExterne, Main)      \
  CHAMP(TypeChaineCourte255Ansi, LibellePublie, &TypeInfo_TypeChaineCourte255Ansi, Main)   \
  CHAMP(TypeChaineCourte255Ansi, AdressePhysique, &TypeInfo_TypeChaineCourte255Ansi, Main) \
  CHAMP(uint8_t[3], Remplissage1, &TypeInfo_Octets3, Main)                                 \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint8_t[4], Remplissage2, &TypeInfo_Octets4, Main)                                 \
  CHAMP(TDateTime, DateDernierModif, &TypeInfo_TDateTime, Main)                            \
  CHAMP(int64_t, TailleDisque, &TypeInfo_Int64, Main)                                      \
  CHAMP(TypeChaineCourteNAnsi<39>, Checksum, &TypeInfo_ChaineCourteAnsiStockee39, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDocumentJointVLMAvant11_0_0, 584);

namespace NetTableTrv_DocumentJoint {
// ALibelle followed by the extension of AAdressePhysique: the text from the
// last ".", "\" or ":" to its end when that character is a ".", else
// nothing.
Chaine LibelleAvecExtension(const Chaine& ALibelle, const Chaine& AAdressePhysique);
}  // namespace NetTableTrv_DocumentJoint

// The teacher is required both ways.
class TNetDocumentJoint
    : public TNetXiTrvType<TypeDocumentJoint, TypeNetDocumentJoint, &TypeInfo_TypeNetDocumentJoint> {
  MK_CLASSE(TNetDocumentJoint);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDocumentJoint& ANet, TypeDocumentJoint& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDocumentJoint& AArticle, TypeNetDocumentJoint& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The external file is an optional reference, and nothing is created.
class TNetDocumentJointVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeDocumentJoint, TypeNetDocumentJointVLMAvant12_0_0,
                                 &TypeInfo_TypeNetDocumentJointVLMAvant12_0_0> {
  MK_CLASSE(TNetDocumentJointVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDocumentJointVLMAvant12_0_0& ANet, TypeDocumentJoint& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The row is read without an external file. Once a file-type document is
// inserted, its label gains the extension of its address and the
// external-file service registers the file under "<teacher's ident>\<label>"
// with the stored size and checksum; the row then points to that record.
// A failure of the service leaves the row as inserted; a document whose
// teacher is missing raises the missing-article exception, which ends the
// read of the file.
class TNetDocumentJointVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeDocumentJoint, TypeNetDocumentJointVLMAvant11_0_0,
                                 &TypeInfo_TypeNetDocumentJointVLMAvant11_0_0> {
  MK_CLASSE(TNetDocumentJointVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDocumentJointVLMAvant11_0_0& ANet, TypeDocumentJoint& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurDocumentJoint {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11 and below
  // 12 reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
