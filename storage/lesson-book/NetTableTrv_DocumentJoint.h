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
#include "storage/communication/NetTableTrv_DocJointEtablissement.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"

class TNetBase;

// Current record, 22 bytes as stored.
struct TypeNetDocumentJoint {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  TypeNetLienExterne LienExterne;
};
MK_TYPEINFO_RECORD(TypeNetDocumentJoint, MK_CHAMP(TypeNetDocumentJoint, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDocumentJoint, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMPS_NET_LIEN_EXTERNE(TypeNetDocumentJoint));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDocumentJoint) == 22);

// The wide short string of capacity 255 (512 bytes) of the grades product
// below 12, read as text only.
inline constexpr TTypeInfo TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte_Caracteres =
    TypeInfoTableauStatique<Char[255]>(u"array[0..255-1] of Char", &TypeInfo_Char, nullptr);
inline constexpr TChampTypeInfo TypeNetDocumentJointVLMAvant12_0_0_Texte_ChampsTypeInfo[] = {
    MK_CHAMP(TypeChaineCourteN<255>, FLongueur, &TypeInfo_Word),
    MK_CHAMP(TypeChaineCourteN<255>, FCaracteres, &TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte_Caracteres)};
inline constexpr TTypeInfo TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte = TypeInfoRecord<TypeChaineCourteN<255>>(
    u"TypeChaineCourte255", TypeNetDocumentJointVLMAvant12_0_0_Texte_ChampsTypeInfo);

#pragma pack(push, 1)
// Grades product from 11 to below 12, 1037 bytes.
struct TypeNetDocumentJointVLMAvant12_0_0 {
  uint32_t Ident;
  TypeNatureLienExterne NatureDocument;
  TypeChaineCourteN<255> LibellePublie;
  TypeChaineCourteN<255> AdressePhysique;
  uint32_t IdentProfesseur;
  uint32_t IdentFichierExterne;
};
// Grades product below 11, 584 bytes, its fields aligned by the old writer.
struct TypeNetDocumentJointVLMAvant11_0_0 {
  uint32_t Ident;
  TypeNatureLienExterne NatureDocument;
  TypeChaineCourte255Ansi LibellePublie;
  TypeChaineCourte255Ansi AdressePhysique;
  uint8_t Remplissage1[3];
  uint32_t IdentProfesseur;
  uint8_t Remplissage2[4];
  TDateTime DateDernierModif;
  int64_t TailleDisque;
  TypeChaineCourteNAnsi<39> Checksum;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDocumentJointVLMAvant12_0_0) == 1037 &&
              offsetof(TypeNetDocumentJointVLMAvant12_0_0, NatureDocument) == 4 &&
              offsetof(TypeNetDocumentJointVLMAvant12_0_0, LibellePublie) == 5 &&
              offsetof(TypeNetDocumentJointVLMAvant12_0_0, AdressePhysique) == 517 &&
              offsetof(TypeNetDocumentJointVLMAvant12_0_0, IdentProfesseur) == 1029 &&
              offsetof(TypeNetDocumentJointVLMAvant12_0_0, IdentFichierExterne) == 1033);
static_assert(sizeof(TypeNetDocumentJointVLMAvant11_0_0) == 584 &&
              offsetof(TypeNetDocumentJointVLMAvant11_0_0, LibellePublie) == 5 &&
              offsetof(TypeNetDocumentJointVLMAvant11_0_0, AdressePhysique) == 261 &&
              offsetof(TypeNetDocumentJointVLMAvant11_0_0, IdentProfesseur) == 520 &&
              offsetof(TypeNetDocumentJointVLMAvant11_0_0, DateDernierModif) == 528 &&
              offsetof(TypeNetDocumentJointVLMAvant11_0_0, TailleDisque) == 536 &&
              offsetof(TypeNetDocumentJointVLMAvant11_0_0, Checksum) == 544);
MK_TYPEINFO_RECORD(
    TypeNetDocumentJointVLMAvant12_0_0, MK_CHAMP(TypeNetDocumentJointVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetDocumentJointVLMAvant12_0_0, NatureDocument, &TypeInfo_TypeNatureLienExterne),
    MK_CHAMP(TypeNetDocumentJointVLMAvant12_0_0, LibellePublie, &TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte),
    MK_CHAMP(TypeNetDocumentJointVLMAvant12_0_0, AdressePhysique, &TypeInfo_TypeNetDocumentJointVLMAvant12_0_0_Texte),
    MK_CHAMP(TypeNetDocumentJointVLMAvant12_0_0, IdentProfesseur, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetDocumentJointVLMAvant12_0_0, IdentFichierExterne, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetDocumentJointVLMAvant11_0_0,
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, NatureDocument, &TypeInfo_TypeNatureLienExterne),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, LibellePublie, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, AdressePhysique, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, Remplissage1,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, Remplissage2,
                            &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, DateDernierModif, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, TailleDisque, &TypeInfo_Int64),
                   MK_CHAMP(TypeNetDocumentJointVLMAvant11_0_0, Checksum,
                            &TypeInfo_ChaineCourteAnsiStockee39));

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
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurDocumentJoint {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // in every version of the others; the grades product below 11 and below
  // 12 reads its older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
