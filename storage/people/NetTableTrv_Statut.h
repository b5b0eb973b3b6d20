#pragma once
// Stored form of the teachers' statuses (STATUT, in the base's single
// file). The current record is written field by field; every base below
// 20 kept a raw record with a short string, and the timetable product below
// 16 one without origin, where the two predefined statuses are recognised
// from their labels in the language of the program's country; both read
// only. The two predefined statuses are found, adopted or created once the
// table is read. Layouts: storage/people/format-statuts.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Statut.h"

class TNetBase;

// Current record, 10 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetStatut(CHAMP)                                                                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                    \
  CHAMP(TypeOrigineCreationStatutProfesseur, OrigineCreation, &TypeInfo_TypeOrigineCreationStatutProfesseur, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                      \
  CHAMP(TypeStatutProfesseur, Statut, &TypeInfo_TypeStatutProfesseur, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetStatut, 10);

// Every product below 20, 108 bytes.
#define MK_CHAMPS_TypeNetStatutTrvAvant20_0_0(CHAMP)                                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(TypeOrigineCreationStatutProfesseur, OrigineCreation, &TypeInfo_TypeOrigineCreationStatutProfesseur, Main) \
  CHAMP(TypeChaineCourte50, Libelle, &TypeInfo_TypeChaineCourte50, Main)                                           \
  CHAMP(TypeStatutProfesseur, Statut, &TypeInfo_TypeStatutProfesseur, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatutTrvAvant20_0_0, 108);
// Timetable product below 16, 108 bytes: no origin, a default flag.
#define MK_CHAMPS_TypeNetStatutQELAvant1600(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                         \
  CHAMP(TypeChaineCourte50, Libelle, &TypeInfo_TypeChaineCourte50, Main)    \
  CHAMP(TypeStatutProfesseur, Statut, &TypeInfo_TypeStatutProfesseur, Main) \
  CHAMP(Boolean, Defaut, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStatutQELAvant1600, 108);

namespace NetTableTrv_Statut {

// The origin an older stored label stands for in the edition of country
// APays (Type_ParametresCalculateur's country code): compared without
// regard to case with the definitive and provisional labels, "Titolare" and
// "Provvisorio" for country 1, "Definitive" and "Temporary" for country 6,
// "Définitif" and "Provisoire" for the others; OCST_Utilisateur for any
// other label.
TypeOrigineCreationStatutProfesseur OrigineCreationDeLibelle(const Chaine& ALibelle, uint8_t APays);
// The same in the edition of the running program.
TypeOrigineCreationStatutProfesseur OrigineCreationDeLibelle(const Chaine& ALibelle);

}  // namespace NetTableTrv_Statut

// Every field copied both ways. A stored origin or status the enumeration
// lacks reads as its first value, with an error.
class TNetStatut : public TNetXiTrvCopie<TypeStatut, TypeNetStatut, &TypeInfo_TypeNetStatut> {
  MK_CLASSE(TNetStatut);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetStatut& ANet, TypeStatut& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Every field copied, the label from its short string.
class TNetStatutTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeStatut, TypeNetStatutTrvAvant20_0_0, &TypeInfo_TypeNetStatutTrvAvant20_0_0> {
  MK_CLASSE(TNetStatutTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatutTrvAvant20_0_0& ANet, TypeStatut& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Ident, label and status; the default flag is ignored and the origin comes
// from the label (NetTableTrv_Statut::OrigineCreationDeLibelle).
class TNetStatutQELAvant1600
    : public TNetXiTrvTypeAncien<TypeStatut, TypeNetStatutQELAvant1600, &TypeInfo_TypeNetStatutQELAvant1600> {
  MK_CLASSE(TNetStatutQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStatutQELAvant1600& ANet, TypeStatut& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The two predefined statuses, in this order: "Définitif" (OCST_Pre_Definitif,
// STP_Definitif) and "Provisoire" (OCST_Pre_Provisoire, STP_Provisoire),
// translated. A status of that origin is kept as it is; otherwise the status
// of that label, or one created through the statuses' service (outside
// server-copy mode, failures swallowed), is given the origin directly in the
// table, its status kind unchanged, even in server-copy mode.
class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxStatut);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  void InitialiserStatut(bool AServeur, const Chaine& ALibelle, TypeOrigineCreationStatutProfesseur AOrigine,
                         TypeStatutProfesseur AStatut);
};

class TInstanciateurStatut {
 public:
  // STATUT in the single file, stored from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product and in every version of the others;
  // the timetable product below 16, then every base below 20, read their
  // older records. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
