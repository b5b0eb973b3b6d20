#pragma once
// The school's own establishment in old timetable bases
// (ETABLISSEMENTQELAVANTTARVIK, in the base's main file), below 16 only.
// The table has no in-memory table any more: each stored row becomes an
// establishment (with its coordinates) and a base-establishment row, and
// the converter "SuppressionEtablissementQELAvantTarvik" records old ident ->
// ident of the base-establishment row for the old tables read later. The
// town, kept as a text, is resolved once the whole base is read.
// Nothing is inserted and nothing is ever written.
// Layouts: storage/structure/format-etablissements-anciens.md. Main thread only.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"

class TBaseXiTrv;
class TNetBase;

// What an establishment's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeEtablissementQELLu {
  uint32_t Ident;
};

// Timetable product below 16, 1943 bytes.
#define MK_CHAMPS_TypeNetEtablissementQELAvantTarvik(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                       \
  CHAMP(TypeChaineCourte255, Nom, &TypeInfo_TypeChaineCourte255, Main)                    \
  CHAMP(uint32_t, RangEtablissement, &TypeInfo_Cardinal, Main)                            \
  CHAMP(TypeChaineCourte255, Adresse, &TypeInfo_TypeChaineCourte255, Main)                \
  CHAMP(uint32_t, IdentGenreEtablissement, &TypeInfo_Cardinal, Main)                      \
  CHAMP(TypeChaineCourte8, NumeroRNE, &TypeInfo_TypeChaineCourte8, Main)                  \
  CHAMP(TypeChaineCourte5, CP, &TypeInfo_TypeChaineCourte5, Main)                         \
  CHAMP(TypeChaineCourte30, Ville, &TypeInfo_TypeChaineCourte30, Main)                    \
  CHAMP(TypeChaineCourte30, Academie, &TypeInfo_TypeChaineCourte30, Main)                 \
  CHAMP(TypeChaineCourte40, Departement, &TypeInfo_TypeChaineCourte40, Main)              \
  CHAMP(TypeChaineCourte20, TelSecretariat, &TypeInfo_TypeChaineCourte20, Main)           \
  CHAMP(TypeChaineCourte20, TelScolarite, &TypeInfo_TypeChaineCourte20, Main)             \
  CHAMP(TypeChaineCourte20, Fax, &TypeInfo_TypeChaineCourte20, Main)                      \
  CHAMP(TDateTime, DateFichiersGEP, &TypeInfo_TDateTime, Main)                            \
  CHAMP(TypeChaineCourte8, NumeroRNESTS, &TypeInfo_TypeChaineCourte8, Main)               \
  CHAMP(int32_t, AnneeScolaireSTS, &TypeInfo_Integer, Main)                               \
  CHAMP(uint8_t, Statut, &TypeInfo_Byte, Main) /* TypeStatutEtablissement */              \
  CHAMP(Boolean, Sensible, &TypeInfo_Boolean, Main)                                       \
  CHAMP(uint8_t, OrigineConstruction, &TypeInfo_Byte, Main) /* TypeOrigineConstruction */ \
  CHAMP(TypeChaineCourte255, CheminExportationViraMel, &TypeInfo_TypeChaineCourte255, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEtablissementQELAvantTarvik, 1943);

// Old establishment ident -> ident of the base-establishment row created
// for it. Once the whole base is read it finds or creates the town of each
// recorded row's old town label and puts it in the establishment's
// coordinates (with no department). Owned by the base's converter
// dictionary; the base object is not owned.
class TConvertisseurEtablissementQELAvantTarvik : public TTranslateurCardinal, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurEtablissementQELAvantTarvik);

 public:
  explicit TConvertisseurEtablissementQELAvantTarvik(TBaseXiTrv* ABaseXiTrv);

  // The base-establishment row ANumeroEtablissementBase was read with the
  // town label AVille.
  void AjouterVille(uint32_t ANumeroEtablissementBase, const Chaine& AVille);
  // For each recorded row, in the order recorded, the town of its label put
  // in its establishment's coordinates through IServiceEtablissement; an
  // error stops the pass (the dictionary swallows it).
  void TraiterPostLecture() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXiTrv;  // not owned
  std::vector<std::pair<uint32_t, Chaine>> FVilles;  // base-establishment number, town label
};

// Below 16: an establishment created through IServiceEtablissement with
// its coordinates, then a base-establishment row created in its table;
// nothing is caught (a refusal stops the reading of the base).
class TNetEtablissementQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEtablissementQELLu, TypeNetEtablissementQELAvantTarvik,
                                 &TypeInfo_TypeNetEtablissementQELAvantTarvik> {
  MK_CLASSE(TNetEtablissementQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEtablissementQELAvantTarvik& ANet, TypeEtablissementQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurEtablissementQELAvantTarvik {
 public:
  // Timetable bases below 16 only, in the base's main file, with the
  // converter "SuppressionEtablissementQELAvantTarvik" registered.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
