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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

class TNetBase;

// Current record, 67 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetInternetInfosDiverses(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                      \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentEnumere, &TypeInfo_Cardinal, Main)                   \
  CHAMP(Chaine, Titre, &TypeInfo_String, Copie)                             \
  CHAMP(Chaine, TitreQuestion, &TypeInfo_String, Copie)                     \
  CHAMP(Chaine, Signataire, &TypeInfo_String, Copie)                        \
  CHAMP(uint32_t, GenreReponse, &TypeInfo_Cardinal, Main) /* the ordinal */ \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Copie)                \
  CHAMP(TDateTime, DateDePublicationDebut, &TypeInfo_TDateTime, Copie)      \
  CHAMP(TDateTime, DateDePublicationFin, &TypeInfo_TDateTime, Copie)        \
  CHAMP(Boolean, InfoPubliee, &TypeInfo_Boolean, Copie)                     \
  CHAMP(Chaine, TexteQuestion, &TypeInfo_String, Copie)                     \
  CHAMP(uint32_t, TailleReponse, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(uint8_t, ListePublics, &TypeInfo_Byte, Main)                        \
  CHAMP(uint8_t, GenreIndividu, &TypeInfo_Byte, Main)                       \
  CHAMP(uint32_t, IdentIndividu, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetInfosDiverses, 67);

// Every product below 21, 62 bytes: the current record up to ListePublics.
#define MK_CHAMPS_TypeNetInternetInfosDiversesTarvikAvant21_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentEnumere, &TypeInfo_Cardinal, Main)              \
  CHAMP(Chaine, Titre, &TypeInfo_String, Main)                         \
  CHAMP(Chaine, TitreQuestion, &TypeInfo_String, Main)                 \
  CHAMP(Chaine, Signataire, &TypeInfo_String, Main)                    \
  CHAMP(uint32_t, GenreReponse, &TypeInfo_Cardinal, Main)              \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)            \
  CHAMP(TDateTime, DateDePublicationDebut, &TypeInfo_TDateTime, Main)  \
  CHAMP(TDateTime, DateDePublicationFin, &TypeInfo_TDateTime, Main)    \
  CHAMP(Boolean, InfoPubliee, &TypeInfo_Boolean, Main)                 \
  CHAMP(Chaine, TexteQuestion, &TypeInfo_String, Main)                 \
  CHAMP(uint32_t, TailleReponse, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint8_t, ListePublics, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetInfosDiversesTarvikAvant21_0_0, 62);

// Grades product below 12, 1369 bytes.
#define MK_CHAMPS_TypeNetInternetInfosDiversesVLMAvant12_0_0(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentEnumere, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TypeChaineCourte254, Titre, &TypeInfo_TypeChaineCourte254, Main)         \
  CHAMP(TypeChaineCourte254, TitreQuestion, &TypeInfo_TypeChaineCourte254, Main) \
  CHAMP(TypeChaineCourte150, Signataire, &TypeInfo_TypeChaineCourte150, Main)    \
  CHAMP(uint8_t, GenreReponse, &TypeInfo_Byte, Main)                             \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)                      \
  CHAMP(TDateTime, DateDePublicationDebut, &TypeInfo_TDateTime, Main)            \
  CHAMP(TDateTime, DateDePublicationFin, &TypeInfo_TDateTime, Main)              \
  CHAMP(Boolean, InfoPubliee, &TypeInfo_Boolean, Main)                           \
  CHAMP(uint32_t, IdentTexteQuestion, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, TailleReponse, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint8_t, ListePublics, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetInfosDiversesVLMAvant12_0_0, 1369);
// Grades product below 11 (read raw), 720 bytes, aligned as written. The
// texts are single-byte short strings of capacity 254, 254 and 150.
#define MK_CHAMPS_TypeNetInternetInfosDiversesVLMAvant11_0_0(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentCategorie, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentEnumere, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint8_t[255], Titre, &TypeInfo_Octets255, Main)               \
  CHAMP(uint8_t[255], TitreQuestion, &TypeInfo_Octets255, Main)       \
  CHAMP(uint8_t[151], Signataire, &TypeInfo_Octets151, Main)          \
  CHAMP(uint8_t, GenreReponse, &TypeInfo_Byte, Main)                  \
  CHAMP(uint8_t[6], Bourrage1, &TypeInfo_Octets6, Aucune)             \
  CHAMP(TDateTime, DateCreation, &TypeInfo_TDateTime, Main)           \
  CHAMP(TDateTime, DateDePublicationDebut, &TypeInfo_TDateTime, Main) \
  CHAMP(TDateTime, DateDePublicationFin, &TypeInfo_TDateTime, Main)   \
  CHAMP(Boolean, InfoPubliee, &TypeInfo_Boolean, Main)                \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)             \
  CHAMP(uint32_t, IdentTexteQuestion, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, TailleReponse, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint8_t[4], Bourrage3, &TypeInfo_Octets4, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetInfosDiversesVLMAvant11_0_0, 720);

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
