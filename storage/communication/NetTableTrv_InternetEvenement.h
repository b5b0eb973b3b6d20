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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/TableTrv_InternetEvenement.h"

class TNetBase;

// Current record, 62 bytes as stored (each text counts 4).
struct TypeNetInternetEvenement {
  uint32_t Ident;
  Chaine Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  Boolean SansHoraire;
  int32_t Couleur;
  Chaine Commentaire;
  Boolean Publie;
  uint8_t Genre;
  uint32_t IdentQELSession;
  uint8_t ListePublics;
  uint8_t GenreIndividu;
  uint32_t IdentIndividu;
  Boolean Verrouille;
};
MK_TYPEINFO_RECORD(TypeNetInternetEvenement, MK_CHAMP(TypeNetInternetEvenement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenement, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetEvenement, DateDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenement, DateDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenement, HeureDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenement, HeureDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenement, SansHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenement, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetInternetEvenement, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetEvenement, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenement, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetEvenement, IdentQELSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenement, ListePublics, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetEvenement, GenreIndividu, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetEvenement, IdentIndividu, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenement, Verrouille, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetEvenement) == 62);

// Every product below 21, 56 bytes: the current record up to ListePublics.
struct TypeNetInternetEvenementAvant21_0_0 {
  uint32_t Ident;
  Chaine Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  Boolean SansHoraire;
  int32_t Couleur;
  Chaine Commentaire;
  Boolean Publie;
  uint8_t Genre;
  uint32_t IdentQELSession;
  uint8_t ListePublics;
};
MK_TYPEINFO_RECORD(TypeNetInternetEvenementAvant21_0_0,
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, DateDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, DateDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, HeureDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, HeureDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, SansHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, IdentQELSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenementAvant21_0_0, ListePublics, &TypeInfo_Byte));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInternetEvenementAvant21_0_0) == 56);

#pragma pack(push, 1)
// Every product below 20, 662 bytes.
struct TypeNetInternetEvenementTrvAvant2000 {
  uint32_t Ident;
  TypeChaineCourte50 Titre;
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  Boolean SansHoraire;
  int32_t Couleur;
  TypeChaineCourte255 Commentaire;
  Boolean Publie;
  uint8_t Genre;
  uint32_t IdentQELSession;
  uint8_t ListePublics;
};
// Grades product below 11 (read raw), 336 bytes, aligned as written. The
// title is a single-byte short string of capacity 27.
struct TypeNetInternetEvenementVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Titre[28];
  TDateTime DateDeDebut;
  TDateTime DateDeFin;
  TDateTime HeureDeDebut;
  TDateTime HeureDeFin;
  Boolean SansHoraire;
  uint8_t Bourrage1[3];
  int32_t Couleur;
  TypeChaineCourte255Ansi Commentaire;
  Boolean Publie;
  uint8_t Bourrage2[7];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInternetEvenementTrvAvant2000) == 662 &&
              offsetof(TypeNetInternetEvenementTrvAvant2000, DateDeDebut) == 106 &&
              offsetof(TypeNetInternetEvenementTrvAvant2000, Commentaire) == 143 &&
              offsetof(TypeNetInternetEvenementTrvAvant2000, Publie) == 655);
static_assert(sizeof(TypeNetInternetEvenementVLMAvant11_0_0) == 336 &&
              offsetof(TypeNetInternetEvenementVLMAvant11_0_0, DateDeDebut) == 32 &&
              offsetof(TypeNetInternetEvenementVLMAvant11_0_0, SansHoraire) == 64 &&
              offsetof(TypeNetInternetEvenementVLMAvant11_0_0, Couleur) == 68 &&
              offsetof(TypeNetInternetEvenementVLMAvant11_0_0, Commentaire) == 72 &&
              offsetof(TypeNetInternetEvenementVLMAvant11_0_0, Publie) == 328);
MK_TYPEINFO_RECORD(TypeNetInternetEvenementTrvAvant2000,
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, Titre, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, DateDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, DateDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, HeureDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, HeureDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, SansHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, Commentaire, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, IdentQELSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenementTrvAvant2000, ListePublics, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetInternetEvenementVLMAvant11_0_0,
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, Titre,
                            &TypeInfo_Octets28),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, DateDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, DateDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, HeureDeDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, HeureDeFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, SansHoraire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, Bourrage1,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInternetEvenementVLMAvant11_0_0, Bourrage2,
                            &TypeInfo_Octets7));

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
