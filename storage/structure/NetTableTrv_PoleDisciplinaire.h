#pragma once
// Stored form of the disciplinary poles (POLEDISCIPLINAIRE, in the base's
// main file). The current record is written field by field; the timetable
// product below 20 kept an older record without origin, read only, whose
// origin is found from the label. The default-row manager keeps the empty
// pole and gives a new, empty table the three example poles.
// Layouts and examples: storage/structure/format-matieres.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"

class TNetBase;

// Current record, 13 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetPoleDisciplinaire(CHAMP)                                                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                   \
  CHAMP(TypeOrigineCreationPoleDisciplinaire, OrigineCreation, &TypeInfo_TypeOrigineCreationPoleDisciplinaire, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                     \
  CHAMP(uint32_t, IdentCoordinateur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetPoleDisciplinaire, 13);

// Timetable product below 20, 70 bytes: no origin.
#define MK_CHAMPS_TypeNetPoleDisciplinaireQELAvantTarvik(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(uint32_t, IdentCoordinateur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPoleDisciplinaireQELAvantTarvik, 70);

namespace NetTableTrv_PoleDisciplinaire {
// The origin of an older record: "Pôle artistique", "Pôle littéraire" and
// "Pôle scientifique" (case ignored, French rules) name the example poles,
// any other label a user's pole.
TypeOrigineCreationPoleDisciplinaire OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_PoleDisciplinaire

// The coordinator (a teacher) is optional both ways.
class TNetPoleDisciplinaire
    : public TNetXiTrvType<TypePoleDisciplinaire, TypeNetPoleDisciplinaire, &TypeInfo_TypeNetPoleDisciplinaire> {
  MK_CLASSE(TNetPoleDisciplinaire);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // A stored origin beyond the enumeration is reported and read as
  // OCPD_Utilisateur.
  void ConvertirDepuisNet(const TypeNetPoleDisciplinaire& ANet, TypePoleDisciplinaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypePoleDisciplinaire& AArticle, TypeNetPoleDisciplinaire& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetPoleDisciplinaireQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypePoleDisciplinaire, TypeNetPoleDisciplinaireQELAvantTarvik,
                                 &TypeInfo_TypeNetPoleDisciplinaireQELAvantTarvik> {
  MK_CLASSE(TNetPoleDisciplinaireQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPoleDisciplinaireQELAvantTarvik& ANet, TypePoleDisciplinaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The empty pole (origin OCPD_Vide, empty label) is found, or adopted by
// its label, or created, and its number kept by the table; a table that
// held no pole at all once read also receives "Pôle artistique", "Pôle
// littéraire" and "Pôle scientifique" (translated). While the server's copy
// is read rows are only looked up. Failures leave the row out.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPoleDisciplinaire);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;

 private:
  uint32_t AdopterPole(bool AServeur, TypeOrigineCreationPoleDisciplinaire AOrigine, const Chaine& ALibelle);
};

class TInstanciateurPoleDisciplinaire {
 public:
  // POLEDISCIPLINAIRE, in the main file, stored from 20.0.0.0 in the
  // integrated base and the grades product and in every version of the
  // timetable product. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
