#pragma once
// Stored form of the agenda events of the web spaces (INTERNETEVENEMENT,
// file ".IEV"). The current record is written field by field; every
// product below 21 stored no author nor lock, below 20 its texts in short
// strings; the grades product below 11 kept an aligned raw record with
// single-byte short strings, addressed to the parents. The old formats are
// read only. Layouts: storage/communication/format-agenda-menus.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetEvenement.h"

class TNetBase;

// Current record, 62 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetInternetEvenement(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(Chaine, Titre, &TypeInfo_String, Copie)                  \
  CHAMP(TDateTime, DateDeDebut, &TypeInfo_TDateTime, Ecriture)   \
  CHAMP(TDateTime, DateDeFin, &TypeInfo_TDateTime, Ecriture)     \
  CHAMP(TDateTime, HeureDeDebut, &TypeInfo_TDateTime, Ecriture)  \
  CHAMP(TDateTime, HeureDeFin, &TypeInfo_TDateTime, Ecriture)    \
  CHAMP(Boolean, SansHoraire, &TypeInfo_Boolean, Ecriture)       \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Ecriture)           \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)            \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Ecriture)            \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                    \
  CHAMP(uint32_t, IdentQELSession, &TypeInfo_Cardinal, Ecriture) \
  CHAMP(uint8_t, ListePublics, &TypeInfo_Byte, Main)             \
  CHAMP(uint8_t, GenreIndividu, &TypeInfo_Byte, Main)            \
  CHAMP(uint32_t, IdentIndividu, &TypeInfo_Cardinal, Main)       \
  CHAMP(Boolean, Verrouille, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetEvenement, 62);

// Every product below 21, 56 bytes: the current record up to ListePublics.
#define MK_CHAMPS_TypeNetInternetEvenementAvant21_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)           \
  CHAMP(Chaine, Titre, &TypeInfo_String, Copie)              \
  CHAMP(TDateTime, DateDeDebut, &TypeInfo_TDateTime, Main)   \
  CHAMP(TDateTime, DateDeFin, &TypeInfo_TDateTime, Main)     \
  CHAMP(TDateTime, HeureDeDebut, &TypeInfo_TDateTime, Main)  \
  CHAMP(TDateTime, HeureDeFin, &TypeInfo_TDateTime, Main)    \
  CHAMP(Boolean, SansHoraire, &TypeInfo_Boolean, Main)       \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)           \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)        \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Main)            \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                \
  CHAMP(uint32_t, IdentQELSession, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, ListePublics, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInternetEvenementAvant21_0_0, 56);

// Every product below 20, 662 bytes.
#define MK_CHAMPS_TypeNetInternetEvenementTrvAvant2000(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TypeChaineCourte50, Titre, &TypeInfo_TypeChaineCourte50, Main)         \
  CHAMP(TDateTime, DateDeDebut, &TypeInfo_TDateTime, Main)                     \
  CHAMP(TDateTime, DateDeFin, &TypeInfo_TDateTime, Main)                       \
  CHAMP(TDateTime, HeureDeDebut, &TypeInfo_TDateTime, Main)                    \
  CHAMP(TDateTime, HeureDeFin, &TypeInfo_TDateTime, Main)                      \
  CHAMP(Boolean, SansHoraire, &TypeInfo_Boolean, Main)                         \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Main)                             \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Main)                              \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                                  \
  CHAMP(uint32_t, IdentQELSession, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint8_t, ListePublics, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetEvenementTrvAvant2000, 662);
// Grades product below 11 (read raw), 336 bytes, aligned as written. The
// title is a single-byte short string of capacity 27.
#define MK_CHAMPS_TypeNetInternetEvenementVLMAvant11_0_0(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(uint8_t[28], Titre, &TypeInfo_Octets28, Main)                                  \
  CHAMP(TDateTime, DateDeDebut, &TypeInfo_TDateTime, Copie)                            \
  CHAMP(TDateTime, DateDeFin, &TypeInfo_TDateTime, Copie)                              \
  CHAMP(TDateTime, HeureDeDebut, &TypeInfo_TDateTime, Copie)                           \
  CHAMP(TDateTime, HeureDeFin, &TypeInfo_TDateTime, Copie)                             \
  CHAMP(Boolean, SansHoraire, &TypeInfo_Boolean, Copie)                                \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)                              \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                    \
  CHAMP(TypeChaineCourte255Ansi, Commentaire, &TypeInfo_TypeChaineCourte255Ansi, Main) \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(uint8_t[7], Bourrage2, &TypeInfo_Octets7, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetEvenementVLMAvant11_0_0, 336);

// The author by its kind: none for an administrative author, translated
// (required) for an inspector, a staff member or a teacher, otherwise none
// and "Individu inexistant". The session ident of the timetable product is
// copied as it is. Nothing for a deletion command.
class TNetInternetEvenement
    : public TNetXiTrvType<TypeInternetEvenement, TypeNetInternetEvenement, &TypeInfo_TypeNetInternetEvenement> {
  MK_CLASSE(TNetInternetEvenement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetEvenement& ANet, TypeInternetEvenement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetEvenement& AArticle, TypeNetInternetEvenement& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// No author, unlocked.
class TNetInternetEvenementAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeInternetEvenement, TypeNetInternetEvenementAvant21_0_0,
                                 &TypeInfo_TypeNetInternetEvenementAvant21_0_0> {
  MK_CLASSE(TNetInternetEvenementAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetEvenementAvant21_0_0& ANet, TypeInternetEvenement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 21, texts from short strings.
class TNetInternetEvenementTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeInternetEvenement, TypeNetInternetEvenementTrvAvant2000,
                                 &TypeInfo_TypeNetInternetEvenementTrvAvant2000> {
  MK_CLASSE(TNetInternetEvenementTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetEvenementTrvAvant2000& ANet, TypeInternetEvenement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Texts from single-byte short strings; an ordinary event for the parents,
// with no session. Nothing for a deletion command.
class TNetInternetEvenementVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetEvenement, TypeNetInternetEvenementVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetEvenementVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetEvenementVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetEvenementVLMAvant11_0_0& ANet, TypeInternetEvenement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInternetEvenement {
 public:
  // ".IEV", stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
