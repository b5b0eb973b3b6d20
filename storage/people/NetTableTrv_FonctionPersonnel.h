#pragma once
// Stored form of the staff functions (FONCTIONPERSONNEL, in the base's main
// file). The current record is written field by field; below 21 the genre
// used an older order of the genres, and below 20 the name was a short
// string. The five predefined functions are found or created after each
// read.
// Layouts and examples: storage/people/format-personnels-fonctions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"

class TNetBase;

// The genres as bases below 21 numbered them.
enum class TypeGenreFonctionPersonnelAvant21 : uint8_t {
  FPAvant21_Aucune,
  FPAvant21_Direction,
  FPAvant21_VieScolaire,
  FPAvant21_Encadrement,
  FPAvant21_Autre,
  FPAvant21_Administratif,
};

// Current record (and the record below 21, whose genre byte is a
// TypeGenreFonctionPersonnelAvant21), 10 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetFonctionPersonnel(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)           \
  CHAMP(uint8_t, GenreFonction, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetFonctionPersonnel, 10);
using TypeNetFonctionPersonnelTrvAvant2100 = TypeNetFonctionPersonnel;

// Every base below 20, 68 packed bytes.
#define MK_CHAMPS_TypeNetFonctionPersonnelTrvAvant2000(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)              \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(uint8_t, GenreFonction, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFonctionPersonnelTrvAvant2000, 68);

// Both ways, every field; an origin or genre beyond its enumeration is
// reported and read as the first value.
class TNetFonctionPersonnel
    : public TNetXiTrvType<TypeFonctionPersonnel, TypeNetFonctionPersonnel, &TypeInfo_TypeNetFonctionPersonnel> {
  MK_CLASSE(TNetFonctionPersonnel);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetFonctionPersonnel& ANet, TypeFonctionPersonnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeFonctionPersonnel& AArticle, TypeNetFonctionPersonnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The genre in the older order (its low 7 bits; an unknown value leaves
// the genre as initialised); the social worker's function always reads as
// "other".
class TNetFonctionPersonnelTrvAvant2100
    : public TNetXiTrvTypeAncien<TypeFonctionPersonnel, TypeNetFonctionPersonnelTrvAvant2100,
                                 &TypeInfo_TypeNetFonctionPersonnel> {
  MK_CLASSE(TNetFonctionPersonnelTrvAvant2100);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFonctionPersonnelTrvAvant2100& ANet, TypeFonctionPersonnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The same with the name as a short string.
class TNetFonctionPersonnelTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeFonctionPersonnel, TypeNetFonctionPersonnelTrvAvant2000,
                                 &TypeInfo_TypeNetFonctionPersonnelTrvAvant2000> {
  MK_CLASSE(TNetFonctionPersonnelTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFonctionPersonnelTrvAvant2000& ANet, TypeFonctionPersonnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The five predefined functions (teacher, social worker, head, supervisor,
// school-life adviser): found by origin, else by name (keeping the found
// row's own origin), else created through the functions' service outside
// server-copy mode; each is then declared to the table. Failures are
// swallowed.
class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxFonctionPersonnel);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurFonctionPersonnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, 16.0.0.0
  // in the timetable product, 12.0.0.0 in the grades product. The manager
  // is declared whatever the registration gave.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
