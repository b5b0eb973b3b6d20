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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"

class TNetBase;

// What an agent's conversion works on: the record has no in-memory table,
// so its conversion fills nothing.
struct TypeAgentVlmLu {
  uint32_t Ident;
};

// Any product below 11, an aligned record of 72 bytes read raw.
#define MK_CHAMPS_TypeNetAgentVLMAvant11_0_0(CHAMP)                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Main)           \
  CHAMP(TypeChaineCourteNAnsi<16>, Prenoms, &TypeInfo_ChaineCourteAnsiStockee16, Main) \
  CHAMP(uint32_t, IdentFonction, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentInfosAgent, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint32_t, IdentUtilisateur, &TypeInfo_Cardinal, Main) /* not used */           \
  CHAMP(Boolean, AutoriseSanction, &TypeInfo_Boolean, Main)                            \
  CHAMP(uint8_t[3], Remplissage, &TypeInfo_Octets3, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAgentVLMAvant11_0_0, 72);
// Any product from 11 to below 12, 121 bytes.
#define MK_CHAMPS_TypeNetAgentVLMAvant12_0_0(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)         \
  CHAMP(TypeChaineCourte16, Prenoms, &TypeInfo_TypeChaineCourte16, Main)     \
  CHAMP(uint32_t, IdentFonction, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentInfosAgent, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentUtilisateur, &TypeInfo_Cardinal, Main) /* not used */ \
  CHAMP(Boolean, AutoriseSanction, &TypeInfo_Boolean, Main)                  \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main) /* not used */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAgentVLMAvant12_0_0, 121);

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
