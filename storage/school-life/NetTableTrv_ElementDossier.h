#pragma once
// Stored form of the elements of the pupils' school-life files
// (ELEMENTDOSSIER, file ".EDO"): a file, the kind of element (absence,
// lateness, exemption, punishment, sanction, communication) and the row of
// that kind. The grades product below 20 kept the same record, below 11 an
// aligned raw record. In those old bases the elements of a dropped file,
// or naming a dropped sanction or communication, are dropped with them.
// Layouts: storage/school-life/format-devoirs-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_ElementDossier.h"

class TNetBase;

// Current record, 14 bytes.
#define MK_CHAMPS_TypeNetElementDossier(CHAMP)                                                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                                      \
  CHAMP(uint32_t, IdentDossier, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(uint8_t, GenreElement, &TypeInfo_Byte, Main) /* TypeGenreElementDossier, kept as the stored byte */ \
  CHAMP(uint32_t, IdentElement, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetElementDossier, 14);
// Grades product below 11 (read raw), 20 bytes, aligned as written.
#define MK_CHAMPS_TypeNetElementDossierVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentDossier, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint8_t, GenreElement, &TypeInfo_Byte, Main)         \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)    \
  CHAMP(uint32_t, IdentElement, &TypeInfo_Cardinal, Main)    \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)    \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetElementDossierVLMAvant11_0_0, 20);
// The grades product from 11 to below 20 kept the current record.
using TypeNetElementDossierVLMAvantTarvik = TypeNetElementDossier;

// File required; the element required in the table of its kind. A kind
// without table (6 and above) leaves the element at 0, without error.
class TNetElementDossier
    : public TNetXiTrvType<TypeElementDossier, TypeNetElementDossier, &TypeInfo_TypeNetElementDossier> {
  MK_CLASSE(TNetElementDossier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetElementDossier& ANet, TypeElementDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeElementDossier& AArticle, TypeNetElementDossier& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// As the current format; an element left without file or without element
// keeps no error, and is dropped when what it named was dropped.
class TNetElementDossierVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeElementDossier, TypeNetElementDossierVLMAvantTarvik,
                                 &TypeInfo_TypeNetElementDossier> {
  MK_CLASSE(TNetElementDossierVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetElementDossierVLMAvantTarvik& ANet, TypeElementDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetElementDossierVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeElementDossier, TypeNetElementDossierVLMAvant11_0_0,
                                 &TypeInfo_TypeNetElementDossierVLMAvant11_0_0> {
  MK_CLASSE(TNetElementDossierVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetElementDossierVLMAvant11_0_0& ANet, TypeElementDossier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurElementDossier {
 public:
  // ".EDO", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
