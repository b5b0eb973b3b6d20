#pragma once
// Stored form of the rooms (SALLE, in the base's single file). The current
// record is written field by field; the timetable product below 16 kept a
// raw record with short strings, read only. A room refers to its site
// (required) and to its administrative-import room (optional) by IDENT.
// The room with an empty name, which stands for no room, is found or
// created once the table is read. Layouts: storage/timetable/format-salles-sites-zones.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/timetable/TableTrv_Salle.h"

class TNetBase;

// Current record, 32 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSalle(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)         \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                  \
  CHAMP(uint32_t, NombreDOccurences, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, Capacite, &TypeInfo_Cardinal, Ecriture)      \
  CHAMP(uint32_t, IdentSite, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentSalleGEP, &TypeInfo_Cardinal, Main)     \
  CHAMP(Chaine, Infos, &TypeInfo_String, Copie)                \
  CHAMP(Chaine, EmailResponsable, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSalle, 32);

// Timetable product below 16, 256 bytes.
#define MK_CHAMPS_TypeNetSalleQELAvant1600(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TypeChaineCourte15, Nom, &TypeInfo_TypeChaineCourte15, Main)   \
  CHAMP(uint32_t, NombreDOccurences, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, Capacite, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentSite, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentSalleGEP, &TypeInfo_Cardinal, Main)             \
  CHAMP(TypeChaineCourte40, Infos, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(TypeChaineCourte60, EmailResponsable, &TypeInfo_TypeChaineCourte60, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSalleQELAvant1600, 256);

// Every field copied; the site (required) and the administrative-import
// room (optional) translated; EstExtraite is not stored (False when read).
class TNetSalle : public TNetXiTrvType<TypeSalle, TypeNetSalle, &TypeInfo_TypeNetSalle> {
  MK_CLASSE(TNetSalle);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSalle& ANet, TypeSalle& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSalle& AArticle, TypeNetSalle& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// As the current format, Nom and Infos from their short strings; the stored
// e-mail of the person in charge is not taken over (left empty).
class TNetSalleQELAvant1600
    : public TNetXiTrvTypeAncien<TypeSalle, TypeNetSalleQELAvant1600, &TypeInfo_TypeNetSalleQELAvant1600> {
  MK_CLASSE(TNetSalleQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSalleQELAvant1600& ANet, TypeSalle& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The room with an empty name: looked up, created through the rooms'
// service when missing (outside server-copy mode, failures swallowed); its
// number (0 when none) becomes TXiSalle::NumeroSalleVide.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxSalle);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurSalle {
 public:
  // SALLE in the single file, stored from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product and in every version of the others;
  // the timetable product below 16 reads its older record. Declares the
  // default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
