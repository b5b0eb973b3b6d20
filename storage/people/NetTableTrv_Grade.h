#pragma once
// Stored form of the teachers' grades (GRADE, in the base's main file). The
// current record is written field by field; every product below 20 kept the
// label in a wide short string, and the timetable product below 16 kept no
// origin, the built-in grades being recognised by their label. The
// default-row manager creates or adopts the three built-in grades. Old
// formats are read only. Layouts and examples:
// storage/people/format-fonctions-grades-inspecteurs.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Grade.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetGrade(CHAMP)                                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                              \
  CHAMP(TypeOrigineCreationGrade, OrigineCreation, &TypeInfo_TypeOrigineCreationGrade, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetGrade, 9);

// Every product below 20, 57 bytes.
#define MK_CHAMPS_TypeNetGradeTrvAvant2000(CHAMP)                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(TypeOrigineCreationGrade, OrigineCreation, &TypeInfo_TypeOrigineCreationGrade, Main) \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGradeTrvAvant2000, 57);
// Timetable product below 16, 56 bytes.
#define MK_CHAMPS_TypeNetGradeQELAvant1600(CHAMP)  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGradeQELAvant1600, 56);

namespace NetTableTrv_Grade {
// The origin of a grade of the timetable product below 16: "PEGC",
// "AGREGE" and "AE" (case ignored, the whole label) name the built-in
// grades, any other label a user's grade.
TypeOrigineCreationGrade OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_Grade

// An origin beyond the enumeration is reported and read as the user's.
class TNetGrade : public TNetXiTrvCopie<TypeGrade, TypeNetGrade, &TypeInfo_TypeNetGrade> {
  MK_CLASSE(TNetGrade);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetGrade& ANet, TypeGrade& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetGradeTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeGrade, TypeNetGradeTrvAvant2000, &TypeInfo_TypeNetGradeTrvAvant2000> {
  MK_CLASSE(TNetGradeTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGradeTrvAvant2000& ANet, TypeGrade& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetGradeQELAvant1600
    : public TNetXiTrvTypeAncien<TypeGrade, TypeNetGradeQELAvant1600, &TypeInfo_TypeNetGradeQELAvant1600> {
  MK_CLASSE(TNetGradeQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGradeQELAvant1600& ANet, TypeGrade& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The three built-in grades, PEGC, AGREGE, AE in that order: a grade of
// the origin is kept as it is; else a grade of the translated label, or
// one created through the grades' service (not while the server's copy is
// read), is given the origin. A creation that fails leaves that grade out;
// a grade that cannot be given its origin ends the manager's work (the
// grades after it are not handled).
class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxGrade);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurGrade {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable
  // product. Declares the default-row manager whatever the registration
  // gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
