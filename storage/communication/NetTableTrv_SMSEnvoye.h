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
#include "storage/common/ChampsStockes.h"
#include "storage/communication/NetTableCP_SMSEnvoye.h"
#include "storage/common/TypeInfoTableauxBruts.h"

class TNetBase;

// Grades product from 12 to below 20, 78 bytes as stored: the current
// record, whose kinds are old kinds.
using TypeNetSMSEnvoyeVLMAvant20_0_0 = TypeNetSMSEnvoyeCP;

// Timetable product from 16 to below 20, 81 bytes as stored: the sending
// product in 4 bytes.
#define MK_CHAMPS_TypeNetSMSEnvoyeQELAvant20_0_0(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)             \
  CHAMP(Chaine, JVSMID, &TypeInfo_String, Main)                \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Main)       \
  CHAMP(int32_t, _GenreCible, &TypeInfo_Integer, Main)         \
  CHAMP(Chaine, NomCible, &TypeInfo_String, Main)              \
  CHAMP(Chaine, NomClasseCible, &TypeInfo_String, Main)        \
  CHAMP(uint32_t, IdentCible, &TypeInfo_Cardinal, Main)        \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Main)  \
  CHAMP(Chaine, NomDestinataire, &TypeInfo_String, Main)       \
  CHAMP(Chaine, TelDestinataire, &TypeInfo_String, Main)       \
  CHAMP(uint32_t, IdentDestinataire, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, LibelleSMSType, &TypeInfo_String, Main)        \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)      \
  CHAMP(Chaine, Texte, &TypeInfo_String, Main)                 \
  CHAMP(int32_t, CodeStatut, &TypeInfo_Integer, Main)          \
  CHAMP(Chaine, Erreur, &TypeInfo_String, Main)                \
  CHAMP(double, Cout, &TypeInfo_Double, Main)                  \
  CHAMP(uint32_t, ProduitEnvoyeur, &TypeInfo_Cardinal, Main)   \
  CHAMP(Boolean, EstExtrait, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSMSEnvoyeQELAvant20_0_0, 81);

// Raw single-byte strings of the grades product below 11 (a length byte,
// then the characters of code page 1252), by their field widths.

// Grades product from 11 to below 12, 725 bytes.
#define MK_CHAMPS_TypeNetSMSEnvoyeVLMAvant12_0_0(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TypeChaineCourte15, JVSMID, &TypeInfo_TypeChaineCourte15, Main)            \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Main)                           \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main) /* TypeGenreRessourceSMS */ \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                          \
  CHAMP(TypeChaineCourte160, Texte, &TypeInfo_TypeChaineCourte160, Main)           \
  CHAMP(TypeChaineCourte46, Destinataire, &TypeInfo_TypeChaineCourte46, Main)      \
  CHAMP(TypeChaineCourte20, TelDestinataire, &TypeInfo_TypeChaineCourte20, Main)   \
  CHAMP(int32_t, CodeStatut, &TypeInfo_Integer, Main)                              \
  CHAMP(TypeChaineCourte100, Erreur, &TypeInfo_TypeChaineCourte100, Main)          \
  CHAMP(double, Cout, &TypeInfo_Double, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSMSEnvoyeVLMAvant12_0_0, 725);
// Grades product below 11 (read raw), 392 bytes with padding.
#define MK_CHAMPS_TypeNetSMSEnvoyeVLMAvant11_0_0(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint8_t[20], JVSMID, &TypeInfo_Octets20, Main)          \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Main)        \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)          \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)       \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint8_t[161], Texte, &TypeInfo_Octets161, Main)         \
  CHAMP(uint8_t[47], Destinataire, &TypeInfo_Octets47, Main)    \
  CHAMP(uint8_t[21], TelDestinataire, &TypeInfo_Octets21, Main) \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)       \
  CHAMP(int32_t, CodeStatut, &TypeInfo_Integer, Main)           \
  CHAMP(uint8_t[101], Erreur, &TypeInfo_Octets101, Main)        \
  CHAMP(uint8_t[3], Bourrage3, &TypeInfo_Octets3, Aucune)       \
  CHAMP(double, Cout, &TypeInfo_Double, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSMSEnvoyeVLMAvant11_0_0, 392);
// Timetable product below 16, 631 bytes.
#define MK_CHAMPS_TypeNetSMSEnvoyeQELAvant16_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                      \
  CHAMP(TypeChaineCourte15, JVSMID, &TypeInfo_TypeChaineCourte15, Main)                  \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Copie)                                \
  CHAMP(uint8_t, GenreDestinataire, &TypeInfo_Byte, Main) /* TypeGenreIndividuMessage */ \
  CHAMP(uint32_t, IdentDestinataire, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                                \
  CHAMP(TypeChaineCourte20, Telephone, &TypeInfo_TypeChaineCourte20, Main)               \
  CHAMP(int32_t, CodeStatut, &TypeInfo_Integer, Copie)                                   \
  CHAMP(TypeChaineCourte100, Erreur, &TypeInfo_TypeChaineCourte100, Main)                \
  CHAMP(double, Cout, &TypeInfo_Double, Copie)                                           \
  CHAMP(TypeChaineCourte160, Texte, &TypeInfo_TypeChaineCourte160, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSMSEnvoyeQELAvant16_0_0, 631);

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
