#pragma once
// Stored form of the school's sent SMS (SMSENVOYE, file ".SMS"): the common
// layer's current mapping with the recipient and target translated in the
// tables of individuals by their kinds (teachers to inspectors; companies
// are not translated), and the older records of the timetable product
// (below 16 and below 20) and of the grades product (below 11, 12 and 20),
// read only. Old SMS need no external file: none is ever dropped.
// Layouts and examples: storage/communication/format-courriers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/communication/NetTableCP_SMSEnvoye.h"
#include "storage/common/TypeInfoTableauxBruts.h"

class TNetBase;

// Grades product from 12 to below 20, 78 bytes as stored: the current
// record, whose kinds are old kinds.
using TypeNetSMSEnvoyeVLMAvant20_0_0 = TypeNetSMSEnvoyeCP;

// Timetable product from 16 to below 20, 81 bytes as stored: the sending
// product in 4 bytes.
struct TypeNetSMSEnvoyeQELAvant20_0_0 {
  uint32_t Ident;
  Chaine JVSMID;
  TDateTime DateEnvoi;
  int32_t _GenreCible;
  Chaine NomCible;
  Chaine NomClasseCible;
  uint32_t IdentCible;
  int32_t _GenreDestinataire;
  Chaine NomDestinataire;
  Chaine TelDestinataire;
  uint32_t IdentDestinataire;
  Chaine LibelleSMSType;
  uint32_t IdentSMSType;
  Chaine Texte;
  int32_t CodeStatut;
  Chaine Erreur;
  double Cout;
  uint32_t ProduitEnvoyeur;
  Boolean EstExtrait;
};
MK_TYPEINFO_RECORD(TypeNetSMSEnvoyeQELAvant20_0_0, MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, JVSMID, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, NomCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, NomClasseCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, IdentCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, NomDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, TelDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, IdentDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, LibelleSMSType, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, Texte, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, CodeStatut, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, Erreur, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, Cout, &TypeInfo_Double),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, ProduitEnvoyeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant20_0_0, EstExtrait, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSMSEnvoyeQELAvant20_0_0) == 81);

// Raw single-byte strings of the grades product below 11 (a length byte,
// then the characters of code page 1252), by their field widths.

#pragma pack(push, 1)
// Grades product from 11 to below 12, 725 bytes.
struct TypeNetSMSEnvoyeVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte15 JVSMID;
  TDateTime DateEnvoi;
  uint8_t GenreRessource;  // TypeGenreRessourceSMS
  uint32_t IdentRessource;
  uint32_t IdentSMSType;
  TypeChaineCourte160 Texte;
  TypeChaineCourte46 Destinataire;
  TypeChaineCourte20 TelDestinataire;
  int32_t CodeStatut;
  TypeChaineCourte100 Erreur;
  double Cout;
};
// Grades product below 11 (read raw), 392 bytes with padding.
struct TypeNetSMSEnvoyeVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t JVSMID[20];
  TDateTime DateEnvoi;
  uint8_t GenreRessource;
  uint8_t Bourrage1[3];
  uint32_t IdentRessource;
  uint32_t IdentSMSType;
  uint8_t Texte[161];
  uint8_t Destinataire[47];
  uint8_t TelDestinataire[21];
  uint8_t Bourrage2[3];
  int32_t CodeStatut;
  uint8_t Erreur[101];
  uint8_t Bourrage3[3];
  double Cout;
};
// Timetable product below 16, 631 bytes.
struct TypeNetSMSEnvoyeQELAvant16_0_0 {
  uint32_t Ident;
  TypeChaineCourte15 JVSMID;
  TDateTime DateEnvoi;
  uint8_t GenreDestinataire;  // TypeGenreIndividuMessage
  uint32_t IdentDestinataire;
  uint32_t IdentSMSType;
  TypeChaineCourte20 Telephone;
  int32_t CodeStatut;
  TypeChaineCourte100 Erreur;
  double Cout;
  TypeChaineCourte160 Texte;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSMSEnvoyeVLMAvant12_0_0) == 725 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant12_0_0, GenreRessource) == 44 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant12_0_0, Texte) == 53 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant12_0_0, CodeStatut) == 511 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant12_0_0, Cout) == 717);
static_assert(sizeof(TypeNetSMSEnvoyeVLMAvant11_0_0) == 392 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, DateEnvoi) == 24 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, GenreRessource) == 32 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, IdentRessource) == 36 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, Texte) == 44 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, Destinataire) == 205 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, TelDestinataire) == 252 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, CodeStatut) == 276 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, Erreur) == 280 &&
              offsetof(TypeNetSMSEnvoyeVLMAvant11_0_0, Cout) == 384);
static_assert(sizeof(TypeNetSMSEnvoyeQELAvant16_0_0) == 631 &&
              offsetof(TypeNetSMSEnvoyeQELAvant16_0_0, GenreDestinataire) == 44 &&
              offsetof(TypeNetSMSEnvoyeQELAvant16_0_0, Telephone) == 53 &&
              offsetof(TypeNetSMSEnvoyeQELAvant16_0_0, Texte) == 309);
MK_TYPEINFO_RECORD(TypeNetSMSEnvoyeVLMAvant12_0_0, MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, JVSMID, &TypeInfo_TypeChaineCourte15),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, Texte, &TypeInfo_TypeChaineCourte160),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, Destinataire, &TypeInfo_TypeChaineCourte46),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, TelDestinataire, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, CodeStatut, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, Erreur, &TypeInfo_TypeChaineCourte100),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant12_0_0, Cout, &TypeInfo_Double));
MK_TYPEINFO_RECORD(TypeNetSMSEnvoyeVLMAvant11_0_0, MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, JVSMID, &TypeInfo_Octets20),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Texte, &TypeInfo_Octets161),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Destinataire, &TypeInfo_Octets47),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, TelDestinataire, &TypeInfo_Octets21),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, CodeStatut, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Erreur, &TypeInfo_Octets101),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetSMSEnvoyeVLMAvant11_0_0, Cout, &TypeInfo_Double));
MK_TYPEINFO_RECORD(TypeNetSMSEnvoyeQELAvant16_0_0, MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, JVSMID, &TypeInfo_TypeChaineCourte15),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, GenreDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, IdentDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, Telephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, CodeStatut, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, Erreur, &TypeInfo_TypeChaineCourte100),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, Cout, &TypeInfo_Double),
                   MK_CHAMP(TypeNetSMSEnvoyeQELAvant16_0_0, Texte, &TypeInfo_TypeChaineCourte160));

class TNetSMSEnvoye : public TNetSMSEnvoyeCP {
  MK_CLASSE(TNetSMSEnvoye);

 public:
  using TNetSMSEnvoyeCP::TNetSMSEnvoyeCP;
  // Kinds 0 to 5 by their tables, 0 allowed; companies and any other kind
  // leave 0 and report nothing.
  void TraduireIndividusVersArticle(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AArticle,
                                    IPtr<IResultat>& AErreur) override;
  void TraduireIndividusVersNet(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& ANet,
                                IPtr<IResultat>& AErreur) override;
};

class TNetSMSEnvoyeQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeQELAvant20_0_0,
                                 &TypeInfo_TypeNetSMSEnvoyeQELAvant20_0_0> {
  MK_CLASSE(TNetSMSEnvoyeQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSEnvoyeQELAvant20_0_0& ANet, TypeSMSEnvoyeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSMSEnvoyeVLMAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeVLMAvant20_0_0, &TypeInfo_TypeNetSMSEnvoyeCP> {
  MK_CLASSE(TNetSMSEnvoyeVLMAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSEnvoyeVLMAvant20_0_0& ANet, TypeSMSEnvoyeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSMSEnvoyeVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeVLMAvant12_0_0,
                                 &TypeInfo_TypeNetSMSEnvoyeVLMAvant12_0_0> {
  MK_CLASSE(TNetSMSEnvoyeVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSEnvoyeVLMAvant12_0_0& ANet, TypeSMSEnvoyeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSMSEnvoyeVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeVLMAvant11_0_0,
                                 &TypeInfo_TypeNetSMSEnvoyeVLMAvant11_0_0> {
  MK_CLASSE(TNetSMSEnvoyeVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSMSEnvoyeVLMAvant11_0_0& ANet, TypeSMSEnvoyeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSMSEnvoyeQELAvant16_0_0
    : public TNetXiTrvTypeAncien<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeQELAvant16_0_0,
                                 &TypeInfo_TypeNetSMSEnvoyeQELAvant16_0_0> {
  MK_CLASSE(TNetSMSEnvoyeQELAvant16_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  // A stored recipient kind outside the enumeration is reported in the row's
  // errors and the recipient left empty; the row is still read.
  void ConvertirDepuisNet(const TypeNetSMSEnvoyeQELAvant16_0_0& ANet, TypeSMSEnvoyeCP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSMSEnvoye {
 public:
  // Stored from 20.0.0.0 in the integrated base and in every version of the
  // other products; the older records by product and version. No default
  // rows.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
