#pragma once
// Stored form of the news items (INTERNETINFOSDIVERSES, file ".IID"). The
// current record is written field by field; every product below 21 stored
// no author; the grades product kept its texts in short strings below 12
// (the question's text in the old texts table) and in single-byte short
// strings below 11, then addressed to the parents only. The old formats are
// read only. Layouts: storage/communication/format-actualites-questionnaires.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

class TNetBase;

// Current record, 67 bytes as stored (each text counts 4).
struct TypeNetInternetInfosDiverses {
  uint32_t Ident;
  uint32_t IdentCategorie;
  uint32_t IdentEnumere;
  Chaine Titre;
  Chaine TitreQuestion;
  Chaine Signataire;
  uint32_t GenreReponse;  // the ordinal
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  Boolean InfoPubliee;
  Chaine TexteQuestion;
  uint32_t TailleReponse;
  uint8_t ListePublics;
  uint8_t GenreIndividu;
  uint32_t IdentIndividu;
};
MK_TYPEINFO_RECORD(TypeNetInternetInfosDiverses, MK_CHAMP(TypeNetInternetInfosDiverses, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiverses, IdentCategorie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiverses, IdentEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiverses, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiverses, TitreQuestion, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiverses, Signataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiverses, GenreReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiverses, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiverses, DateDePublicationDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiverses, DateDePublicationFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiverses, InfoPubliee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetInfosDiverses, TexteQuestion, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiverses, TailleReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiverses, ListePublics, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetInfosDiverses, GenreIndividu, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetInfosDiverses, IdentIndividu, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetInfosDiverses) == 67);

// Every product below 21, 62 bytes: the current record up to ListePublics.
struct TypeNetInternetInfosDiversesTarvikAvant21_0_0 {
  uint32_t Ident;
  uint32_t IdentCategorie;
  uint32_t IdentEnumere;
  Chaine Titre;
  Chaine TitreQuestion;
  Chaine Signataire;
  uint32_t GenreReponse;
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  Boolean InfoPubliee;
  Chaine TexteQuestion;
  uint32_t TailleReponse;
  uint8_t ListePublics;
};
MK_TYPEINFO_RECORD(TypeNetInternetInfosDiversesTarvikAvant21_0_0,
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, IdentCategorie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, IdentEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, TitreQuestion, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, Signataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, GenreReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, DateDePublicationDebut,
                            &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, DateDePublicationFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, InfoPubliee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, TexteQuestion, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, TailleReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesTarvikAvant21_0_0, ListePublics, &TypeInfo_Byte));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetInfosDiversesTarvikAvant21_0_0) == 62);

#pragma pack(push, 1)
// Grades product below 12, 1369 bytes.
struct TypeNetInternetInfosDiversesVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentCategorie;
  uint32_t IdentEnumere;
  TypeChaineCourte254 Titre;
  TypeChaineCourte254 TitreQuestion;
  TypeChaineCourte150 Signataire;
  uint8_t GenreReponse;
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  Boolean InfoPubliee;
  uint32_t IdentTexteQuestion;
  uint32_t TailleReponse;
  uint8_t ListePublics;
};
// Grades product below 11 (read raw), 720 bytes, aligned as written. The
// texts are single-byte short strings of capacity 254, 254 and 150.
struct TypeNetInternetInfosDiversesVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentCategorie;
  uint32_t IdentEnumere;
  uint8_t Titre[255];
  uint8_t TitreQuestion[255];
  uint8_t Signataire[151];
  uint8_t GenreReponse;
  uint8_t Bourrage1[6];
  TDateTime DateCreation;
  TDateTime DateDePublicationDebut;
  TDateTime DateDePublicationFin;
  Boolean InfoPubliee;
  uint8_t Bourrage2[3];
  uint32_t IdentTexteQuestion;
  uint32_t TailleReponse;
  uint8_t Bourrage3[4];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetInfosDiversesVLMAvant12_0_0) == 1369 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant12_0_0, Signataire) == 1032 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant12_0_0, GenreReponse) == 1334 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant12_0_0, IdentTexteQuestion) == 1360);
static_assert(sizeof(TypeNetInternetInfosDiversesVLMAvant11_0_0) == 720 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, Titre) == 12 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, TitreQuestion) == 267 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, Signataire) == 522 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, GenreReponse) == 673 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, DateCreation) == 680 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, InfoPubliee) == 704 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, IdentTexteQuestion) == 708 &&
              offsetof(TypeNetInternetInfosDiversesVLMAvant11_0_0, TailleReponse) == 712);
MK_TYPEINFO_RECORD(TypeNetInternetInfosDiversesVLMAvant12_0_0,
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, IdentCategorie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, IdentEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, Titre, &TypeInfo_TypeChaineCourte254),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, TitreQuestion, &TypeInfo_TypeChaineCourte254),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, Signataire, &TypeInfo_TypeChaineCourte150),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, GenreReponse, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, DateDePublicationDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, DateDePublicationFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, InfoPubliee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, IdentTexteQuestion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, TailleReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant12_0_0, ListePublics, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetInternetInfosDiversesVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, IdentCategorie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, IdentEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, Titre,
                            &TypeInfo_Octets255),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, TitreQuestion,
                            &TypeInfo_Octets255),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, Signataire,
                            &TypeInfo_Octets151),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, GenreReponse, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, Bourrage1,
                            &TypeInfo_Octets6),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, DateDePublicationDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, DateDePublicationFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, InfoPubliee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, Bourrage2,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, IdentTexteQuestion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, TailleReponse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetInfosDiversesVLMAvant11_0_0, Bourrage3,
                            &TypeInfo_Octets4));

// The category (required) and the list (optional) translated; the author
// by its kind: none for an administrative author, translated (required)
// for a staff member or a teacher, otherwise none and "Individu
// inexistant". An unknown kind of answer is reported and read as none.
// Nothing for a deletion command.
class TNetInternetInfosDiverses
    : public TNetXiTrvType<TypeInternetInfosDiverses, TypeNetInternetInfosDiverses,
                           &TypeInfo_TypeNetInternetInfosDiverses> {
  MK_CLASSE(TNetInternetInfosDiverses);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetInfosDiverses& ANet, TypeInternetInfosDiverses& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetInfosDiverses& AArticle, TypeNetInternetInfosDiverses& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// As the current reading, with an administrative author.
class TNetInternetInfosDiversesTarvikAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeInternetInfosDiverses, TypeNetInternetInfosDiversesTarvikAvant21_0_0,
                                 &TypeInfo_TypeNetInternetInfosDiversesTarvikAvant21_0_0> {
  MK_CLASSE(TNetInternetInfosDiversesTarvikAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetInfosDiversesTarvikAvant21_0_0& ANet,
                          TypeInternetInfosDiverses& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Texts from short strings, the question's text from the old texts table.
class TNetInternetInfosDiversesVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeInternetInfosDiverses, TypeNetInternetInfosDiversesVLMAvant12_0_0,
                                 &TypeInfo_TypeNetInternetInfosDiversesVLMAvant12_0_0> {
  MK_CLASSE(TNetInternetInfosDiversesVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetInfosDiversesVLMAvant12_0_0& ANet,
                          TypeInternetInfosDiverses& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 12, texts from single-byte short strings; addressed to the
// parents.
class TNetInternetInfosDiversesVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetInfosDiverses, TypeNetInternetInfosDiversesVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetInfosDiversesVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetInfosDiversesVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetInfosDiversesVLMAvant11_0_0& ANet,
                          TypeInternetInfosDiverses& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInternetInfosDiverses {
 public:
  // ".IID", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product; older
  // records below 11 and 12 (grades product) and below 21 (any product).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
