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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationAssouplissementMatiereRessource {
  uint32_t Ident;
  uint8_t OrigineCreation;
  uint8_t Diagnostic;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
};
// Timetable product below 20, 14 bytes.
struct TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik {
  uint32_t Ident;
  uint8_t Diagnostic;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
  uint32_t IdentMatiere;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationAssouplissementMatiereRessource) == 15 &&
              offsetof(TypeNetRelationAssouplissementMatiereRessource, Diagnostic) == 5 &&
              offsetof(TypeNetRelationAssouplissementMatiereRessource, GenreRessource) == 6 &&
              offsetof(TypeNetRelationAssouplissementMatiereRessource, IdentRessource) == 7 &&
              offsetof(TypeNetRelationAssouplissementMatiereRessource, IdentMatiere) == 11);
static_assert(sizeof(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik) == 14 &&
              offsetof(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, GenreRessource) == 5 &&
              offsetof(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, IdentRessource) == 6 &&
              offsetof(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, IdentMatiere) == 10);
MK_TYPEINFO_RECORD(TypeNetRelationAssouplissementMatiereRessource,
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessource, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessource, Diagnostic, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessource, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessource, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessource, IdentMatiere, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik,
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, Diagnostic, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, GenreRessource,
                            &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, IdentRessource,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationAssouplissementMatiereRessourceQELAvantTarvik, IdentMatiere,
                            &TypeInfo_Cardinal));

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
