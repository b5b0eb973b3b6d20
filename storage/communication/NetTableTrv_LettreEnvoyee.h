#pragma once
// Stored form of the school's sent letters (LETTREENVOYEE, file ".ENV"): the
// common layer's current mapping with the recipient and target translated in
// the tables of individuals by their kinds, and the older records of the
// timetable product (below 16 and below 20) and of the grades product (below
// 11, 12 and 20), read only. The oldest records named the person a letter
// was about and its archived document by file name: reading one registers
// that document as an external file (genre 3) through the external-file
// service, and a letter whose document cannot be registered is dropped
// silently. Layouts and examples: storage/communication/format-courriers.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/communication/NetTableCP_LettreEnvoyee.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

class TBaseXiTrv;
class TNetBase;

// Grades product from 12 to below 20, 57 bytes as stored: the current
// record up to ProduitEnvoyeur; the kinds are old kinds.
#define MK_CHAMPS_TypeNetLettreEnvoyeeVLMAvant20_0_0(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)               \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Main)    \
  CHAMP(Chaine, NomDestinataire, &TypeInfo_String, Main)         \
  CHAMP(uint32_t, IdentDestinataire, &TypeInfo_Cardinal, Main)   \
  CHAMP(int32_t, _GenreCible, &TypeInfo_Integer, Main)           \
  CHAMP(Chaine, NomCible, &TypeInfo_String, Main)                \
  CHAMP(Chaine, NomClasseCible, &TypeInfo_String, Main)          \
  CHAMP(uint32_t, IdentCible, &TypeInfo_Cardinal, Main)          \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Main)            \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Main)         \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, LibelleLettreType, &TypeInfo_String, Main)       \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)     \
  CHAMP(TypeProduitMessage, ProduitEnvoyeur, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetLettreEnvoyeeVLMAvant20_0_0, 57);

// Timetable product from 16 to below 20, 60 bytes as stored: the same with
// the sending product in 4 bytes.
#define MK_CHAMPS_TypeNetLettreEnvoyeeQELAvant20_0_0(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)               \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Main)    \
  CHAMP(Chaine, NomDestinataire, &TypeInfo_String, Main)         \
  CHAMP(uint32_t, IdentDestinataire, &TypeInfo_Cardinal, Main)   \
  CHAMP(int32_t, _GenreCible, &TypeInfo_Integer, Main)           \
  CHAMP(Chaine, NomCible, &TypeInfo_String, Main)                \
  CHAMP(Chaine, NomClasseCible, &TypeInfo_String, Main)          \
  CHAMP(uint32_t, IdentCible, &TypeInfo_Cardinal, Main)          \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Main)            \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Main)         \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, LibelleLettreType, &TypeInfo_String, Main)       \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, ProduitEnvoyeur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetLettreEnvoyeeQELAvant20_0_0, 60);

// Grades product from 11 to below 12, 32 bytes as stored.
#define MK_CHAMPS_TypeNetLettreEnvoyeeVLMAvant12_0_0(CHAMP)                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(uint16_t, GenreRessource, &TypeInfo_Word, Main) /* TypeGenreRessourceCourrierEnvoye */ \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                                            \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Main)                                           \
  CHAMP(Chaine, NomFichierArchive, &TypeInfo_String, Main)                                     \
  CHAMP(uint16_t, CategorieCourrier, &TypeInfo_Word, Main) /* TypeGenreModeleCourrierVLM */
MK_ENREGISTREMENT_STOCKE(TypeNetLettreEnvoyeeVLMAvant12_0_0, 32);

// Grades product below 11 (read raw), 96 bytes with padding.
#define MK_CHAMPS_TypeNetLettreEnvoyeeVLMAvant11_0_0(CHAMP)                                   \
  CHAMP(int32_t, Bidon, &TypeInfo_Integer, Main) /* not read */                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main) /* TypeGenreRessourceCourrierEnvoye */ \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)                                     \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                                           \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(TypeChaineCourte50Ansi, Commentaire, &TypeInfo_TypeChaineCourte50Ansi, Main)          \
  CHAMP(TypeChaineCourte12Ansi, NomFichierArchive, &TypeInfo_TypeChaineCourte12Ansi, Main)    \
  CHAMP(uint8_t, CategorieCourrier, &TypeInfo_Byte, Main) /* TypeGenreModeleCourrierVLM */    \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLettreEnvoyeeVLMAvant11_0_0, 96);
// Timetable product below 16, 636 bytes.
#define MK_CHAMPS_TypeNetLettreEnvoyeeQELAvant16_0_0(CHAMP)                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                           \
  CHAMP(uint8_t, GenreDestinataire, &TypeInfo_Byte, Main) /* TypeGenreDestinataireCourrier */ \
  CHAMP(uint8_t, Categorie, &TypeInfo_Byte, Main)         /* TypeGenreModeleCourrierQEL */    \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)                                           \
  CHAMP(TypeChaineCourte50, Commentaire, &TypeInfo_TypeChaineCourte50, Main) /* not read */   \
  CHAMP(TypeChaineCourte255, NomFichierArchive, &TypeInfo_TypeChaineCourte255, Main)          \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLettreEnvoyeeQELAvant16_0_0, 636);

namespace NetTableTrv_LettreEnvoyee {
// The table of the individuals of a kind (low byte of AGenre, 0 to 6:
// teachers, guardians, pupils, staff, internship masters, inspectors,
// companies); nil for any other kind.
TXiClientServeur_* TableIndividus(TBaseXiTrv* ABaseXi, int32_t AGenre);
// The number of an individual of an old message record (before 20) from its
// old kind (low byte) and ident, required: the timetable product's council
// presidents (3) and other participants (4) through the converters of the
// old councils, the grades product's staff (4) and internship masters (5).
// A kind neither knows reports ATexteGenreInexistant and gives 0.
uint32_t IndividuAvant20(TNetXiTrv* ANetXi, bool AEmploiDuTemps, int32_t AGenre, uint32_t AIdent,
                         const Chaine& ATexteGenreInexistant, IPtr<IResultat>& AErreur);
// The class of the pupil ANumeroEleve on ADate; empty when none.
Chaine NomClasseEleveALaDate(TBaseXiTrv* ABaseXi, uint32_t ANumeroEleve, TDateTime ADate);
// The first and last name of an individual of kind AGenre; empty when the
// kind has no display queries.
Chaine NomPrenomIndividu(TBaseXiTrv* ABaseXi, int32_t AGenre, uint32_t ANumero);
}  // namespace NetTableTrv_LettreEnvoyee

class TNetLettreEnvoyee : public TNetLettreEnvoyeeCP {
  MK_CLASSE(TNetLettreEnvoyee);

 public:
  using TNetLettreEnvoyeeCP::TNetLettreEnvoyeeCP;
  // Kinds 0 to 6 by their tables, 0 allowed; any other kind leaves 0 and
  // reports nothing.
  void TraduireIndividusVersArticle(const TypeNetLettreEnvoyeeCP& ANet, TypeLettreEnvoyeeCP& AArticle,
                                    IPtr<IResultat>& AErreur) override;
  void TraduireIndividusVersNet(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& ANet,
                                IPtr<IResultat>& AErreur) override;
};

// An older record: read only (writing raises the abstract-operation error);
// its stored header is read as the school tables' is.
template <class TStocke, const TTypeInfo* ATypeStocke>
class TNetLettreEnvoyeeAncien : public TNetXiTrvTypeAncien<TypeLettreEnvoyeeCP, TStocke, ATypeStocke> {
 public:
  using TNetXiTrvTypeAncien<TypeLettreEnvoyeeCP, TStocke, ATypeStocke>::TNetXiTrvTypeAncien;

  // The archived letter registered as an external file of genre 3; its
  // number, 0 on failure.
  uint32_t CreerFichierExterne(const Chaine& ANomFichier);
};

class TNetLettreEnvoyeeQELAvant20_0_0
    : public TNetLettreEnvoyeeAncien<TypeNetLettreEnvoyeeQELAvant20_0_0, &TypeInfo_TypeNetLettreEnvoyeeQELAvant20_0_0> {
  MK_CLASSE(TNetLettreEnvoyeeQELAvant20_0_0);

 public:
  using TNetLettreEnvoyeeAncien::TNetLettreEnvoyeeAncien;
  void ConvertirDepuisNet(const TypeNetLettreEnvoyeeQELAvant20_0_0& ANet, TypeLettreEnvoyeeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLettreEnvoyeeVLMAvant20_0_0
    : public TNetLettreEnvoyeeAncien<TypeNetLettreEnvoyeeVLMAvant20_0_0, &TypeInfo_TypeNetLettreEnvoyeeVLMAvant20_0_0> {
  MK_CLASSE(TNetLettreEnvoyeeVLMAvant20_0_0);

 public:
  using TNetLettreEnvoyeeAncien::TNetLettreEnvoyeeAncien;
  void ConvertirDepuisNet(const TypeNetLettreEnvoyeeVLMAvant20_0_0& ANet, TypeLettreEnvoyeeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLettreEnvoyeeVLMAvant12_0_0
    : public TNetLettreEnvoyeeAncien<TypeNetLettreEnvoyeeVLMAvant12_0_0, &TypeInfo_TypeNetLettreEnvoyeeVLMAvant12_0_0> {
  MK_CLASSE(TNetLettreEnvoyeeVLMAvant12_0_0);

 public:
  using TNetLettreEnvoyeeAncien::TNetLettreEnvoyeeAncien;
  void ConvertirDepuisNet(const TypeNetLettreEnvoyeeVLMAvant12_0_0& ANet, TypeLettreEnvoyeeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLettreEnvoyeeVLMAvant11_0_0
    : public TNetLettreEnvoyeeAncien<TypeNetLettreEnvoyeeVLMAvant11_0_0, &TypeInfo_TypeNetLettreEnvoyeeVLMAvant11_0_0> {
  MK_CLASSE(TNetLettreEnvoyeeVLMAvant11_0_0);

 public:
  using TNetLettreEnvoyeeAncien::TNetLettreEnvoyeeAncien;
  void ConvertirDepuisNet(const TypeNetLettreEnvoyeeVLMAvant11_0_0& ANet, TypeLettreEnvoyeeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetLettreEnvoyeeQELAvant16_0_0
    : public TNetLettreEnvoyeeAncien<TypeNetLettreEnvoyeeQELAvant16_0_0, &TypeInfo_TypeNetLettreEnvoyeeQELAvant16_0_0> {
  MK_CLASSE(TNetLettreEnvoyeeQELAvant16_0_0);

 public:
  using TNetLettreEnvoyeeAncien::TNetLettreEnvoyeeAncien;
  void ConvertirDepuisNet(const TypeNetLettreEnvoyeeQELAvant16_0_0& ANet, TypeLettreEnvoyeeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurLettreEnvoyee {
 public:
  // Stored from 20.0.0.0 in the integrated base and in every version of the
  // other products; the older records by product and version. No default
  // rows.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
