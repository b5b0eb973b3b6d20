#pragma once
// The agents of old bases (AGENT, file ".AGE"), below 12 only: the
// school's non-teaching staff and the educational inspectors. The table has
// no in-memory table any more: each stored agent becomes, with a new
// credential, an educational inspector (when his function was an
// inspectors' one) or a staff member; the translators
// "AgentVlmEnInspecteurPedagogique" and "AgentVlmEnPersonnel" record old
// ident -> ident of the new row for the old tables read later. FONCTION and
// INFOSAGENT must have been read before. Nothing is inserted, nothing is
// ever written, and no reference error is reported.
// Layouts: storage/people/format-agents-anciens.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TypeInfoTableauxBruts.h"

class TNetBase;

// What an agent's conversion works on: the record has no in-memory table,
// so its conversion fills nothing.
struct TypeAgentVlmLu {
  uint32_t Ident;
};

#pragma pack(push, 1)
// Any product below 11, an aligned record of 72 bytes read raw.
struct TypeNetAgentVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentCivilite;
  TypeChaineCourte30Ansi Nom;
  TypeChaineCourteNAnsi<16> Prenoms;
  uint32_t IdentFonction;
  uint32_t IdentInfosAgent;
  uint32_t IdentUtilisateur;  // not used
  Boolean AutoriseSanction;
  uint8_t Remplissage[3];
};
// Any product from 11 to below 12, 121 bytes.
struct TypeNetAgentVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentCivilite;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenoms;
  uint32_t IdentFonction;
  uint32_t IdentInfosAgent;
  uint32_t IdentUtilisateur;  // not used
  Boolean AutoriseSanction;
  uint32_t IdentAutorisation;  // not used
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAgentVLMAvant11_0_0) == 72 && offsetof(TypeNetAgentVLMAvant11_0_0, Nom) == 8 &&
              offsetof(TypeNetAgentVLMAvant11_0_0, Prenoms) == 39 &&
              offsetof(TypeNetAgentVLMAvant11_0_0, IdentFonction) == 56 &&
              offsetof(TypeNetAgentVLMAvant11_0_0, IdentInfosAgent) == 60 &&
              offsetof(TypeNetAgentVLMAvant11_0_0, IdentUtilisateur) == 64 &&
              offsetof(TypeNetAgentVLMAvant11_0_0, AutoriseSanction) == 68);
static_assert(sizeof(TypeNetAgentVLMAvant12_0_0) == 121 && offsetof(TypeNetAgentVLMAvant12_0_0, Nom) == 8 &&
              offsetof(TypeNetAgentVLMAvant12_0_0, Prenoms) == 70 &&
              offsetof(TypeNetAgentVLMAvant12_0_0, IdentFonction) == 104 &&
              offsetof(TypeNetAgentVLMAvant12_0_0, IdentInfosAgent) == 108 &&
              offsetof(TypeNetAgentVLMAvant12_0_0, IdentUtilisateur) == 112 &&
              offsetof(TypeNetAgentVLMAvant12_0_0, AutoriseSanction) == 116 &&
              offsetof(TypeNetAgentVLMAvant12_0_0, IdentAutorisation) == 117);
MK_TYPEINFO_RECORD(TypeNetAgentVLMAvant11_0_0, MK_CHAMP(TypeNetAgentVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, Prenoms, &TypeInfo_ChaineCourteAnsiStockee16),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, IdentFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, IdentInfosAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, IdentUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, AutoriseSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAgentVLMAvant11_0_0, Remplissage, &TypeInfo_Octets3));
MK_TYPEINFO_RECORD(TypeNetAgentVLMAvant12_0_0, MK_CHAMP(TypeNetAgentVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, IdentCivilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, Prenoms, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, IdentFonction, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, IdentInfosAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, IdentUtilisateur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, AutoriseSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAgentVLMAvant12_0_0, IdentAutorisation, &TypeInfo_Cardinal));

// Below 11: the login generated from the names; the function always looked
// up among the staff functions.
class TNetAgentVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAgentVlmLu, TypeNetAgentVLMAvant11_0_0, &TypeInfo_TypeNetAgentVLMAvant11_0_0> {
  MK_CLASSE(TNetAgentVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAgentVLMAvant11_0_0& ANet, TypeAgentVlmLu& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Below 12: the login of the details row.
class TNetAgentVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeAgentVlmLu, TypeNetAgentVLMAvant12_0_0, &TypeInfo_TypeNetAgentVLMAvant12_0_0> {
  MK_CLASSE(TNetAgentVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAgentVLMAvant12_0_0& ANet, TypeAgentVlmLu& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurAgentAvantTarvik {
 public:
  // Bases of any product below 12 (below 11, below 12), file ".AGE", with
  // the translators "AgentVlmEnInspecteurPedagogique" and
  // "AgentVlmEnPersonnel" registered.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
