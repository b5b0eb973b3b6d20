#pragma once
// Stored form of the SMS templates in the layer common to the products
// (SMSTYPE, file ".STY"): the current record written field by field, and
// the older records of the timetable product (below 16), of the grades
// product (below 11 and below 12) and of every product below 20, read only.
// Also the translations of the older message records that the sent SMS
// share: the individual kinds and the visibility options before 20.
// Layouts: storage/communication/format-sms.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/communication/Type_CategorieMessage.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

// Current record, 30 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSMSTypeCP(CHAMP)                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                      \
  CHAMP(int32_t, _OrigineCreation, &TypeInfo_Integer, Copie)                             \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Copie)                           \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Copie)                                   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                        \
  CHAMP(Chaine, Texte, &TypeInfo_String, Copie)                                          \
  CHAMP(Boolean, ProposeParDefaut, &TypeInfo_Boolean, Copie)                             \
  CHAMP(TypeProduitsMessage, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage, Copie) \
  CHAMP(uint32_t, _OptionsVisibilite, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSMSTypeCP, 30);

// Every product below 20, 30 bytes: the options an Integer.
#define MK_CHAMPS_TypeNetSMSTypeTrvAvant20_0_0(CHAMP)                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                      \
  CHAMP(int32_t, _OrigineCreation, &TypeInfo_Integer, Copie)                             \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Main)                            \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Copie)                                   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                        \
  CHAMP(Chaine, Texte, &TypeInfo_String, Copie)                                          \
  CHAMP(Boolean, ProposeParDefaut, &TypeInfo_Boolean, Copie)                             \
  CHAMP(TypeProduitsMessage, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage, Copie) \
  CHAMP(int32_t, _OptionsVisibilite, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSMSTypeTrvAvant20_0_0, 30);

// Raw single-byte strings of the grades product below 11 (a length byte,
// then the characters of code page 1252).

// Grades product below 12, 370 bytes.
#define MK_CHAMPS_TypeNetSMSTypeVLMAvant12_0_0(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)           \
  CHAMP(TypeChaineCourte160, Texte, &TypeInfo_TypeChaineCourte160, Main)           \
  CHAMP(uint8_t, Destinataire, &TypeInfo_Byte, Main) /* TypeDestinataireSMSType */ \
  CHAMP(uint8_t, GenreInfo, &TypeInfo_Byte, Main)    /* TypeGenreInfoSMS */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSMSTypeVLMAvant12_0_0, 370);
// Grades product below 11, 188 bytes, no padding.
#define MK_CHAMPS_TypeNetSMSTypeVLMAvant11_0_0(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint8_t[21], Libelle, &TypeInfo_Octets21, Main) \
  CHAMP(uint8_t[161], Texte, &TypeInfo_Octets161, Main) \
  CHAMP(uint8_t, Destinataire, &TypeInfo_Byte, Main)    \
  CHAMP(uint8_t, GenreInfo, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSMSTypeVLMAvant11_0_0, 188);
// Timetable product below 16, 371 bytes.
#define MK_CHAMPS_TypeNetSMSTypeQELAvant16_0_0(CHAMP)                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(uint8_t, GenreDestinataire, &TypeInfo_Byte, Main) /* TypeGenreDestinataireCourrier */     \
  CHAMP(uint8_t, Categorie, &TypeInfo_Byte, Main)         /* TypeGenreModeleCourrier, not read */ \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)                          \
  CHAMP(TypeChaineCourte160, Texte, &TypeInfo_TypeChaineCourte160, Main)                          \
  CHAMP(Boolean, EstDefaut, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSMSTypeQELAvant16_0_0, 371);

namespace NetTableCP_SMSType {
// The recipient kinds of the grades product below 12.
enum TypeDestinataireSMSType : uint8_t { DESTINATAIRE_Eleve, DESTINATAIRE_Responsable, DESTINATAIRE_Professeur,
                                         DESTINATAIRE_Personnel };
// The subjects of the grades product's SMS below 12.
enum TypeGenreInfoSMS : uint8_t { SMS_Info_Eleve, SMS_Info_Diverse, SMS_Info_Retard, SMS_Info_Absence };
// The recipient kinds of the timetable product below 16.
enum TypeGenreDestinataireCourrier : uint8_t { GDC_Professeur, GDC_Responsable, GDC_Eleve };

// The individual kind of an older message record (before 20; only the
// low 7 bits count): 0 teacher, 1 guardian, 2 pupil, 3 and 4 staff, 5
// internship master, 6 inspector, 7 company contact, any other teacher.
TypeGenreIndividuMessage GenreIndividuMessageAvant20(int32_t AGenre);
// The visibility options of an older timetable-product record, as the
// Cardinal image of the set: 4 to 2, 25 to 12, 34 to 20, 36 to 32, 45 to 36,
// 53 to 41, 70 to 52, any other value to 0.
uint32_t OptionsVisibiliteAvant20(int32_t AOptions);
// The text of a raw single-byte string of ATaille bytes (at most ATaille - 1
// characters); a length byte above that raises the short-string error.
Chaine OctetsEnChaine(const uint8_t* AOctets, int32_t ATaille);
// The origin of a grades-product template by its label, compared whole and
// case-sensitively with the translated default labels.
TypeOrigineCreationSMSType OrigineDeLibelleVLM(const Chaine& ALibelle);
}  // namespace NetTableCP_SMSType

// The nine fields copied by name both ways.
class TNetSMSTypeCP : public TNetXiCommunProduitsType<TypeSMSTypeCP, TypeNetSMSTypeCP, &TypeInfo_TypeNetSMSTypeCP> {
  MK_CLASSE(TNetSMSTypeCP);

 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;
  void ConvertirDepuisNet(const TypeNetSMSTypeCP& ANet, TypeSMSTypeCP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSMSTypeCP& AArticle, TypeNetSMSTypeCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// An older record of the common layer: read only, writing raises the
// abstract-operation error.
template <class TStocke, const TTypeInfo* ATypeStocke>
class TNetSMSTypeAncien : public TNetXiCommunProduitsType<TypeSMSTypeCP, TStocke, ATypeStocke> {
 public:
  using TNetXiCommunProduitsType<TypeSMSTypeCP, TStocke, ATypeStocke>::TNetXiCommunProduitsType;
  void ConvertirVersNet(const TypeSMSTypeCP&, TStocke&, IPtr<IResultat>&, uint32_t, uint8_t) override {
    LeverErreurAbstraite();
  }
};

// The recipient kind through the table before 20; the options, for a
// timetable-product base, through the options table before 20.
class TNetSMSTypeTrvAvant20_0_0 : public TNetSMSTypeAncien<TypeNetSMSTypeTrvAvant20_0_0,
                                                           &TypeInfo_TypeNetSMSTypeTrvAvant20_0_0> {
  MK_CLASSE(TNetSMSTypeTrvAvant20_0_0);

 public:
  using TNetSMSTypeAncien::TNetSMSTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSTypeTrvAvant20_0_0& ANet, TypeSMSTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Origin from the label, category and recipient from the stored kinds,
// products {grades}, options by the recipient.
class TNetSMSTypeVLMAvant12_0_0 : public TNetSMSTypeAncien<TypeNetSMSTypeVLMAvant12_0_0,
                                                           &TypeInfo_TypeNetSMSTypeVLMAvant12_0_0> {
  MK_CLASSE(TNetSMSTypeVLMAvant12_0_0);

 public:
  using TNetSMSTypeAncien::TNetSMSTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSTypeVLMAvant12_0_0& ANet, TypeSMSTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 12, from single-byte strings; its data header is read as the
// school layer's old per-table files keep it.
class TNetSMSTypeVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeSMSTypeCP, TypeNetSMSTypeVLMAvant11_0_0,
                                                             &TypeInfo_TypeNetSMSTypeVLMAvant11_0_0> {
  MK_CLASSE(TNetSMSTypeVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSTypeVLMAvant11_0_0& ANet, TypeSMSTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// "Bonne rentrée" is the example template; category miscellaneous,
// products {timetable}, options by the recipient.
class TNetSMSTypeQELAvant16_0_0 : public TNetSMSTypeAncien<TypeNetSMSTypeQELAvant16_0_0,
                                                           &TypeInfo_TypeNetSMSTypeQELAvant16_0_0> {
  MK_CLASSE(TNetSMSTypeQELAvant16_0_0);

 public:
  using TNetSMSTypeAncien::TNetSMSTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSTypeQELAvant16_0_0& ANet, TypeSMSTypeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};
