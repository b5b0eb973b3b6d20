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

class TBaseXiTrv;
class TNetBase;

// What an establishment's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeEtablissementQELLu {
  uint32_t Ident;
};

#pragma pack(push, 1)
// Timetable product below 16, 1943 bytes.
struct TypeNetEtablissementQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte255 Nom;
  uint32_t RangEtablissement;
  TypeChaineCourte255 Adresse;
  uint32_t IdentGenreEtablissement;
  TypeChaineCourte8 NumeroRNE;
  TypeChaineCourte5 CP;
  TypeChaineCourte30 Ville;
  TypeChaineCourte30 Academie;
  TypeChaineCourte40 Departement;
  TypeChaineCourte20 TelSecretariat;
  TypeChaineCourte20 TelScolarite;
  TypeChaineCourte20 Fax;
  TDateTime DateFichiersGEP;
  TypeChaineCourte8 NumeroRNESTS;
  int32_t AnneeScolaireSTS;
  uint8_t Statut;               // TypeStatutEtablissement
  Boolean Sensible;
  uint8_t OrigineConstruction;  // TypeOrigineConstruction
  TypeChaineCourte255 CheminExportationViraMel;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEtablissementQELAvantTarvik) == 1943 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Nom) == 4 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, RangEtablissement) == 516 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Adresse) == 520 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, IdentGenreEtablissement) == 1032 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, NumeroRNE) == 1036 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, CP) == 1054 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Ville) == 1066 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Academie) == 1128 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Departement) == 1190 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, TelSecretariat) == 1272 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, TelScolarite) == 1314 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Fax) == 1356 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, DateFichiersGEP) == 1398 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, NumeroRNESTS) == 1406 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, AnneeScolaireSTS) == 1424 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Statut) == 1428 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, Sensible) == 1429 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, OrigineConstruction) == 1430 &&
              offsetof(TypeNetEtablissementQELAvantTarvik, CheminExportationViraMel) == 1431);
MK_TYPEINFO_RECORD(
    TypeNetEtablissementQELAvantTarvik, MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Nom, &TypeInfo_TypeChaineCourte255),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, RangEtablissement, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Adresse, &TypeInfo_TypeChaineCourte255),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, IdentGenreEtablissement, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, NumeroRNE, &TypeInfo_TypeChaineCourte8),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, CP, &TypeInfo_TypeChaineCourte5),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Ville, &TypeInfo_TypeChaineCourte30),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Academie, &TypeInfo_TypeChaineCourte30),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Departement, &TypeInfo_TypeChaineCourte40),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, TelSecretariat, &TypeInfo_TypeChaineCourte20),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, TelScolarite, &TypeInfo_TypeChaineCourte20),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Fax, &TypeInfo_TypeChaineCourte20),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, DateFichiersGEP, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, NumeroRNESTS, &TypeInfo_TypeChaineCourte8),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, AnneeScolaireSTS, &TypeInfo_Integer),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Statut, &TypeInfo_Byte),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, Sensible, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, OrigineConstruction, &TypeInfo_Byte),
    MK_CHAMP(TypeNetEtablissementQELAvantTarvik, CheminExportationViraMel, &TypeInfo_TypeChaineCourte255));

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
