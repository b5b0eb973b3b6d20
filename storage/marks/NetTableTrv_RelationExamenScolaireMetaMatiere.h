#pragma once
// Stored form of the exam papers, each a link of an exam to a meta-subject
// (RELATIONEXAMENSCOLAIREMETAMATIERE, file ".REM"), from 20 in the
// integrated base and the timetable product, in every version of the grades
// product, whose bases below 20 kept the paper code as a wide short string
// and below 11 as a single-byte one (read only). The papers of the
// lower-secondary diploma are built-in rows, put in place by the table's
// default-row manager. Layouts: storage/forecast/format-relations-eleves.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

class TNetBase;

// Current record, 24 bytes as described (the code counts 4, written as
// text).
struct TypeNetRelationExamenScolaireMetaMatiere {
  uint32_t Ident;
  uint32_t IdentExamenScolaire;
  uint32_t IdentMetaMatiere;
  uint32_t Ordre;
  Chaine CodeEpreuve;
  uint16_t Coefficient;
  Boolean Facultatif;
  Boolean NonCalculee;
};
MK_TYPEINFO_RECORD(TypeNetRelationExamenScolaireMetaMatiere,
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, IdentExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, IdentMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, CodeEpreuve, &TypeInfo_String),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiere, NonCalculee, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationExamenScolaireMetaMatiere) == 24);

#pragma pack(push, 1)
// Grades product 11 to below 20, 28 bytes.
struct TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentExamenScolaire;
  uint32_t IdentMetaMatiere;
  uint32_t Ordre;
  TypeChaineCourte3 CodeEpreuve;
  uint16_t Coefficient;
  Boolean Facultatif;
  Boolean NonCalculee;
};
// Grades product below 11, 24 bytes read raw.
struct TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentExamenScolaire;
  uint32_t IdentMetaMatiere;
  uint32_t Ordre;
  TypeChaineCourte3Ansi CodeEpreuve;
  uint16_t Coefficient;
  Boolean Facultatif;
  Boolean NonCalculee;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik) == 28 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, CodeEpreuve) == 16 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, Coefficient) == 24 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, Facultatif) == 26 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, NonCalculee) == 27);
static_assert(sizeof(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0) == 24 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, CodeEpreuve) == 16 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, Coefficient) == 20 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, Facultatif) == 22 &&
              offsetof(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, NonCalculee) == 23);
MK_TYPEINFO_RECORD(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik,
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, IdentExamenScolaire,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, IdentMetaMatiere,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, CodeEpreuve,
                            &TypeInfo_TypeChaineCourte3),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, NonCalculee, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, IdentExamenScolaire,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, IdentMetaMatiere,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, CodeEpreuve,
                            &TypeInfo_TypeChaineCourte3Ansi),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, NonCalculee, &TypeInfo_Boolean));

// Exam and meta-subject required.
class TNetRelationExamenScolaireMetaMatiere
    : public TNetXiTrvType<TypeRelationExamenScolaireMetaMatiere, TypeNetRelationExamenScolaireMetaMatiere,
                           &TypeInfo_TypeNetRelationExamenScolaireMetaMatiere> {
  MK_CLASSE(TNetRelationExamenScolaireMetaMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationExamenScolaireMetaMatiere& ANet,
                          TypeRelationExamenScolaireMetaMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationExamenScolaireMetaMatiere& AArticle,
                        TypeNetRelationExamenScolaireMetaMatiere& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// A stored code longer than 3 characters stops the reading of the base.
class TNetRelationExamenScolaireMetaMatiereVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationExamenScolaireMetaMatiere,
                                 TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik> {
  MK_CLASSE(TNetRelationExamenScolaireMetaMatiereVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik& ANet,
                          TypeRelationExamenScolaireMetaMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The code in code page 1252; a stored length above 3 stops the reading.
class TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationExamenScolaireMetaMatiere,
                                 TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0& ANet,
                          TypeRelationExamenScolaireMetaMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The papers of the lower-secondary diploma: outside server-copy mode, for
// each built-in meta-subject (French to the regional-language A2 level) and
// each built-in exam series whose definition has a paper code, the paper is
// asked of the papers' service; a refusal (the paper is there already, or
// no service) is passed over.
class TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurRelationExamenScolaireMetaMatiere {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
