#pragma once
// The guardian groups of bases below 11 (RESPONSABLES, file ".REP"): one
// row held the two guardians of a pupil, with their addresses and logins.
// The table exists only in such bases: its rows go to a temporary in-memory
// table, never written. Once a group is read, each of its guardians is
// found among the current guardians (same names, civility and first
// address line) or created with its contact details and credentials, and
// the group remembers its guardians with their rank and flags, so that the
// old pupils' format links each pupil to the guardians of its group.
// Layouts: storage/people/format-eleves.md. Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/common/ModeleTableTrv.h"

class TBaseXiTrv;
class TNetBase;

// One guardian of a group, as read.
#define MK_CHAMPS_TypeResponsableDeGroupe(CHAMP)                                                        \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                                                            \
  CHAMP(Chaine, Prenoms, &TypeInfo_String, Main)                                                        \
  CHAMP(Chaine, Adresse1, &TypeInfo_String, Main)                                                       \
  CHAMP(Chaine, Adresse2, &TypeInfo_String, Main)                                                       \
  CHAMP(Chaine, Adresse3, &TypeInfo_String, Main)                                                       \
  CHAMP(Chaine, Adresse4, &TypeInfo_String, Main)                                                       \
  CHAMP(Chaine, CodePostal, &TypeInfo_String, Main)                                                     \
  CHAMP(Chaine, Ville, &TypeInfo_String, Main)                                                          \
  CHAMP(uint32_t, NumeroPays, &TypeInfo_Cardinal, Main) /* TXiPays */                                   \
  CHAMP(Chaine, Email, &TypeInfo_String, Main)                                                          \
  CHAMP(uint32_t, NumeroSituation, &TypeInfo_Cardinal, Main) /* TXiSituation */                         \
  CHAMP(uint32_t, NumeroCivilite, &TypeInfo_Cardinal, Main)  /* TXiCivilite */                          \
  CHAMP(Boolean, Indicateur, &TypeInfo_Boolean, Main)        /* the stored flag at 304, kept as read */ \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Main)                                         \
  CHAMP(Boolean, DestinataireInfosEleve, &TypeInfo_Boolean, Main)                                       \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Main)                         \
  CHAMP(Chaine, TelephoneFixe, &TypeInfo_String, Main)                                                  \
  CHAMP(Chaine, Indicatif, &TypeInfo_String, Main)                                                      \
  CHAMP(Chaine, TelephonePortable, &TypeInfo_String, Main)                                              \
  CHAMP(Chaine, AutreTelephone, &TypeInfo_String, Main)                                                 \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                                                \
  CHAMP(Boolean, DestinataireInfosProfesseur, &TypeInfo_Boolean, Main)                                  \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                                   \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                                        \
  CHAMP(TypeLoginCrypte, LoginENT, &TypeInfo_TypeLoginCrypte, Main)                                     \
  CHAMP(uint32_t, NumeroProfession, &TypeInfo_Cardinal, Main) /* TXiProfession */                       \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(Boolean, AdressePrivee, &TypeInfo_Boolean, Main)                                                \
  CHAMP(uint32_t, NbEnfantsACharge, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(uint32_t, NbEnfantsSecondDegre, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, NbEnfantsEtablissement, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(Boolean, EstExtrait, &TypeInfo_Boolean, Main) /* set when the group is read as a creation */
MK_ENREGISTREMENT_STOCKE_BRUT(TypeResponsableDeGroupe, 632);

#define MK_CHAMPS_TypeResponsables(CHAMP)                                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(uint32_t, NumeroEREGEP, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(TypeResponsableDeGroupe, Responsable1, &TypeInfo_TypeResponsableDeGroupe, Main) /* rank 1 */ \
  CHAMP(TypeResponsableDeGroupe, Responsable2, &TypeInfo_TypeResponsableDeGroupe, Main) /* rank 2 */
MK_ENREGISTREMENT_STOCKE_BRUT(TypeResponsables, 1272);
MK_DECLARER_ARTICLE(TypeResponsables);

class TXiResponsables : public TXiClientServeur<TypeResponsables> {
  MK_CLASSE(TXiResponsables);

 public:
  TXiResponsables() = default;

  // Records that the current guardian ANumeroResponsable belongs to the
  // group of ident AIdentGroupe at ARang (1 or 2), with its flags and the
  // group's NumeroEREGEP.
  void AjouterResponsable(uint32_t AIdentGroupe, uint32_t ANumeroResponsable, uint32_t ARang,
                          const TypeResponsableDeGroupe& AResponsable, uint32_t ANumeroEREGEP);
  // The current guardians of the group, in rank order; empty when unknown.
  std::vector<uint32_t> ResponsablesDuGroupe(uint32_t AIdentGroupe) const;
  // The rank of the guardian in its group; 0 when unknown.
  uint32_t Rang(uint32_t ANumeroResponsable) const;
  // The guardian's flags in its group; False when unknown.
  bool DestinataireBulletin(uint32_t ANumeroResponsable) const;
  bool DestinataireInfosEleve(uint32_t ANumeroResponsable) const;
  bool DestinataireInfosProfesseur(uint32_t ANumeroResponsable) const;
  // The group's NumeroEREGEP; 0 when unknown.
  uint32_t NumeroEREGEP(uint32_t ANumeroResponsable) const;

 private:
  struct TInfosResponsable {
    uint32_t Rang = 0;
    bool DestinataireBulletin = false;
    bool DestinataireInfosEleve = false;
    bool DestinataireInfosProfesseur = false;
    uint32_t NumeroEREGEP = 0;
  };
  std::unordered_map<uint32_t, std::vector<uint32_t>> FGroupes;      // group ident -> guardians
  std::unordered_map<uint32_t, TInfosResponsable> FResponsables;     // guardian number -> its infos
};

// One guardian of a stored group, 508 bytes (single-byte texts).
#define MK_CHAMPS_TypeNetResponsableVLMAvant11_0_0(CHAMP)                                        \
  CHAMP(TypeChaineCourteNAnsi<25>, Nom, &TypeInfo_ChaineCourteAnsiStockee25, Main)               \
  CHAMP(TypeChaineCourteNAnsi<25>, Prenoms, &TypeInfo_ChaineCourteAnsiStockee25, Main)           \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32, Main)          \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32, Main)          \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32, Main)          \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32, Main)          \
  CHAMP(TypeChaineCourteNAnsi<10>, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10, Main)        \
  CHAMP(TypeChaineCourteNAnsi<32>, Ville, &TypeInfo_ChaineCourteAnsiStockee32, Main)             \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(TypeChaineCourteNAnsi<60>, Email, &TypeInfo_ChaineCourteAnsiStockee60, Main)             \
  CHAMP(uint8_t[3], Remplissage1, &TypeInfo_Octets3, Main)                                       \
  CHAMP(uint32_t, IdentSituation, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint8_t, Indicateur, &TypeInfo_Byte, Main)                                               \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Main)                                  \
  CHAMP(Boolean, DestinataireInfosEleve, &TypeInfo_Boolean, Main)                                \
  CHAMP(uint8_t[16], MotDePasse, &TypeInfo_Octets16, Main)                                       \
  CHAMP(TypeChaineCourteNAnsi<20>, TelephoneFixe, &TypeInfo_ChaineCourteAnsiStockee20, Main)     \
  CHAMP(TypeChaineCourteNAnsi<20>, Indicatif, &TypeInfo_ChaineCourteAnsiStockee20, Main)         \
  CHAMP(TypeChaineCourteNAnsi<20>, TelephonePortable, &TypeInfo_ChaineCourteAnsiStockee20, Main) \
  CHAMP(TypeChaineCourteNAnsi<20>, AutreTelephone, &TypeInfo_ChaineCourteAnsiStockee20, Main)    \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                           \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                                         \
  CHAMP(Boolean, DestinataireInfosProfesseur, &TypeInfo_Boolean, Main)                           \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                            \
  CHAMP(uint8_t[36], Login, &TypeInfo_Octets36, Main)                                            \
  CHAMP(uint8_t[36], LoginENT, &TypeInfo_Octets36, Main)                                         \
  CHAMP(uint8_t[1], Remplissage2, &TypeInfo_Octets1, Main)                                       \
  CHAMP(uint32_t, IdentProfession, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(uint32_t, AdressePrivee, &TypeInfo_Cardinal, Main) /* its low byte is the flag */        \
  CHAMP(uint32_t, NbEnfantsACharge, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, NbEnfantsSecondDegre, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, NbEnfantsEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetResponsableVLMAvant11_0_0, 508);
// A stored group, 1024 bytes, read raw.
#define MK_CHAMPS_TypeNetResponsablesVLMAvant11_0_0(CHAMP)                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                       \
  CHAMP(uint32_t, NumeroEREGEP, &TypeInfo_Cardinal, Copie)                                                \
  CHAMP(TypeNetResponsableVLMAvant11_0_0, Responsable1, &TypeInfo_TypeNetResponsableVLMAvant11_0_0, Main) \
  CHAMP(TypeNetResponsableVLMAvant11_0_0, Responsable2, &TypeInfo_TypeNetResponsableVLMAvant11_0_0, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetResponsablesVLMAvant11_0_0, 1024);

// The group read into its temporary row (references translated, not
// required; legacy scrambled fields converted), then its guardians found or
// created among the current guardians once the row has its number.
class TNetResponsablesVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeResponsables, TypeNetResponsablesVLMAvant11_0_0,
                                 &TypeInfo_TypeNetResponsablesVLMAvant11_0_0> {
  MK_CLASSE(TNetResponsablesVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsablesVLMAvant11_0_0& ANet, TypeResponsables& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurResponsables {
 public:
  // Every base below 11, whatever its product, has the table: the
  // temporary table is then added to the base object and the translator
  // "VilleDepartementAvantTarvik" registered unless it already is. Nothing
  // for any other base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
