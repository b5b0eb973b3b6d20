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
#include "storage/communication/NetTableCP_LettreEnvoyee.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

class TBaseXiTrv;
class TNetBase;

// Grades product from 12 to below 20, 57 bytes as stored: the current
// record up to ProduitEnvoyeur; the kinds are old kinds.
struct TypeNetLettreEnvoyeeVLMAvant20_0_0 {
  uint32_t Ident;
  int32_t _GenreDestinataire;
  Chaine NomDestinataire;
  uint32_t IdentDestinataire;
  int32_t _GenreCible;
  Chaine NomCible;
  Chaine NomClasseCible;
  uint32_t IdentCible;
  int32_t _Categorie;
  TDateTime DateEnvoi;
  uint32_t IdentFichierExterne;
  Chaine LibelleLettreType;
  uint32_t IdentLettreType;
  TypeProduitMessage ProduitEnvoyeur;
};
MK_TYPEINFO_RECORD(TypeNetLettreEnvoyeeVLMAvant20_0_0,
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, NomDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, IdentDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, NomCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, NomClasseCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, IdentCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, IdentFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, LibelleLettreType, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant20_0_0, ProduitEnvoyeur, &TypeInfo_Byte));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLettreEnvoyeeVLMAvant20_0_0) == 57);

// Timetable product from 16 to below 20, 60 bytes as stored: the same with
// the sending product in 4 bytes.
struct TypeNetLettreEnvoyeeQELAvant20_0_0 {
  uint32_t Ident;
  int32_t _GenreDestinataire;
  Chaine NomDestinataire;
  uint32_t IdentDestinataire;
  int32_t _GenreCible;
  Chaine NomCible;
  Chaine NomClasseCible;
  uint32_t IdentCible;
  int32_t _Categorie;
  TDateTime DateEnvoi;
  uint32_t IdentFichierExterne;
  Chaine LibelleLettreType;
  uint32_t IdentLettreType;
  uint32_t ProduitEnvoyeur;
};
MK_TYPEINFO_RECORD(TypeNetLettreEnvoyeeQELAvant20_0_0,
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, NomDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, IdentDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, NomCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, NomClasseCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, IdentCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, IdentFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, LibelleLettreType, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant20_0_0, ProduitEnvoyeur, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLettreEnvoyeeQELAvant20_0_0) == 60);

// Grades product from 11 to below 12, 32 bytes as stored.
struct TypeNetLettreEnvoyeeVLMAvant12_0_0 {
  uint32_t Ident;
  uint16_t GenreRessource;  // TypeGenreRessourceCourrierEnvoye
  uint32_t IdentRessource;
  TDateTime Date;
  uint32_t IdentLettreType;
  Chaine Commentaire;
  Chaine NomFichierArchive;
  uint16_t CategorieCourrier;  // TypeGenreModeleCourrierVLM
};
MK_TYPEINFO_RECORD(TypeNetLettreEnvoyeeVLMAvant12_0_0,
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, GenreRessource, &TypeInfo_Word),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, NomFichierArchive, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant12_0_0, CategorieCourrier, &TypeInfo_Word));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLettreEnvoyeeVLMAvant12_0_0) == 32);

#pragma pack(push, 1)
// Grades product below 11 (read raw), 96 bytes with padding.
struct TypeNetLettreEnvoyeeVLMAvant11_0_0 {
  int32_t Bidon;  // not read
  uint32_t Ident;
  uint8_t GenreRessource;  // TypeGenreRessourceCourrierEnvoye
  uint8_t Bourrage1[3];
  uint32_t IdentRessource;
  TDateTime Date;
  uint32_t IdentLettreType;
  TypeChaineCourte50Ansi Commentaire;
  TypeChaineCourte12Ansi NomFichierArchive;
  uint8_t CategorieCourrier;  // TypeGenreModeleCourrierVLM
  uint8_t Bourrage2[3];
};
// Timetable product below 16, 636 bytes.
struct TypeNetLettreEnvoyeeQELAvant16_0_0 {
  uint32_t Ident;
  uint8_t GenreDestinataire;  // TypeGenreDestinataireCourrier
  uint8_t Categorie;          // TypeGenreModeleCourrierQEL
  uint32_t IdentRessource;
  TDateTime Date;
  TypeChaineCourte50 Commentaire;  // not read
  TypeChaineCourte255 NomFichierArchive;
  uint32_t IdentLettreType;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetLettreEnvoyeeVLMAvant11_0_0) == 96 &&
              offsetof(TypeNetLettreEnvoyeeVLMAvant11_0_0, GenreRessource) == 8 &&
              offsetof(TypeNetLettreEnvoyeeVLMAvant11_0_0, IdentRessource) == 12 &&
              offsetof(TypeNetLettreEnvoyeeVLMAvant11_0_0, Date) == 16 &&
              offsetof(TypeNetLettreEnvoyeeVLMAvant11_0_0, IdentLettreType) == 24 &&
              offsetof(TypeNetLettreEnvoyeeVLMAvant11_0_0, Commentaire) == 28 &&
              offsetof(TypeNetLettreEnvoyeeVLMAvant11_0_0, NomFichierArchive) == 79 &&
              offsetof(TypeNetLettreEnvoyeeVLMAvant11_0_0, CategorieCourrier) == 92);
static_assert(sizeof(TypeNetLettreEnvoyeeQELAvant16_0_0) == 636 &&
              offsetof(TypeNetLettreEnvoyeeQELAvant16_0_0, IdentRessource) == 6 &&
              offsetof(TypeNetLettreEnvoyeeQELAvant16_0_0, Commentaire) == 18 &&
              offsetof(TypeNetLettreEnvoyeeQELAvant16_0_0, NomFichierArchive) == 120 &&
              offsetof(TypeNetLettreEnvoyeeQELAvant16_0_0, IdentLettreType) == 632);
MK_TYPEINFO_RECORD(TypeNetLettreEnvoyeeVLMAvant11_0_0,
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, Bidon, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, NomFichierArchive, &TypeInfo_TypeChaineCourte12Ansi),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, CategorieCourrier, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreEnvoyeeVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets3));
MK_TYPEINFO_RECORD(TypeNetLettreEnvoyeeQELAvant16_0_0,
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, GenreDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, Categorie, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, Commentaire, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, NomFichierArchive, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetLettreEnvoyeeQELAvant16_0_0, IdentLettreType, &TypeInfo_Cardinal));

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
