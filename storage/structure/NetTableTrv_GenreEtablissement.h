#pragma once
// Stored form of the kinds of establishment (GENREETABLISSEMENT, in the
// base's main file). The current record is written field by field; bases
// below 20 kept a record with a short-string label, and the timetable
// product below 16 one without the origin, which is then recognised from the
// label. The built-in kinds (the empty one, then "COLLEGE" and "LYCEE") are
// found, or created outside server-copy mode, each time the table's default
// rows are handled. Layouts and examples: storage/structure/format-etablissements.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte25.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"

class TNetBase;

// Current record, 9 bytes as stored (the label counts 4).
#define MK_CHAMPS_TypeNetGenreEtablissement(CHAMP)                                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(TypeOrigineCreationGenreEtablissement, OrigineCreation, &TypeInfo_TypeOrigineCreationGenreEtablissement, \
        Ecriture)                                                                                                \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetGenreEtablissement, 9);

// Every product below 20 (but the timetable product below 16), 57 bytes.
#define MK_CHAMPS_TypeNetGenreEtablissementTrvAvant2000(CHAMP)                                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                    \
  CHAMP(TypeOrigineCreationGenreEtablissement, OrigineCreation, &TypeInfo_TypeOrigineCreationGenreEtablissement, Main) \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGenreEtablissementTrvAvant2000, 57);
// Timetable product below 16, 56 bytes: no origin.
#define MK_CHAMPS_TypeNetGenreEtablissementQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetGenreEtablissementQELAvant1600, 56);

// An origin byte the enumeration lacks is read as OCGE_Utilisateur and
// reported.
class TNetGenreEtablissement
    : public TNetXiTrvCopie<TypeGenreEtablissement, TypeNetGenreEtablissement, &TypeInfo_TypeNetGenreEtablissement> {
  MK_CLASSE(TNetGenreEtablissement);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetGenreEtablissement& ANet, TypeGenreEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetGenreEtablissementTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementTrvAvant2000,
                                 &TypeInfo_TypeNetGenreEtablissementTrvAvant2000> {
  MK_CLASSE(TNetGenreEtablissementTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGenreEtablissementTrvAvant2000& ANet, TypeGenreEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetGenreEtablissementQELAvant1600
    : public TNetXiTrvTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementQELAvant1600,
                                 &TypeInfo_TypeNetGenreEtablissementQELAvant1600> {
  MK_CLASSE(TNetGenreEtablissementQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetGenreEtablissementQELAvant1600& ANet, TypeGenreEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

namespace NetTableTrv_GenreEtablissement {
// The origin of an old kind from its label: the words are "SCUOLA MEDIA"
// and "LICEO" in the edition of country 1, "COLLEGE" and "LYCEE" in the
// others; empty is the empty kind, the first word (case ignored) the
// college, the second the lycée, anything else a user's kind.
TypeOrigineCreationGenreEtablissement GenreDeLibelle(const Chaine& ALibelle, uint8_t APays);
}  // namespace NetTableTrv_GenreEtablissement

// Each built-in kind is found by its origin, else by its label (and then
// given the origin, directly in the table, also in server-copy mode), else
// created through the kinds' service outside server-copy mode and given the
// origin. The empty kind's number, 0 when absent, is kept by the table.
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxGenreEtablissement);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  // The empty kind.
  void InitialiserArticlesSpeciaux(bool AServeur) override;
  // "COLLEGE" then "LYCEE" (translated).
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  uint32_t TrouverOuCreerGenre(bool AServeur, TypeOrigineCreationGenreEtablissement AOrigine, const Chaine& ALibelle);
};

class TInstanciateurGenreEtablissement {
 public:
  // GENREETABLISSEMENT, in the main file, stored from 20.0.0.0 in the
  // integrated base, from 12.0.0.0 in the grades product and in every
  // version of the others; the timetable product below 16, then any product
  // below 20, read the older records. Declares the default-row manager
  // whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
