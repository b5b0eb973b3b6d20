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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

class TNetBase;

// Current record, 24 bytes as described (the code counts 4, written as
// text).
#define MK_CHAMPS_TypeNetRelationExamenScolaireMetaMatiere(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)            \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Ecriture)            \
  CHAMP(Chaine, CodeEpreuve, &TypeInfo_String, Copie)             \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Ecriture)          \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Ecriture)         \
  CHAMP(Boolean, NonCalculee, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationExamenScolaireMetaMatiere, 24);

// Grades product 11 to below 20, 28 bytes.
#define MK_CHAMPS_TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)                              \
  CHAMP(TypeChaineCourte3, CodeEpreuve, &TypeInfo_TypeChaineCourte3, Main)      \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Main)                            \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Main)                           \
  CHAMP(Boolean, NonCalculee, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationExamenScolaireMetaMatiereVLMAvantTarvik, 28);
// Grades product below 11, 24 bytes read raw.
#define MK_CHAMPS_TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte3Ansi, CodeEpreuve, &TypeInfo_TypeChaineCourte3Ansi, Main) \
  CHAMP(uint16_t, Coefficient, &TypeInfo_Word, Main)                               \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Main)                              \
  CHAMP(Boolean, NonCalculee, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationExamenScolaireMetaMatiereVLMAvant11_0_0, 24);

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
