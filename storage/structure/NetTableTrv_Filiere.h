#pragma once
// Stored form of the statistical streams (FILIERE, file ".FIL"). The
// current record is written field by field; the grades product below 20
// kept a record of short strings (single-byte strings below 11) without the
// origin, which is then found from the short label. The default-row
// manager creates or adopts the forty built-in streams.
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Filiere.h"

class TNetBase;

// Current record, 15 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetFiliere(CHAMP)                                                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                  \
  CHAMP(TypeOrigineCreationFiliere, OrigineCreation, &TypeInfo_TypeOrigineCreationFiliere, Ecriture) \
  CHAMP(TypeGenreFiliere, Genre, &TypeInfo_TypeGenreFiliere, Ecriture)                               \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie)                                               \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)                                                \
  CHAMP(Boolean, Visible, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetFiliere, 15);

// Grades product from 11 to below 20, 330 bytes.
#define MK_CHAMPS_TypeNetFiliereVLMAvantTarvik(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(TypeGenreFiliere, Genre, &TypeInfo_TypeGenreFiliere, Main)            \
  CHAMP(TypeChaineCourte80, LibelleCourt, &TypeInfo_TypeChaineCourte80, Main) \
  CHAMP(TypeChaineCourte80, LibelleLong, &TypeInfo_TypeChaineCourte80, Main)  \
  CHAMP(Boolean, Visible, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFiliereVLMAvantTarvik, 330);
// Grades product below 11, 168 bytes read raw.
#define MK_CHAMPS_TypeNetFiliereVLMAvant11_0_0(CHAMP)                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeGenreFiliere, Genre, &TypeInfo_TypeGenreFiliere, Main)                    \
  CHAMP(TypeChaineCourte80Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte80Ansi, Main) \
  CHAMP(TypeChaineCourte80Ansi, LibelleLong, &TypeInfo_TypeChaineCourte80Ansi, Main)  \
  CHAMP(Boolean, Visible, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFiliereVLMAvant11_0_0, 168);

// No reference; an origin or genre beyond its enumeration is reported and
// read as its first value.
class TNetFiliere : public TNetXiTrvCopie<TypeFiliere, TypeNetFiliere, &TypeInfo_TypeNetFiliere> {
  MK_CLASSE(TNetFiliere);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetFiliere& ANet, TypeFiliere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The origin from the short label (TXiFiliere::OrigineDeLibelle).
class TNetFiliereVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeFiliere, TypeNetFiliereVLMAvantTarvik, &TypeInfo_TypeNetFiliereVLMAvantTarvik> {
  MK_CLASSE(TNetFiliereVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFiliereVLMAvantTarvik& ANet, TypeFiliere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetFiliereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeFiliere, TypeNetFiliereVLMAvant11_0_0, &TypeInfo_TypeNetFiliereVLMAvant11_0_0> {
  MK_CLASSE(TNetFiliereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFiliereVLMAvant11_0_0& ANet, TypeFiliere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

namespace NetTableTrv_Filiere {
// The genre of the built-in stream of that origin (1 to 40); College for
// any other.
TypeGenreFiliere GenreFilierePredefinie(TypeOrigineCreationFiliere AOrigine);
// Its short label, translated; empty for any other origin.
Chaine LibelleFilierePredefinie(TypeOrigineCreationFiliere AOrigine);
}  // namespace NetTableTrv_Filiere

// The forty built-in streams, one after the other in origin order: found
// by origin, else a stream of the same genre and short label is given the
// origin, else one is created with it (empty long label). While the
// server's copy is read nothing is created or changed. Failures leave the
// stream out.
class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxFiliere);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurFiliere {
 public:
  // FILIERE, file ".FIL", stored from 20.0.0.0 in the integrated base and
  // the timetable product and in every version of the grades product.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
