#pragma once
// Stored form of the relaxations of the timetable's diagnostics for a
// resource and a subject (RELATIONASSOUPLISSEMENTMATIERERESSOURCE, in the
// base's main file): the resource (in the table of its kind) and the subject
// are required; the origin, the diagnostic and the kind are copied. A kind
// beyond the five resource kinds gives no resource and the error "Ressource
// inexistante", both ways. Timetable bases below 20 kept no origin: the
// empty row is recognised by its content. The default-row manager puts the
// empty row in place.
// Layouts and examples: storage/timetable/format-relations-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationAssouplissementMatiereRessource(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                 \
  CHAMP(uint8_t, Diagnostic, &TypeInfo_Byte, Main)                      \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)                  \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationAssouplissementMatiereRessource, 15);
// Timetable product below 20, 14 bytes.
#define MK_CHAMPS_TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint8_t, Diagnostic, &TypeInfo_Byte, Main)                                    \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)                                \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, 14);

// An origin or a diagnostic beyond the known values is reported and read as
// the first value.
class TNetRelationAssouplissementMatiereRessource
    : public TNetXiTrvType<TypeRelationAssouplissementMatiereRessource, TypeNetRelationAssouplissementMatiereRessource,
                           &TypeInfo_TypeNetRelationAssouplissementMatiereRessource> {
  MK_CLASSE(TNetRelationAssouplissementMatiereRessource);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationAssouplissementMatiereRessource& ANet,
                          TypeRelationAssouplissementMatiereRessource& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationAssouplissementMatiereRessource& AArticle,
                        TypeNetRelationAssouplissementMatiereRessource& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The origin is OCRAMR_Vide for the empty row, else OCRAMR_Utilisateur.
class TNetRelationAssouplissementMatiereRessourceQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationAssouplissementMatiereRessource,
                                 TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik,
                                 &TypeInfo_TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik> {
  MK_CLASSE(TNetRelationAssouplissementMatiereRessourceQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik& ANet,
                          TypeRelationAssouplissementMatiereRessource& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The empty row (no diagnostic, the empty class, the blank subject), created
// through the relaxations' service outside server-copy mode, its number kept
// by the table.
class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource
    : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurRelationAssouplissementMatiereRessource {
 public:
  // Main file; stored from 20.0.0.0 in the integrated and the grades bases,
  // in every version of the others; timetable bases below 20 read their
  // older class. Declares the default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
