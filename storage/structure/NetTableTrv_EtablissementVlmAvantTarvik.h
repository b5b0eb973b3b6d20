#pragma once
// The pupils' former and next establishments of old bases below 12
// (ETABLISSEMENTVLMAVANTTARVIK, file ".ETA"). Each old row is merged, while
// the base is read, into today's establishments with the pupils' use, as
// the host establishments are (NetTableTrv_EtablissementAccueil); the old
// ident is translated under "SuppressionEtablissementEleveAvantTarvik".
// No in-memory table; never written.
// Layouts and examples: storage/structure/format-etablissements-anciens.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_Etablissement.h"

class TNetBase;

#pragma pack(push, 1)
// Any product below 11, an aligned record of 84 bytes read raw; its texts
// are single-byte short strings.
struct TypeNetEtablissementVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Code[9];   // up to 8
  uint8_t Sigle[7];  // up to 6
  uint8_t Nom[31];   // up to 30
  uint8_t Lieu[31];  // up to 30
  uint8_t Bourrage[2];
};
// Any product from 11 to below 12, 160 bytes.
struct TypeNetEtablissementVlmAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte8 Code;
  TypeChaineCourte6 Sigle;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Lieu;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEtablissementVLMAvant11_0_0) == 84 &&
              offsetof(TypeNetEtablissementVLMAvant11_0_0, Code) == 4 &&
              offsetof(TypeNetEtablissementVLMAvant11_0_0, Sigle) == 13 &&
              offsetof(TypeNetEtablissementVLMAvant11_0_0, Nom) == 20 &&
              offsetof(TypeNetEtablissementVLMAvant11_0_0, Lieu) == 51 &&
              offsetof(TypeNetEtablissementVLMAvant11_0_0, Bourrage) == 82);
static_assert(sizeof(TypeNetEtablissementVlmAvantTarvik) == 160 &&
              offsetof(TypeNetEtablissementVlmAvantTarvik, Code) == 4 &&
              offsetof(TypeNetEtablissementVlmAvantTarvik, Sigle) == 22 &&
              offsetof(TypeNetEtablissementVlmAvantTarvik, Nom) == 36 &&
              offsetof(TypeNetEtablissementVlmAvantTarvik, Lieu) == 98);
MK_TYPEINFO_RECORD(TypeNetEtablissementVLMAvant11_0_0,
                   MK_CHAMP(TypeNetEtablissementVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEtablissementVLMAvant11_0_0, Code, &TypeInfo_Octets9),
                   MK_CHAMP(TypeNetEtablissementVLMAvant11_0_0, Sigle, &TypeInfo_Octets7),
                   MK_CHAMP(TypeNetEtablissementVLMAvant11_0_0, Nom, &TypeInfo_Octets31),
                   MK_CHAMP(TypeNetEtablissementVLMAvant11_0_0, Lieu, &TypeInfo_Octets31),
                   MK_CHAMP(TypeNetEtablissementVLMAvant11_0_0, Bourrage, &TypeInfo_Octets2));
MK_TYPEINFO_RECORD(TypeNetEtablissementVlmAvantTarvik,
                   MK_CHAMP(TypeNetEtablissementVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEtablissementVlmAvantTarvik, Code, &TypeInfo_TypeChaineCourte8),
                   MK_CHAMP(TypeNetEtablissementVlmAvantTarvik, Sigle, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetEtablissementVlmAvantTarvik, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetEtablissementVlmAvantTarvik, Lieu, &TypeInfo_TypeChaineCourte30));

// Both formats: the row is merged with the pupils' use, the place as the
// town label, without department. The scratch row is never inserted. A text
// longer than its capacity refuses the record.
class TNetEtablissementVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeEtablissement, TypeNetEtablissementVLMAvant11_0_0,
                                 &TypeInfo_TypeNetEtablissementVLMAvant11_0_0> {
  MK_CLASSE(TNetEtablissementVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementVLMAvant11_0_0& ANet, TypeEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetEtablissementVlmAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEtablissement, TypeNetEtablissementVlmAvantTarvik,
                                 &TypeInfo_TypeNetEtablissementVlmAvantTarvik> {
  MK_CLASSE(TNetEtablissementVlmAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementVlmAvantTarvik& ANet, TypeEtablissement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurEtablissementVlmAvantTarvik {
 public:
  // Any product kind below 11 or below 12; nothing from 12 on. With a
  // registration come the translator
  // "SuppressionEtablissementEleveAvantTarvik" and, when absent, the towns'
  // converter "VilleDepartementAvantTarvik".
  static TNetXi* Instancier(TNetBase* ANetBase);
};
