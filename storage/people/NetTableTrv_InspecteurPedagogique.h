#pragma once
// Stored form of the academy's pedagogical inspectors
// (INSPECTEURPEDAGOGIQUE, in the base's main file). The current record is
// written field by field; every older base (below 20, and the timetable
// product below 16) kept no digital-workspace credential, which is created
// for each inspector read. The old form is read only. The converter that
// turns an inspector's full name, as the old timetable product kept it in
// the teacher, into an inspector row lives here too.
// Layouts and examples: storage/people/format-fonctions-grades-inspecteurs.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 32 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetInspecteurPedagogique(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)             \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)         \
  CHAMP(Chaine, Nom, &TypeInfo_String, Ecriture)                   \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Ecriture)                \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInspecteurPedagogique, 32);

// Every base below 20, 28 bytes as stored: no digital-workspace credential.
#define MK_CHAMPS_TypeNetInspecteurPedagogiqueAvantTarvik(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)         \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                       \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Main)                    \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInspecteurPedagogiqueAvantTarvik, 28);

// References: civility (optional), own credential (required), workspace
// credential (required), CAS credential (optional), contact details
// (optional). EstExtrait is not stored: it keeps the article's value.
class TNetInspecteurPedagogique
    : public TNetXiTrvType<TypeInspecteurPedagogique, TypeNetInspecteurPedagogique,
                           &TypeInfo_TypeNetInspecteurPedagogique> {
  MK_CLASSE(TNetInspecteurPedagogique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInspecteurPedagogique& ANet, TypeInspecteurPedagogique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInspecteurPedagogique& AArticle, TypeNetInspecteurPedagogique& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The same references but the workspace credential, which is created (a
// workspace credential of the academy population, login and initial
// password from the inspectors' credential queries) through the
// credentials' service; a failed creation leaves 0, without error.
class TNetInspecteurPedagogiqueAvantTarvik
    : public TNetXiTrvTypeAncien<TypeInspecteurPedagogique, TypeNetInspecteurPedagogiqueAvantTarvik,
                                 &TypeInfo_TypeNetInspecteurPedagogiqueAvantTarvik> {
  MK_CLASSE(TNetInspecteurPedagogiqueAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInspecteurPedagogiqueAvantTarvik& ANet, TypeInspecteurPedagogique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Turns the inspector's full name that the old timetable product kept in
// the teacher into an inspector row of the school base (not owned).
class TConvertisseurInspecteurPedagogique : public TObject {
  MK_CLASSE(TConvertisseurInspecteurPedagogique);

 public:
  explicit TConvertisseurInspecteurPedagogique(TBaseXiTrv* ABaseXiTrv);

  // The full name is trimmed and split at its first space: the name before
  // it, the first name (trimmed) after it, or the whole text as the name.
  // An empty name gives 0. Otherwise the inspector of that name and first
  // name (case and diacritics ignored), created through the inspectors'
  // service when there is none; a failed creation gives 0.
  void ConvertirDepuisNom(const Chaine& ANomComplet, uint32_t& ANumeroInspecteur);

 private:
  TBaseXiTrv* FBaseXiTrv;
};

class TInstanciateurInspecteurPedagogique {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 16.0.0.0 in the timetable product, from 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
